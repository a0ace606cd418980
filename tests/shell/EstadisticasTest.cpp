// The statistics window's figures and graphs, and the window's guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "shell/Estadisticas.h"
#include "shell/VentanaEstadisticas.h"

namespace {

// The weights show in the sums: a Grande counts 3, a Chica 1 and a Numero31 12, since adding one
// to pair 1 takes its total from 1 to 13.
TEST(Estadisticas, PorcentajeDeSuerte)
{
    EstadisticasPartida e;
    // With nothing counted the total is zero, and both shares must read 0 % instead of dividing by
    // it.
    EXPECT_EQ(PorcentajesSuerte(e, 0), (std::array<std::string, 2>{"0 %", "0 %"}));
    e.NumeroGrande[0] = 1;  // 3 against
    e.NumeroChica[1] = 1;   // 1
    EXPECT_EQ(PorcentajesSuerte(e, 0), (std::array<std::string, 2>{"75 %", "25 %"}));
    e.Numero31[1] = 1;  // 3 against 13: 18.75 and 81.25 to the nearest
    EXPECT_EQ(PorcentajesSuerte(e, 0), (std::array<std::string, 2>{"19 %", "81 %"}));
    // The person in pair 1: its pair's figures come first.
    EXPECT_EQ(PorcentajesSuerte(e, 1), (std::array<std::string, 2>{"81 %", "19 %"}));
}

TEST(Estadisticas, LasFilasEmpiezanPorLaParejaDeLaPersona)
{
    EstadisticasPartida e;
    e.NumeroGrande = {2, 5};
    e.NumeroJuego = {7, 1};
    for (const int nosotros : {0, 1}) {
        // Running both values of nosotros proves the swap: the Grande row reads {2, 5} for pair 0
        // and {5, 2} for pair 1. Rows 0 and 5 also fix the place of Grande and Juego in the table.
        const auto filas = FilasEstadisticas(e, nosotros);
        EXPECT_EQ(filas[0].veces,
                  (std::array<int, 2>{e.NumeroGrande[nosotros], e.NumeroGrande[1 - nosotros]}));
        EXPECT_EQ(filas[5].veces,
                  (std::array<int, 2>{e.NumeroJuego[nosotros], e.NumeroJuego[1 - nosotros]}));
    }
}

TEST(Estadisticas, EscalaDeLaGraficaDePuntosEnSusLimites)
{
    struct Caso {
        std::int32_t maximo;
        std::int32_t fondo;
        const char* arriba;
    };
    // A maximum equal to a step stays on that step, and one more goes up to the next: 400 keeps
    // 400, 401 takes 1000. Beyond the last step the scale stops growing, so 2000000000 still gets
    // 4000000.
    for (const Caso& c :
         {Caso{1, 400, "400"}, Caso{400, 400, "400"}, Caso{401, 1000, "1.000"},
          Caso{4000, 4000, "4.000"}, Caso{4001, 10000, "10.000"}, Caso{100000, 100000, "100.000"},
          Caso{400001, 4000000, "4.000.000"}, Caso{2000000000, 4000000, "4.000.000"}}) {
        SCOPED_TRACE(c.maximo);
        const EscalaGrafica e = EscalaPuntos(c.maximo);
        EXPECT_EQ(e.fondo, c.fondo);
        // The label at index 3 is the top of the axis, written with dots between the thousands.
        EXPECT_STREQ(e.rotulos[3], c.arriba);
    }
}

TEST(Estadisticas, PiedrasPorEncimaDeCuarentaSeQuedanEnCuarentaEnLaGrafica)
{
    GraficasPartida g;
    // The pointer is the index of the last point, so a value of 2 gives three points, at x = 0,
    // 1/2 and 2/2. Heights are stones over 40: 10 gives 0.25 and 20 gives 0.5.
    g.PunteroGraficaPiedras = 2;
    g.GraficaPiedras[1] = {10, 45, 0};
    g.GraficaPiedras[2] = {20, 40, 0};
    EXPECT_EQ(LineaPiedras(g, 0), (std::vector<PuntoGrafica>{{0, 0}, {0.5, 0.25}, {1, 0.5}}));
    EXPECT_EQ(LineaPiedras(g, 1), (std::vector<PuntoGrafica>{{0, 0}, {0.5, 1}, {1, 1}}));
    // The cap is written back into the caller's data: after the two calls the stored 45 has become
    // 40, so drawing the line is not a read-only operation.
    EXPECT_EQ(g.GraficaPiedras[1][1], 40);
}

TEST(Estadisticas, GraficaDePuntosEnLaEscalaDeSuMaximo)
{
    GraficasPartida g;
    g.PunteroGraficaPuntos = 4;
    g.GraficaPuntos[1] = 1000;
    g.GraficaPuntos[2] = 4001;
    g.GraficaPuntos[3] = -50;     // from a damaged save: drawn on the axis
    g.GraficaPuntos[5] = 900000;  // past the pointer: not seen
    // The largest value up to the pointer is 4001, which selects the 10000 scale. Heights are then
    // 1000 / 10000 = 0.1 and 4001 / 10000 = 0.4001, while x advances by 1/4. Taking in the 900000
    // at index 5 would have forced a larger scale.
    const LineaDePuntos l = LineaPuntos(g);
    EXPECT_EQ(l.escala.fondo, 10000);
    EXPECT_EQ(l.puntos,
              (std::vector<PuntoGrafica>{{0, 0}, {0.25, 0.1}, {0.5, 0.4001}, {0.75, 0}, {1, 0}}));
    // The cells keep their values here, so the empty line and the smallest scale come from the
    // pointer alone.
    g.PunteroGraficaPuntos = 0;  // no hand yet
    EXPECT_TRUE(LineaPuntos(g).puntos.empty());
    EXPECT_EQ(LineaPuntos(g).escala.fondo, 400);
}

TEST(Estadisticas, AnotaGraficaEscribeEnLosPunterosSinMoverlos)
{
    MesaDePrueba m;
    GraficasPartida& g = m.juego.graficas;
    // The two pointers differ so that a value stored through the wrong one is noticed.
    g.PunteroGraficaPiedras = 7;
    g.PunteroGraficaPuntos = 9;
    m.juego.tanteo.Piedras = {12, 25};
    m.juego.tanteo.Vacas = {1, 0};
    // A fixed result replaces the points calculation, so the graph must hold exactly what the
    // service returned.
    m.juego.servicios.CalculaPuntos = [](Juego&) { return 41162; };
    AnotaGrafica(m.juego);
    EXPECT_EQ(g.PunteroGraficaPiedras, 7);
    EXPECT_EQ(g.GraficaPiedras[7][0], 12);
    EXPECT_EQ(g.GraficaPiedras[7][1], 25);
    EXPECT_EQ(g.GraficaVacas[1][0], 1);
    EXPECT_EQ(g.GraficaPuntos[9], 41162);
}

// Keeps a copy of each content shown and counts the closings, which lets the test tell a refused
// second opening from a repeated one.
struct VistaEstadisticasGrabada : VistaEstadisticas {
    void Muestra(const ContenidoEstadisticas& c) override { mostrados.push_back(c); }
    void Cierra() override { ++cierres; }
    std::vector<ContenidoEstadisticas> mostrados;
    int cierres = 0;
};

TEST(Estadisticas, LaVentanaSeAbreUnaVezYPausaLaPartidaHastaCerrarla)
{
    MesaDePrueba m;
    VistaEstadisticasGrabada vista;
    EstadoEstadisticas estado;
    m.juego.estadisticas.NumeroDuples = {2, 0};
    m.juego.opciones.PiedrasPorJuego = 40;
    m.juego.opciones.VacasPorPartida = 3;
    MuestraEstadisticas(m.juego, vista, estado);
    // The same estado still marks the window as open, so this call must not reach the view.
    MuestraEstadisticas(m.juego, vista, estado);
    ASSERT_EQ(vista.mostrados.size(), 1u);
    EXPECT_TRUE(m.juego.mesa.PartidaEnPausa);
    const ContenidoEstadisticas& c = vista.mostrados[0];
    EXPECT_STREQ(c.filas[3].rotulo, " Duples ");
    EXPECT_EQ(c.filas[3].veces, (std::array<int, 2>{2, 0}));
    // Duples are the sole count, two for pair 0 and none for pair 1, so the whole share falls to
    // the first pair.
    EXPECT_EQ(c.suerte[0], "100 %");
    // The stones line is derived: 40 stones at five to the amarraco make 8.
    EXPECT_EQ(c.opciones, (std::vector<std::string>{
                              "* Se juega con 8 reyes y 8 pitos",
                              "* La 31 real (3 sietes+figura) está activada",
                              "* Cada juego es de 40 piedras (8 amarracos)",
                              "* La partida dura 3 Vacas de 3 Juegos",
                              "* Tu nivel de juego es Avanzado",
                              "* El lenguaje del juego puede tener palabras malsonantes",
                          }));
    CierraEstadisticas(m.juego, vista, estado);
    EXPECT_FALSE(m.juego.mesa.PartidaEnPausa);
    EXPECT_EQ(vista.cierres, 1);
    // Closing must also release the guard in estado, or the window could not be opened a second
    // time.
    MuestraEstadisticas(m.juego, vista, estado);
    EXPECT_EQ(vista.mostrados.size(), 2u);
}

TEST(Estadisticas, LasLineasDicenCuandoJuegaElMaestro)
{
    MesaDePrueba m;
    // Applies the settings and keeps just the configuration lines that contain "Maestro", so the
    // check does not depend on the wording of the other options.
    const auto maestros = [&](AjustesMaestro a) {
        m.juego.maestro = a;
        std::vector<std::string> lineas = LineasConfiguracion(m.juego);
        std::erase_if(lineas, [](const std::string& l) { return l.find("Maestro") == l.npos; });
        return lineas;
    };
    EXPECT_TRUE(maestros({}).empty());
    EXPECT_EQ(maestros({.RivalesMaestros = true, .CompaneroMaestro = true}),
              (std::vector<std::string>{"* El Maestro decide por la pareja contraria",
                                        "* El Maestro decide por tu compañero"}));
}

}  // namespace
