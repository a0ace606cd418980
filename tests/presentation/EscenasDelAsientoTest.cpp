// The director's scenes that single out the person ask its seat: with the
// person anywhere, its pair's words and its own notices follow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MesaConClips.h"
#include "presentation/Efectos.h"
#include "presentation/Escenas.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"

namespace {

bool HayLlamada(const MesaConClips& mesa, const std::string& prefijo)
{
    return !mesa.Llamadas(prefijo).empty();
}

// A refusal said first is always heard from the person's pair; an opponent's
// only sometimes, so several seeds would show a pair counted from seat 0.
TEST(EscenasDelAsiento, LaNegativaDeLaParejaDeLaPersonaSiempreSeOye)
{
    for (int humano = 0; humano < kNumeroAsientos; ++humano) {
        for (const int jugador : {humano, MasAsientos(humano, 2)}) {
            for (std::uint64_t semilla = 1; semilla <= 10; ++semilla) {
                MesaConClips mesa;
                mesa.juego.azar.Siembra(semilla);
                mesa.juego.asientos.AsientoHumano = static_cast<std::int16_t>(humano);
                mesa.plataforma.Traza().BorraLlamadasMesa();
                Escena(mesa.juego, Respuesta{jugador, kNoQuiero, true, false, 1, 0});
                const int lugar = LugarDeAsiento(mesa.juego, jugador);
                EXPECT_TRUE(HayLlamada(mesa, "Burbuja " + std::to_string(lugar) + " "))
                    << "persona en " << humano << ", habla " << jugador << ", semilla " << semilla;
            }
        }
    }
}

// The count tells the person, and nobody else, why it scores what it holds.
TEST(EscenasDelAsiento, ElRecuentoExplicaSusPiedrasSoloALaPersona)
{
    for (int humano = 0; humano < kNumeroAsientos; ++humano) {
        for (int jugador = 0; jugador < kNumeroAsientos; ++jugador) {
            for (const int lance : {kPares, kJuego}) {
                MesaConClips mesa;
                mesa.juego.opciones.NivelJuego = 0;
                mesa.juego.asientos.AsientoHumano = static_cast<std::int16_t>(humano);
                mesa.plataforma.Traza().BorraLlamadasMesa();
                const Cobro cobro{lance, false, MotivoCobro::Tenencia, jugador, 2};
                Escena(mesa.juego, cobro);
                Escena(mesa.juego, Cobrado{cobro});
                EXPECT_EQ(HayLlamada(mesa, "Informacion Por tener"), jugador == humano)
                    << "persona en " << humano << ", cobra " << jugador << ", lance " << lance;
            }
        }
    }
}

// A game won is cheered when it is the person's pair's, booed when not.
TEST(EscenasDelAsiento, ElJuegoDeLaParejaDeLaPersonaSeCelebra)
{
    for (int humano = 0; humano < kNumeroAsientos; ++humano) {
        for (int pareja = 0; pareja < 2; ++pareja) {
            MesaConClips mesa;
            mesa.juego.asientos.AsientoHumano = static_cast<std::int16_t>(humano);
            mesa.plataforma.Traza().BorraLlamadasMesa();
            Escena(mesa.juego, JuegoGanado{pareja});
            const bool nuestro = pareja == ParejaDe(humano);
            const int esperado = nuestro ? Efecto::CelebraJuego : Efecto::AbucheoJuego;
            const int otro = nuestro ? Efecto::AbucheoJuego : Efecto::CelebraJuego;
            EXPECT_TRUE(HayLlamada(mesa, "Efecto " + std::to_string(esperado)))
                << "persona en " << humano << ", gana la pareja " << pareja;
            EXPECT_FALSE(HayLlamada(mesa, "Efecto " + std::to_string(otro)))
                << "persona en " << humano << ", gana la pareja " << pareja;
        }
    }
}

}  // namespace
