// The help menu's demonstrations on the headless table: which pieces blink
// how often, and which faces the partner pulls.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "presentation/TemporizadorMesa.h"
#include "shell/AyudaTema.h"

namespace {

// The "Pieza n v" calls of the trace, per piece, in order.
std::map<int, std::vector<int>> CambiosDePiezas(const TrazaMesa& traza)
{
    std::map<int, std::vector<int>> cambios;
    for (const std::string& l : traza.LlamadasMesa()) {
        int pieza = 0, visible = 0;
        if (std::sscanf(l.c_str(), "Pieza %d %d", &pieza, &visible) == 2)
            cambios[pieza].push_back(visible);
    }
    return cambios;
}

// The signal a drawn face shows, 0 for any other face.
int SenaDeLaCara(const CaraDibujada& c)
{
    const bool ojosAbiertos = c.ojoIzquierdo == 0 && c.ojoDerecho == 0;
    if (c.boca >= 7 && c.boca <= 11) return std::array{1, 2, 5, 6, 8}[c.boca - 7];
    if (c.boca != 0) return 0;
    if (c.cejas == 1 && ojosAbiertos) return 3;
    if (c.cejas == 0 && c.ojoIzquierdo == 0 && c.ojoDerecho == 1) return 7;
    if (c.cejas == 0 && c.ojoIzquierdo == 1 && c.ojoDerecho == 1) return 9;
    return 0;
}

TEST(AyudaTema, CadaPiezaParpadeaSusVecesYQuedaVisible)
{
    struct Caso {
        const char* tema;
        PiezaMesa pieza;
        int cambios;  // toggles, plus the final showing after an odd count
    };
    for (const Caso& caso : {
             Caso{TemaAyuda::Jefe, PiezaMesa::IconoOcultar, 22},
             Caso{TemaAyuda::Tanteo, PiezaMesa::ContadoresPiedras, 10},
             Caso{TemaAyuda::Tanteo, PiezaMesa::DibujosJuegos, 6},
             Caso{TemaAyuda::Tanteo, PiezaMesa::DibujosVacas, 6},
             Caso{TemaAyuda::Hora, PiezaMesa::RelojPartida, 20},
             Caso{TemaAyuda::Iconos, PiezaMesa::IconosSonidoYAyuda, 20},
             Caso{TemaAyuda::Iconos, PiezaMesa::IconosPartida, 20},
         }) {
        SCOPED_TRACE(std::string(caso.tema) + " " + std::to_string(static_cast<int>(caso.pieza)));
        MesaDePrueba m;
        AyudaTema(m.juego, caso.tema);
        const auto cambios = CambiosDePiezas(m.plataforma.Traza());
        const std::vector<int>& pieza = cambios.at(static_cast<int>(caso.pieza));
        EXPECT_EQ(static_cast<int>(pieza.size()), caso.cambios);
        EXPECT_EQ(pieza.front(), 0);
        EXPECT_EQ(pieza.back(), 1);
        for (int p = 0; p < static_cast<int>(PiezaMesa::Plantas); ++p)
            EXPECT_TRUE(m.plataforma.Mesa().Dibujo().piezas[static_cast<std::size_t>(p)]);
    }
}

TEST(AyudaTema, JefeAcabaOcultoAntesDeVolverAMostrarse)
{
    MesaDePrueba m;
    AyudaTema(m.juego, TemaAyuda::Jefe);
    const auto icono =
        CambiosDePiezas(m.plataforma.Traza()).at(static_cast<int>(PiezaMesa::IconoOcultar));
    ASSERT_EQ(icono.size(), 22u);
    EXPECT_EQ(icono[20], 0);  // the 21st toggle hides it
    EXPECT_EQ(icono[21], 1);
}

TEST(AyudaTema, SenasEnSuOrdenCuatroVecesCadaUna)
{
    MesaDePrueba m;
    AyudaTema(m.juego, TemaAyuda::Senas);
    std::vector<int> senas;
    for (const auto& c : m.plataforma.Mesa().CarasDibujadas())
        if (c.jugador == 2 && SenaDeLaCara(c.cara) != 0) senas.push_back(SenaDeLaCara(c.cara));
    std::vector<int> esperadas;
    for (int sena : {1, 2, 3, 5, 6, 8, 7, 9})
        esperadas.insert(esperadas.end(), 4, sena);
    EXPECT_EQ(senas, esperadas);
}

// After any topic the match is given back: the partner's face is neutral, the
// floating message says so, and the pause is lifted.
TEST(AyudaTema, AlTerminarSigueLaPartida)
{
    for (const char* tema : {TemaAyuda::ComoVerSenas, TemaAyuda::Mano, "desconocido"}) {
        SCOPED_TRACE(tema);
        MesaDePrueba m;
        m.juego.mesa.PartidaEnPausa = true;
        AyudaTema(m.juego, tema);
        EXPECT_FALSE(m.juego.mesa.PartidaEnPausa);
        const CaraDibujada& cara = m.plataforma.Mesa().Cara(2);
        EXPECT_EQ(cara.boca, 0);
        EXPECT_EQ(cara.ojoIzquierdo + cara.ojoDerecho + cara.cejas, 0);
        EXPECT_EQ(m.plataforma.Traza().LlamadasMesa().back(), "Mensaje Continuamos la partida...");
        EXPECT_FALSE(m.juego.error.activo);
    }
}

// A topic chosen the moment the help menu holds the match runs to its end:
// the table's timer, ticking inside the demonstration, does not freeze it.
TEST(AyudaTema, ElegidoEnSeguidaConLaPartidaEnPausaLlegaAlFinal)
{
    MesaDePrueba m;
    Juego& j = m.juego;
    j.partida.MesaActiva = true;
    j.partida.PartidaEnMarcha = true;
    ArrancaTemporizadorMesa(j);
    j.mesa.PartidaEnPausa = true;  // the help menu is up
    int rescate = 0;
    rescate = m.plataforma.sistema.CreaTemporizador(600000, [&] {
        j.mesa.PartidaEnPausa = false;
        m.plataforma.sistema.ParaTemporizador(rescate);
    });
    AyudaTema(j, TemaAyuda::Hora);
    EXPECT_LT(m.plataforma.Reloj().MilisegundosVirtuales(), 60000);
    EXPECT_FALSE(j.mesa.PartidaEnPausa);
    j.partida.MesaActiva = false;
}

}  // namespace
