/*
 * Sets up a table whose bets are already settled, runs the count at the end of a hand and checks
 * the stones and the history it leaves. The parameterised cases share one body, which needs the
 * options and the order of the seats set before the hands are laid out. Two further tests use a
 * similar setup to look at the notice and table calls for a 31 real, and at how much virtual time
 * the pauses take at two levels of play.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ComunReglas.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"
#include "rules/Recuento.h"

namespace {

constexpr std::int16_t P = kLanceEnPaso, Q = kLanceQuerido;

struct CasoRecuento {
    const char* nombre;
    bool reyes4;
    int mano;
    std::array<std::string_view, 4> manos;
    // One state per lance: Grande, Chica, Pares, then Juego or Punto. Besides P and Q, 0 or 1 is
    // the pair the lance went to; in these cases that adds nothing at Grande, Chica or Punto,
    // while at Pares that pair's seats score their own.
    std::array<std::int16_t, 4> estados;
    // Stones accepted per lance, -1 where there is no bet to pay. With Q at the Punto and 3 here,
    // seat 1's pair gets 3 and no extra stone for the point.
    std::array<std::int16_t, 4> envites;
    std::array<std::int16_t, 2> antes;
    // "TreintaYUnaReal" ends 5 to 0: 3 for seat 2's 31 and 2 for seat 0's 33. Seat 2's medias add
    // nothing, because the Pares went to pair 1, which holds none.
    std::array<std::int16_t, 2> despues;
    std::vector<std::string> lineas;  // must appear in this order
};

// GoogleTest finds this by argument lookup in the type's own namespace and prints the case name on
// failure; without it the parameter would be shown as raw bytes.
void PrintTo(const CasoRecuento& c, std::ostream* os)
{
    *os << c.nombre;
}

class Cuenta : public ::testing::TestWithParam<CasoRecuento> {};

TEST_P(Cuenta, PiedrasYLineas)
{
    const CasoRecuento& c = GetParam();
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    // Options and mano come first: AsignaOrden orders the seats from the mano, and PonManos values
    // the hands, so later changes would not reach those values.
    j.opciones.ReyesPitos4 = c.reyes4;
    j.orden.Mano = static_cast<std::int16_t>(c.mano);
    AsignaOrden(j, 0);
    PonManos(j, c.manos);
    j.apuestas.EstadoLance = c.estados;
    j.apuestas.EnviteLance = c.envites;
    j.tanteo.Piedras = c.antes;
    Recuento(j);
    EXPECT_EQ(j.tanteo.Piedras, c.despues);
    const auto lineas = mesa.Nuevas();
    // The search resumes after the last match, so other lines may come between but the order must
    // hold. The two equal "Anota piedras Pareja0: + 0" lines of the first case thus need two
    // separate lines in the history.
    auto desde = lineas.begin();
    for (const auto& esperada : c.lineas) {
        const auto hallada = std::find(desde, lineas.end(), esperada);
        ASSERT_NE(hallada, lineas.end()) << "falta o está fuera de orden: " << esperada;
        desde = hallada + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recuento, Cuenta,
    ::testing::Values(
        // Grande and Chica in paso, no pares, the Punto in paso: 1, 1, 0, 0, 1.
        CasoRecuento{
            "GrandeYChicaEnPaso",
            true,
            0,
            {"R C 6 4", "1 2 4 5", "7 6 5 3", "1 3 5 S"},
            {P, P, P, P},
            {-1, -1, -1, -1},
            {0, 0},
            {2, 1},
            {" ", "---Recuento ---\"", "Jug0: 1 de grande en paso", "Anota piedras Pareja0: + 1",
             "Tanteo:  Piedras= 1 0", "Jug1: 1 de chica en paso", "Anota piedras Pareja1: + 1",
             "Tanteo:  Piedras= 1 1", "Anota piedras Pareja0: + 0", "Anota piedras Pareja0: + 0",
             "Jug0: punto en paso", "Anota piedras Pareja0: + 1", "Tanteo:  Piedras= 2 1"}},
        // An accepted 5 at Grande wins the game: nothing after it is counted.
        CasoRecuento{
            "GrandeQueridaGanaElJuego",
            true,
            0,
            {"R C 6 4", "1 2 4 5", "7 6 5 3", "1 3 5 S"},
            {Q, P, P, P},
            {5, -1, -1, -1},
            {28, 3},
            {0, 0},
            {"Jug0: 5de envite a grande", "Pareja0: se anota 1 JUEGO", "(((( Nuevo Juego ))))"}},
        // Pares refused by pair 1 after seat 2's bet: seats 0 and 2 score their own.
        CasoRecuento{"ParesNoQueridosPorLosOtros",
                     false,
                     0,
                     {"1 4 6 C", "R R R 4", "7 7 7 4", "5 6 S 3"},
                     {1, 1, 0, P},
                     {-1, -1, -1, -1},
                     {0, 0},
                     {2, 5},
                     {"Anota piedras Pareja0: + 0", "Jug2: 2 de medias",
                      "Anota piedras Pareja0: + 2", "Jug3: 3 de 31", "Jug1: 2 de juego"}},
        // Only pair 1 has pares: both its seats score them, then its juego.
        CasoRecuento{"ParesDeUnaSolaPareja",
                     false,
                     0,
                     {"1 4 6 C", "R R 5 4", "7 6 5 1", "S S S 4"},
                     {0, 0, P, P},
                     {-1, -1, -1, -1},
                     {0, 0},
                     {0, 5},
                     {"Jug3: 2 de medias", "Jug1: 1 de par", "Jug3: 2 de juego"}},
        CasoRecuento{"JuegoEnPaso31y33",
                     false,
                     0,
                     {"R C S 1", "R C 5 4", "R C 7 6", "1 2 4 5"},
                     {0, 0, 0, P},
                     {-1, -1, -1, -1},
                     {0, 0},
                     {5, 0},
                     {"Jug0: 3 de 31", "Jug2: 2 de juego"}},
        // The 31 real wins the Juego over the mano's 31.
        CasoRecuento{"TreintaYUnaReal",
                     false,
                     1,
                     {"R C 7 6", "R C S 1", "7 7 7 S", "4 5 6 1"},
                     {0, 0, 1, P},
                     {-1, -1, -1, -1},
                     {0, 0},
                     {5, 0},
                     {"Jug2: Gana órdago por tener 31 real", "Jug2: 3 de 31", "Jug0: 2 de juego"}},
        CasoRecuento{"PuntoQuerido",
                     true,
                     0,
                     {"1 2 4 5", "S S 6 4", "C 6 S 3", "1 4 6 C"},
                     {0, 0, 0, Q},
                     {-1, -1, -1, 3},
                     {0, 0},
                     {0, 3},
                     {"Jug1: 3de envite al punto"}},
        CasoRecuento{"PuntoEnPaso",
                     true,
                     0,
                     {"1 2 4 5", "S S 6 4", "C 6 S 3", "1 4 6 C"},
                     {0, 0, 0, P},
                     {-1, -1, -1, -1},
                     {0, 0},
                     {0, 1},
                     {"Jug1: punto en paso"}},
        CasoRecuento{"PuntoNoQuerido",
                     true,
                     0,
                     {"1 2 4 5", "S S 6 4", "C 6 S 3", "1 4 6 C"},
                     {0, 0, 0, 0},
                     {-1, -1, -1, -1},
                     {0, 0},
                     {0, 0},
                     {}}),
    [](const ::testing::TestParamInfo<CasoRecuento>& info) { return info.param.nombre; });

TEST(Recuento, AvisoDel31RealYCierre)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    j.asientos.nombre[2] = "Pepe";
    j.orden.Mano = 1;
    AsignaOrden(j, 0);
    // Seat 1 is the mano with a plain 31, yet seat 2's three sevens and a Sota win, which is what
    // raises the notice.
    PonManos(j, {"R C 7 6", "R C S 1", "7 7 7 S", "4 5 6 1"});
    j.apuestas.EstadoLance = {0, 0, 1, P};
    Recuento(j);
    ASSERT_EQ(mesa.plataforma.Cajas().Avisos().size(), 1u);
    EXPECT_EQ(mesa.plataforma.Cajas().Avisos()[0].tipo, 1);
    EXPECT_EQ(mesa.plataforma.Cajas().Avisos()[0].texto,
              "El jugador Pepe tiene 31 real (3 sietes + figura) y gana el juego aunque no sea "
              "mano.");
    const auto llamadas = mesa.plataforma.Traza().LlamadasMesa();
    // The count opens by showing its state and must end by blanking it, after the last effect.
    EXPECT_EQ(llamadas.front(), "Estado RECUENTO");
    EXPECT_EQ(llamadas[llamadas.size() - 2], "Efecto 6");
    EXPECT_EQ(llamadas.back(), "Estado   ");
    EXPECT_EQ(mesa.Llamadas("Habla 1 46").size(), 1u);  // the mano asks to see the cards
}

TEST(Recuento, PausasSegunElNivel)
{
    for (const int nivel : {0, 3}) {
        MesaGuionada mesa({});
        Juego& j = mesa.juego;
        j.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
        AsignaOrden(j, 0);
        PonManos(j, {"R C S 1", "R C 5 4", "R C 7 6", "1 2 4 5"});
        j.apuestas.EstadoLance = {0, 0, 0, 0};
        // Boxes, clips and effects held busy: besides the count's own pauses
        // only each line's closing pause of 100 ms (3 sleeps) takes time.
        j.ventanas.InformacionAbierta = true;
        j.habla.SonidoEnCurso = true;
        j.efectos.EfectoEnCurso = true;
        Recuento(j);
        // Four pauses of 900 ms at level 0 are 4 x 19 sleeps of 50 ms; none at level 3.
        const auto lineas = static_cast<std::int64_t>(mesa.Llamadas("Habla").size());
        // Each pause sleeps once more than its length over 50: 900 ms is 19 sleeps, 100 ms is 3.
        // Ten lines at level 0 would give 3800 + 1500 = 5300 ms. The lines are counted from the
        // trace because level 3 leaves out at least the mano's request.
        EXPECT_EQ(mesa.plataforma.Reloj().MilisegundosVirtuales(),
                  (nivel == 0 ? 4 * 19 * 50 : 0) + lineas * 3 * 50);
        EXPECT_EQ(mesa.Llamadas("Habla 0 46").size(), nivel == 3 ? 0u : 1u);
    }
}

}  // namespace
