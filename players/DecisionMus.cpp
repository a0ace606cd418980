#include "players/DecisionMus.h"

#include <functional>
#include <string>

#include "players/Estimaciones.h"
#include "players/Senas.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Cartas.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"
#include "shell/Azar.h"
#include "shell/Juego.h"
#include "storage/Registro.h"

namespace {

// One reason of the ordered list: its condition (which takes its own draws
// when it is reached), whether it is mus, and its text.
struct ReglaMus {
    std::function<bool()> aplica;
    bool mus;
    const char* texto;
};

}  // namespace

bool DecideMusMaquina(Juego& juego, int jugador)
{
    return Protegido(
        juego, "MD",
        [&] {
            const int j = jugador;
            const int p = MasAsientos(j, 2);
            const ValorAsiento& v = juego.valores.asiento.at(j);
            const SenasJugadores& s = juego.senas;
            const OrdenJugadores& o = juego.orden;
            const double ganas = juego.jugadores.rasgos[j].GanasDeMus;
            const int farol = CalculaFarol(juego, j);
            if (juego.jugadores.MostrarInfoJugador)
                MuestraInfoJugador(juego, j, "Farol= " + std::to_string(farol));
            // A cut draw: the draw exceeds the wish to keep asking for mus.
            const auto corta = [&](int n) { return Aleatorio(juego, n) > ganas; };
            const auto sorteo = [&](double fraccion) { return fraccion < Aleatorio(juego, 10); };
            const int grande = juego.opciones.ReyesPitos4 ? 22800000 : 41800000;
            const auto& alerta = juego.tanteo.AlertaTanteo;
            const int propia = ParejaDe(j);

            const ReglaMus reglas[] = {
                {[&] { return corta(10) && s.SenaPasada[p] == kSena3Reyes; }, false,
                 " = No mus: El compañero ha pasado seña de 3 reyes"},
                {[&] { return s.SenaPasada[p] == kSenaSolomillo; }, false,
                 " = No mus: El compañero ha pasado seña de solomillo"},
                {[&] { return s.SenaPasada[p] == kSenaDuples; }, false,
                 " = No mus: El compañero ha pasado seña de duples"},
                {[&] { return s.SenaPasada[p] == kSena3Pitos && s.SenaVista[p] == 0; }, false,
                 " = No mus: El compañero ha pasado seña de 3 pitos"},
                {[&] { return s.SenaPasada[p] == kSena31; }, false,
                 " = No mus: El compañero ha pasado seña de 31"},
                {[&] { return corta(10) && s.SenaVista[j] == kSena3Reyes; }, false,
                 " = No mus: Me han visto seña de 3 reyes"},
                {[&] { return s.SenaVista[j] == kSenaSolomillo; }, false,
                 " = No mus: Me han visto seña de solomillo"},
                {[&] { return s.SenaVista[j] == kSenaDuples; }, false,
                 " = No mus: Me han visto seña de duples"},
                {[&] { return s.SenaVista[j] == kSena31 && j == o.Mano; }, false,
                 " = No mus: Me han visto seña de 31"},
                {[&] { return s.SenaVista[j] == kSenaCiego && (j == o.Mano || j == o.Segundo); },
                 true, " = Mus: Me han visto seña de ciego"},
                {[&] { return corta(10) && s.SenaVista[p] == kSena3Reyes; }, false,
                 " = No mus: Seña vista al compañero de 3 reyes"},
                {[&] { return s.SenaVista[p] == kSenaSolomillo; }, false,
                 " = No mus: Seña vista al compañero de solomillo"},
                {[&] { return s.SenaVista[p] == kSenaDuples; }, false,
                 " = No mus: Seña vista al compañero de duples"},
                {[&] { return s.SenaVista[p] == kSena31 && p == o.Mano; }, false,
                 " = No mus: Seña vista al compañero de 31 siendo mano"},
                {[&] { return sorteo(ganas / 10) && v.PuntosJuego == 31 && j == o.Mano; }, false,
                 " = No mus: Tengo 31 y mano"},
                {[&] { return corta(6) && v.PuntosJuego == 31; }, false,
                 " = No mus: Tengo 31 y no soy mano"},
                {[&] { return corta(10) && v.TieneTreintaYUnaReal; }, false,
                 " = No mus: Tengo 31 real y no soy mano"},
                {[&] { return sorteo(ganas / 5) && v.PuntosJuego == 32 && j == o.Mano; }, false,
                 " = No mus: Tengo 32 y mano"},
                {[&] { return corta(4) && v.PuntosJuego == 32; }, false,
                 " = No mus: Tengo 32 y no soy mano"},
                {[&] { return corta(10) && v.TipoPares == 3 && v.ValorGrande > 38000000; }, false,
                 " = No mus: Duples grandes"},
                {[&] { return corta(7) && v.TipoPares == 3; }, false, " = No mus: Duples pequeños"},
                {[&] { return sorteo(ganas / 6) && v.TipoPares == 2; }, false, " = No mus: Medias"},
                {[&] { return corta(10) && v.TipoPares > 0 && farol >= 7; }, false,
                 " = No mus: Faroles>=7 y con pares"},
                {[&] { return corta(5) && v.ValorGrande > grande && juego.mus.MusesEnMano <= 2; },
                 false, " = No mus: Grande y pocos descartes"},
                {[&] {
                     return alerta[1 - propia] == kAlertaCerca && alerta[propia] != kAlertaCerca &&
                            v.TipoPares > 0;
                 },
                 false, " = No mus: Se salen los otros y tengo pares."},
            };
            for (const ReglaMus& regla : reglas) {
                if (!regla.aplica()) continue;
                Historial(juego, "Jug" + std::to_string(j) + regla.texto);
                return regla.mus;
            }
            Historial(juego, "Jug" + std::to_string(j) + " = Mus: no puedo cortar");
            return true;
        },
        true);
}

std::array<bool, 4> DescarteElegido(Juego& juego, int jugador)
{
    const bool reyes4 = juego.opciones.ReyesPitos4;
    const ValorAsiento& v = juego.valores.asiento.at(jugador);
    const auto& cartas = juego.cartas.CartasJugador[jugador];
    const bool sotas = v.TipoPares > 0 && v.ValorGrande > 1550000 && v.ValorGrande < 38000000;
    std::array<bool, 4> tira{};
    int guardadas = 0;
    for (int h = 0; h < 4; ++h) {
        const int rango = RangoCarta(reyes4, cartas[h]);
        const bool guarda = rango == 8 || rango == 9 || (rango == 7 && sotas);
        tira[h] = !guarda;
        if (guarda) ++guardadas;
    }
    if (guardadas == 4) tira[Aleatorio(juego, 4)] = true;
    return tira;
}
