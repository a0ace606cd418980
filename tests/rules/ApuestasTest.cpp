/*
 * Plays scripted betting exchanges and checks what they leave on the table: the lance's state, the
 * bet kept for it and the stones paid. A test loads each seat's choices, sets the order and the
 * hands, and then calls ApuestaLance for the whole exchange or PasoEnvidoOrdago for one seat's
 * opening. A refused bet pays stones at once, while an accepted one is only noted for the lance.
 * What is said and what goes into the history are compared as well, so the order of the talk
 * matters as much as the sums.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ComunReglas.h"
#include "rules/Apuestas.h"
#include "rules/Asientos.h"
#include "rules/Lances.h"

namespace {

using Guion = std::array<std::deque<std::string>, 4>;

constexpr std::array<std::string_view, 4> kManosVarias = {"R R C 1", "S S C 1", "4 4 5 6",
                                                          "R C S 3"};
// 4 kings: nobody reaches 31, so the fourth lance is the Punto.
constexpr std::array<std::string_view, 4> kManosPunto = {"1 2 4 5", "S S 6 4", "C 6 S 3",
                                                         "1 4 6 C"};
// 4 kings: seats 1 and 2 have juego, seats 0 and 3 not.
constexpr std::array<std::string_view, 4> kManosJuego = {"1 2 4 5", "R R C 1", "R C S 3",
                                                         "1 4 6 C"};

// One row of the table. The choices come from guion, so the hands matter only for who may talk at
// the fourth lance.
struct CasoApuesta {
    const char* nombre;
    int mano;
    std::array<std::string_view, 4> manos;
    int lance;
    // Each seat's choices in the order they are used up; an empty list is a seat whose turn is not
    // expected.
    Guion guion;
    // The pair that took a refused bet, 0 or 1, or a kLance constant when all passed, the bet was
    // accepted or an ordago was.
    int estado;
    int envite;  // EnviteLance after the lance (-1 untouched)
    // By pair, seats 0 and 2 being pair 0. Only refusals move stones here, so the rows with an
    // accepted bet expect {0, 0}.
    std::array<int, 2> piedras;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoApuesta; without it a failure prints the raw bytes of the row.
void PrintTo(const CasoApuesta& c, std::ostream* os)
{
    *os << c.nombre;
}

class Apuesta : public ::testing::TestWithParam<CasoApuesta> {};

TEST_P(Apuesta, EstadoEnviteYPiedras)
{
    const CasoApuesta& c = GetParam();
    MesaGuionada mesa(c.guion);
    Juego& j = mesa.juego;
    j.opciones.ReyesPitos4 = true;
    // Mano goes first, because AsignaOrden works out the other three places from it.
    j.orden.Mano = static_cast<std::int16_t>(c.mano);
    AsignaOrden(j, 0);
    PonManos(j, c.manos);
    ApuestaLance(j, c.lance);
    EXPECT_EQ(j.apuestas.EstadoLance[c.lance], c.estado);
    EXPECT_EQ(j.apuestas.EnviteLance[c.lance], c.envite);
    EXPECT_EQ(j.tanteo.Piedras[0], c.piedras[0]);
    EXPECT_EQ(j.tanteo.Piedras[1], c.piedras[1]);
    // A choice left over means that a seat was asked fewer times than the row says, even if the
    // sums happen to agree.
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(mesa.asientos.Pendientes(s).empty()) << "Jug" << s << " no ha elegido todo";
}

// In EnvidoTresMasNoQuiero seat 0 bets 2, seat 1 accepts and seat 3 adds 3; seats 0 and 2 refuse
// the 5, so pair 1 takes the earlier 2. In OrdagoComoRespuestaNoQuerido the bet had reached 4
// before the ordago, and pair 0 takes those 4. A refused opening has no earlier bet and pays 1, or
// 2 at the Punto, where an Envido also counts 3 instead of 2. The test names come from nombre, so
// each must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lances, Apuesta,
    ::testing::Values(
        CasoApuesta{"TodosPasan",
                    0,
                    kManosVarias,
                    kGrande,
                    {{{"paso"}, {"paso"}, {"paso"}, {"paso"}}},
                    kLanceEnPaso,
                    -1,
                    {0, 0}},
        // The answering pair raised; the refusal gives it the bet before the raise.
        CasoApuesta{"EnvidoTresMasNoQuiero",
                    0,
                    kManosVarias,
                    kGrande,
                    {{{"envido", "no quiero"}, {"quiero"}, {"no quiero"}, {"3 mas"}}},
                    1,
                    -1,
                    {0, 2}},
        CasoApuesta{"OrdagoDeSalidaNoQuerido",
                    0,
                    kManosVarias,
                    kChica,
                    {{{"ordago"}, {"no quiero"}, {}, {"no quiero"}}},
                    0,
                    -1,
                    {1, 0}},
        CasoApuesta{
            "OrdagoComoRespuestaNoQuerido",
            0,
            kManosVarias,
            kGrande,
            {{{"envido", "ordago"}, {"no quiero", "no quiero"}, {}, {"2 mas", "no quiero"}}},
            0,
            -1,
            {4, 0}},
        // Seat 1 bets as second: the mano's pair answers; the larger answer wins.
        CasoApuesta{"EnviteQuerido",
                    0,
                    kManosVarias,
                    kGrande,
                    {{{"paso", "quiero"}, {"meto 5"}, {"no quiero"}, {}}},
                    kLanceQuerido,
                    5,
                    {0, 0}},
        // The human answering second decides alone, also against his partner.
        CasoApuesta{"HumanoSegundoRechaza",
                    2,
                    kManosVarias,
                    kGrande,
                    {{{"no quiero"}, {}, {"paso", "quiero"}, {"envido"}}},
                    1,
                    -1,
                    {0, 1}},
        CasoApuesta{"HumanoPrimeroRechazaYElCompaneroQuiere",
                    0,
                    kManosVarias,
                    kGrande,
                    {{{"paso", "no quiero"}, {"envido"}, {"quiero"}, {}}},
                    kLanceQuerido,
                    2,
                    {0, 0}},
        // A first answerer who raises ends his pair's answer.
        CasoApuesta{"PrimeroSubeYNoPreguntaAlCompanero",
                    0,
                    kManosVarias,
                    kGrande,
                    {{{"envido", "quiero"}, {"5 mas"}, {"no quiero"}, {}}},
                    kLanceQuerido,
                    7,
                    {0, 0}},
        CasoApuesta{"PuntoQuerido",
                    0,
                    kManosPunto,
                    kJuego,
                    {{{"envido"}, {"quiero"}, {}, {"no quiero"}}},
                    kLanceQuerido,
                    3,
                    {0, 0}},
        CasoApuesta{"PuntoNoQuerido",
                    0,
                    kManosPunto,
                    kJuego,
                    {{{"envido"}, {"no quiero"}, {}, {"no quiero"}}},
                    0,
                    -1,
                    {2, 0}},
        // Seat 0 has no juego and is not asked; seat 3 neither, so seat 1 answers alone.
        CasoApuesta{"JuegoSinJuegoNoHabla",
                    0,
                    kManosJuego,
                    kJuego,
                    {{{}, {"paso", "quiero"}, {"envido"}, {}}},
                    kLanceQuerido,
                    2,
                    {0, 0}},
        CasoApuesta{"OrdagoQueridoSeResuelve",
                    0,
                    kManosVarias,
                    kGrande,
                    {{{"ordago"}, {"no quiero"}, {}, {"quiero"}}},
                    kLanceOrdago,
                    1000,
                    {0, 0}}),
    [](const ::testing::TestParamInfo<CasoApuesta>& info) { return info.param.nombre; });

TEST(Apuestas, RechazoDeUnaSubidaYBronca)
{
    // 2, then 10 more (12), then 10 more (22): refused, it gives 12 and a reproach.
    MesaGuionada mesa(
        {{{"envido", "no quiero"}, {"10 mas", "no quiero"}, {"10 mas"}, {"no quiero"}}});
    Juego& j = mesa.juego;
    AsignaOrden(j, 0);
    PonManos(j, kManosVarias);
    ApuestaLance(j, kGrande);
    EXPECT_EQ(j.tanteo.Piedras[0], 12);
    EXPECT_EQ(j.apuestas.EstadoLance[kGrande], 0);
    EXPECT_EQ(j.apuestas.PasosRespuesta, 4);
    // Seat 0 opens, seat 1 raises, seat 0 refuses but his partner raises again, then seats 1 and 3
    // refuse. In the two raises the last number is the 10 added, not the new total.
    const std::vector<std::string> esperadas = {"Habla 0 18 0",  "Habla 1 29 10", "Habla 0 40 0",
                                                "Habla 2 29 10", "Habla 1 40 0",  "Habla 3 33 0",
                                                "Habla 3 28 12", "Habla 3 55 0",  "Habla 1 56 0"};
    std::vector<std::string> habla = mesa.Llamadas("Habla");
    // A computer first answerer's refusal is said only sometimes.
    std::erase(habla, "Habla 1 40 0");
    // Taken out of both lists, that line may be said or not; the other eight must still match in
    // text and order.
    std::vector<std::string> sinOpcional = esperadas;
    std::erase(sinOpcional, "Habla 1 40 0");
    EXPECT_EQ(habla, sinOpcional);
    EXPECT_EQ(mesa.Llamadas("Efecto 14").size(), 1u);
    // Seat 1 raised first: his partner reproaches him.
    EXPECT_EQ(std::count(mesa.historial.begin(), mesa.historial.end(), "Jug3 echa la bronca a J1"),
              1);
}

// PasoEnvidoOrdago asks a single seat, so only seat 1 has a choice. Its return code, the current
// bet, the spoken line and the last history line must all agree.
TEST(Apuestas, AperturasYLoQueDicen)
{
    struct Caso {
        const char* eleccion;
        int codigo;
        int envite;
        const char* habla;
    };
    // The order of the rows is part of the test: a row's position is the index passed to
    // TextoApertura, so a new row cannot go just anywhere.
    const Caso casos[] = {
        {"paso", kPaso, 0, "Habla 1 38 0"},        {"envido", kEnvido, 2, "Habla 1 18 0"},
        {"meto 3", kMeto3, 3, "Habla 1 18 3"},     {"meto 5", kMeto5, 5, "Habla 1 18 5"},
        {"meto 10", kMeto10, 10, "Habla 1 18 10"}, {"meto 15", kMeto15, 15, "Habla 1 18 15"},
        {"ordago", kOrdago, 1000, "Habla 1 35 0"},
    };
    // c has to be a reference into casos, since &c - casos gives the row's index; a copy would
    // break that subtraction.
    for (const Caso& c : casos) {
        MesaGuionada mesa({{{}, {c.eleccion}, {}, {}}});
        Juego& j = mesa.juego;
        AsignaOrden(j, 0);
        PonManos(j, kManosVarias);
        EXPECT_EQ(PasoEnvidoOrdago(j, kGrande, 1), c.codigo) << c.eleccion;
        // A pass makes no bet, so the 0 in its row is not compared.
        if (c.codigo != kPaso) {
            EXPECT_EQ(j.apuestas.EnviteActual, c.envite) << c.eleccion;
        }
        EXPECT_EQ(mesa.Llamadas("Habla"), std::vector<std::string>{c.habla});
        EXPECT_EQ(mesa.Nuevas().back(), "Jug1: " + TextoApertura(static_cast<int>(&c - casos)));
    }
    // The Punto's Envido comes back as Meto 3; nobody without pares opens the Pares.
    MesaGuionada mesa({{{"envido"}, {}, {}, {}}});
    Juego& j = mesa.juego;
    // Set by hand because the opening is called directly here. It lifts the Envido from 2 to 3,
    // hence kMeto3.
    j.apuestas.BonoPunto = 1;
    // Both checks below rest on this. With 3s as kings, seat 2's C 6 S 3 would make 36 instead of
    // 29 and there would be no Punto; with 2s as aces, seat 0's 1 2 would be a pair against seat
    // 1's.
    j.opciones.ReyesPitos4 = true;
    PonManos(j, kManosPunto);
    EXPECT_EQ(PasoEnvidoOrdago(j, kJuego, 0), kMeto3);
    EXPECT_EQ(PasoEnvidoOrdago(j, kPares, 1), kNoHabla);  // pares, but only one pair has them
}

}  // namespace
