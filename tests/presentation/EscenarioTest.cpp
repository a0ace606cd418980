// The match's background: the scene of the options with the seated
// characters and a furniture style drawn at random, saved in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "MesaConClips.h"
#include "presentation/Escenario.h"

namespace {

TEST(ComponeEscenario, LaEscenaDeLasOpcionesConMueblesAlAzar)
{
    MesaConClips mesa;
    Juego& juego = mesa.juego;
    juego.opciones.LugarDeLaPartida = 5;
    juego.opciones.JugadorGlobalQueJuega = {0, 4, 2, 12};
    std::set<int> estilos;
    // The last match's picture never stands in for this one's.
    const std::string ruta = juego.carpetas.datos + "Escenario_temp.bmp";
    std::filesystem::create_directories(juego.carpetas.datos);
    std::ofstream(ruta) << "BM";
    for (int vez = 0; vez < 30; ++vez)
        ComponeEscenario(juego);
    EXPECT_FALSE(std::filesystem::exists(ruta));  // this painter saves nothing
    const auto& escenas = mesa.plataforma.Pintor().EscenasCompuestas();
    ASSERT_EQ(escenas.size(), 30u);
    for (const auto& e : escenas) {
        EXPECT_EQ(e.escena, 5);
        EXPECT_EQ(e.personajes, (std::array<int, 3>{4, 2, 12}));
        EXPECT_EQ(e.ruta, juego.carpetas.datos + "Escenario_temp.bmp");
        estilos.insert(e.estiloMuebles);
    }
    EXPECT_EQ(estilos, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(mesa.Llamadas("Mensaje").front(), "Mensaje Cargando jugadores seleccionados");
    EXPECT_EQ(mesa.Eventos().back().substr(mesa.Eventos().back().find("--- Evento")),
              "--- Evento ---  Escenario 5 generado.");
}

}  // namespace
