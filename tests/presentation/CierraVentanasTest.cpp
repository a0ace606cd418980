// Which windows each key of the flow closes.
#include <gtest/gtest.h>

#include "ComunPruebas.h"
#include "presentation/CierraVentanas.h"
#include "presentation/ServiciosMesa.h"

namespace {

// Checks which window groups a key selects and what closing them does to the game. One test
// compares GruposDeClave with a table; the others run CierraVentanas against small fakes of
// CierreVentanas. The outcome is read from the fake's own record, from the captured history lines
// and from the window flags in the game state.
TEST(CierraVentanas, CadaClaveSusGrupos)
{
    struct Caso {
        std::string clave;
        std::optional<GruposVentanas> grupos;
    };
    const std::vector<Caso> casos = {
        {"todos", GruposVentanas{true, true, true}},
        {"Todos", GruposVentanas{true, true, true}},
        {"reiniciar partida", GruposVentanas{false, true, true}},
        {"no_principal", GruposVentanas{true, false, true}},
        {"Inicio", GruposVentanas{true, false, true}},
        {"AcercaDe", GruposVentanas{false, false, true}},
        {"CargaPartida", GruposVentanas{false, false, true}},
        {"ninguna", std::nullopt},
        {"todos ", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GruposDeClave(c.clave), c.grupos) << c.clave;
}

TEST(CierraVentanas, UnaClaveDesconocidaNoCierraNadaYLoDice)
{
    struct Ventanas : CierreVentanas {
        void CierraMenu() override { cerradas += "menu "; }
        void CierraMesa() override { cerradas += "mesa "; }
        void CierraOtras() override { cerradas += "otras "; }
        // Never cleared between calls, so it shows the order of the closings and whether a later
        // call added any.
        std::string cerradas;
    } ventanas;
    MesaDePrueba mesa;
    std::vector<std::string> historial;
    mesa.juego.registro.historialEnFichero = false;
    // The view is copied into a string, because the list is read after the call that produced the
    // line has ended.
    mesa.juego.registro.espiaHistorial = [&](std::string_view l) { historial.emplace_back(l); };
    CierraVentanas(mesa.juego, ventanas, "Reiniciar Partida");
    EXPECT_EQ(ventanas.cerradas, "otras mesa ");
    CierraVentanas(mesa.juego, ventanas, "menu");
    EXPECT_EQ(ventanas.cerradas, "otras mesa ");
    EXPECT_EQ(historial,
              std::vector<std::string>{"*** ERROR ***  No sabe que formulario descargar: menu"});
}

TEST(CierraVentanas, LasOtrasCierranLaInformacionYElMensajePeroNoUnaPregunta)
{
    struct Ventanas : CierreVentanas {
        void CierraMenu() override {}
        void CierraMesa() override {}
        void CierraOtras() override {}
    } ventanas;
    MesaDePrueba mesa;
    EstadoVentanas& v = mesa.juego.ventanas;
    v.InformacionAbierta = true;
    v.MensajeVisible = true;
    v.preguntaVisible = true;
    // The fake's methods do nothing here, so a flag that changes was changed by CierraVentanas
    // itself.
    CierraVentanas(mesa.juego, ventanas, "CargaPartida");
    EXPECT_FALSE(v.InformacionAbierta);
    EXPECT_FALSE(v.MensajeVisible);
    EXPECT_TRUE(v.preguntaVisible);
    // The question must stay open without being answered either way.
    EXPECT_FALSE(v.RespuestaSi || v.RespuestaNo);
}

}  // namespace
