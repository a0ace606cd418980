/*
 * Checks how CalculosMaquina chooses a machine seat's bet or answer, with one table of cases for
 * each of three modes. A row gives the hands, a change to the game, the cunning and the exact
 * random draws; Comprueba plays it on a new table and compares the code returned, the reason
 * written and the draws spent. Because a decision can use several draws in turn, the length of a
 * script shows how far it went. The last test calls the routine directly, for its log and for a
 * seat out of range.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MesaJugadores.h"
#include "players/CalculosMaquina.h"
#include "players/Senas.h"
#include "rules/Lances.h"

namespace {

using Manos = std::array<std::string_view, 4>;
// Seat 0 holds the best grande, seat 1 the best chica, seat 3 a 31.
const Manos kBase = {"R R R 7", "1 1 1 4", "C C S S", "R C 6 5"};
// Seat 1 is to be filled: the grande cases.
Manos Grande(std::string_view mano1)
{
    // At grande seat 1 has to beat the C C S S of seat 2: R R R 7 does, 7 6 5 4 does not. The
    // array holds views, so the text of mano1 must outlive the case; callers pass literals.
    return {"4 4 5 6", mano1, "C C S S", "1 1 1 6"};
}

// The tables fill this by position, so the order of the fields matters: modo, jugador and lance
// are all int, and swapping them would still compile.
struct CasoCalculo {
    const char* nombre;
    int modo;
    int jugador;
    int lance;
    Manos manos;
    std::function<void(Juego&)> prepara;
    double astucia;
    // Used from the front, one for each random test reached; an empty script means the branch must
    // decide without chance.
    std::deque<int> sorteos;
    int codigo;
    // Tells apart branches that return the same code: kCincoMas is expected in cases 3a, 9, 13 and
    // 15 3%.
    std::string razon;
};

// Index 0 is the pair of seats 0 and 2. The cases using this decide for seat 1, so nuestras are
// its opponents' stones: Piedras(29, 0) leaves the other side at 29.
std::function<void(Juego&)> Piedras(int nuestras, int suyas)
{
    return [=](Juego& j) {
        j.tanteo.Piedras = {static_cast<std::int16_t>(nuestras), static_cast<std::int16_t>(suyas)};
    };
}

// The other pair (seats 0 and 2) near the end: 27 stones and an accepted
// grande of 10 that seat 0 wins.
void SeSalenEllos(Juego& j)
{
    // 27 + 10 = 37 passes a game of 30 stones (the ordago table takes 26 as T - 4), while 27 alone
    // does not. It relies on kBase, whose R R R 7 gives seat 0 the grande.
    j.tanteo.Piedras = {27, 0};
    j.apuestas.EstadoLance[kGrande] = kLanceQuerido;
    j.apuestas.EnviteLance[kGrande] = 10;
}

void Corta(Juego& j, int asiento)
{
    j.mus.CortaMus = static_cast<std::int16_t>(asiento);
}

// Each row gets its own table, so no change reaches the next case. The default traits and cut go
// in before prepara, which can then replace them, as Corta does with CortaMus; a null prepara
// keeps the defaults.
void Comprueba(const CasoCalculo& c)
{
    SCOPED_TRACE(c.nombre);
    MesaJugadores m;
    m.Manos(c.manos);
    m.Rasgos(c.jugador, c.astucia, 0, 0, 5);
    m.juego.mus.CortaMus = 0;
    if (c.prepara) c.prepara(m.juego);
    m.juego.azar.sorteosGuionados = c.sorteos;
    EXPECT_EQ(CalculosMaquina(m.juego, c.jugador, c.lance, c.modo), c.codigo);
    EXPECT_EQ(m.Ultima(), c.razon);
    // A branch that decides too early leaves draws behind and fails here, even if its code and
    // reason are right.
    EXPECT_EQ(m.SorteosPendientes(), 0u);
    EXPECT_TRUE(m.Eventos().empty());
}

}  // namespace

// Group A has the opponents about to go out, group B has seat 1's own pair at 29 stones, and in
// group C the score is level and the seat that cut the mus matters.
TEST(CalculosMaquina, Apertura)
{
    const auto corta = [](int s) { return [=](Juego& j) { Corta(j, s); }; };
    const auto nosSalimos = [](Juego& j) { j.tanteo.Piedras = {0, 29}; };
    // Seat 3 has a pair of sixes here instead of the 31 of kBase, so seat 1 has a partner with
    // pares behind it and passes; on kBase, in C3 pares, it bets.
    const Manos pares = {"R R R 7", "1 1 1 4", "C C S S", "6 6 5 4"};
    // With astucia 10, a draw of 0 passes astucia>15*rnd and 14 fails it. In group B, 29, 49, 59
    // and 79 fail the bounds 30, 50, 60 and 80 in turn, and then 1 wins the 2% ordago but 2 misses
    // it. With a hand that cannot win, four zeros are spent without a bet.
    const CasoCalculo casos[] = {
        {"A1",
         kApertura,
         1,
         kChica,
         kBase,
         SeSalenEllos,
         10,
         {0},
         kOrdago,
         "   -> Ordago: Se pueden salir ellos, puedo ganar y astucia>15*rnd"},
        {"A2 postre",
         kApertura,
         3,
         kChica,
         kBase,
         SeSalenEllos,
         10,
         {14},
         kOrdago,
         "   -> Ordago: Se salen ellos."},
        {"A3 compañero detrás",
         kApertura,
         1,
         kChica,
         kBase,
         SeSalenEllos,
         10,
         {14},
         kPaso,
         "   -> Paso. tengo postre"},
        {"A3 sin juego",
         kApertura,
         1,
         kJuego,
         kBase,
         SeSalenEllos,
         10,
         {14},
         kOrdago,
         "   -> Ordago: Se salen ellos."},
        {"B1",
         kApertura,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {0},
         kEnvido,
         "   -> Envido: puede ganar y astucia>30"},
        {"B2",
         kApertura,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {29, 0},
         kMeto5,
         "   -> Envido 5: puede ganar y astucia>50"},
        {"B3",
         kApertura,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {29, 49, 0},
         kMeto10,
         "   -> Envido 10: puede ganar y astucia>60"},
        {"B4",
         kApertura,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {29, 49, 59, 0},
         kOrdago,
         "   -> Ordago: puede ganar y astucia>80"},
        {"B5",
         kApertura,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {29, 49, 59, 79, 1},
         kOrdago,
         "   -> Ordago: aleatorio 2%"},
        {"B6",
         kApertura,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {29, 49, 59, 79, 2},
         kPaso,
         "   -> Paso: nos salimos y ellos no o nos salimos todos."},
        {"B sin poder ganar",
         kApertura,
         1,
         kGrande,
         kBase,
         nosSalimos,
         10,
         {0, 0, 0, 0, 50},
         kPaso,
         "   -> Paso: nos salimos y ellos no o nos salimos todos."},
        {"C1",
         kApertura,
         1,
         kGrande,
         kBase,
         corta(0),
         10,
         {},
         kPaso,
         "   -> Paso: lo han cortado los otros."},
        {"C2 grande",
         kApertura,
         1,
         kGrande,
         kBase,
         corta(1),
         10,
         {},
         kPaso,
         "   -> Paso: a grande o chica."},
        {"C2 pares",
         kApertura,
         1,
         kPares,
         pares,
         corta(3),
         10,
         {},
         kPaso,
         "   -> Paso: tengo postre"},
        {"C2 juego",
         kApertura,
         1,
         kJuego,
         kBase,
         corta(1),
         10,
         {},
         kEnvido,
         "   -> Envido: lo he cortado"},
        {"C3 chica",
         kApertura,
         3,
         kChica,
         kBase,
         corta(3),
         10,
         {},
         kPaso,
         "   -> Paso: la Chica siempre en paso"},
        {"C3 grande",
         kApertura,
         3,
         kGrande,
         kBase,
         corta(3),
         10,
         {},
         kEnvido,
         "   -> Envido: lo hemos cortado."},
        // Seat 1 speaks first, but its partner has no pares: it is the last.
        {"C3 pares",
         kApertura,
         1,
         kPares,
         kBase,
         corta(1),
         10,
         {},
         kEnvido,
         "   -> Envido: lo hemos cortado."},
    };
    for (const CasoCalculo& c : casos)
        Comprueba(c);
}

// Cases 5 to 7 use no draw although seat 1 holds the same chica that raises in case 8: the depth
// of the raises, a signal seen and the bluffing trait are settled before cunning is tried.
TEST(CalculosMaquina, RespuestaEnvite)
{
    const auto nosSalimos = [](Juego& j) { j.tanteo.Piedras = {0, 29}; };
    // Seat 1 has 10 + 10 + 10 + 1 = 31, which beats the 40 of seat 2; seat 3 stops at 28, short of
    // juego.
    const Manos treintaYUna = {"4 4 5 6", "R C S 1", "C C S S", "R 7 6 5"};
    // Cunning 10 fails on 19, 29 and 39 against the bounds 20, 30 and 40, so each added draw
    // reaches the next test. From case 12 cunning is 0, which fails even on a draw of 0, so four
    // draws go by and Calculo decides, with steps at 8, 5 and 3. Below 3, a draw of 2 wins the 3%
    // raise, while 3 misses it and leaves the 1% ordago.
    const CasoCalculo casos[] = {
        {"1",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         Piedras(29, 0),
         10,
         {},
         kOrdago,
         "   -> Ordago: Se salen si no se quiere."},
        {"2",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         SeSalenEllos,
         10,
         {},
         kOrdago,
         "   -> Ordago: Se salen ellos."},
        {"3a",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {0},
         kCincoMas,
         "   -> 5 Mas: puede ganar y astucia>20*rnd"},
        {"3b",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {19, 0},
         kDiezMas,
         "   -> 10 Mas: puede ganar y astucia>30*rnd"},
        {"3c",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {19, 29, 0},
         kOrdago,
         "   -> Ordago: puede ganar y astucia>40*rnd"},
        {"3d",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nosSalimos,
         10,
         {19, 29, 39},
         kNoQuiero,
         "   -> Paso: estamos al final los dos."},
        {"4",
         kRespuestaEnvite,
         1,
         kJuego,
         treintaYUna,
         nullptr,
         10,
         {3},
         kDiezMas,
         "   -> Mete más u órdago: tiene 31 y cree que gana."},
        {"5",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         [](Juego& j) { j.apuestas.PasosRespuesta = 4; },
         10,
         {},
         kQuiero,
         "   -> Quiero: Mucha profundidad."},
        {"6",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         [](Juego& j) { j.senas.SenaVista[0] = kSenaDuples; },
         10,
         {},
         kNoQuiero,
         "   -> No quiero: He visto seña de duples"},
        {"7",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         [](Juego& j) {
             j.tanteo.Piedras = {20, 0};
             j.jugadores.rasgos[1].TendenciaFarol = 10;
         },
         10,
         {},
         kOrdago,
         "   -> Ordago: Farol>=9"},
        {"8",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nullptr,
         10,
         {0},
         kDosMas,
         "   -> 2 Más: cree que gana y astucia>20*rnd"},
        {"9",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nullptr,
         10,
         {19, 0},
         kCincoMas,
         "   -> 5 Más: cree que gana y astucia>30*rnd"},
        {"10",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nullptr,
         10,
         {19, 29, 0},
         kDiezMas,
         "   -> 10 Más: cree que gana y astucia>40*rnd"},
        {"11",
         kRespuestaEnvite,
         1,
         kChica,
         kBase,
         nullptr,
         10,
         {19, 29, 39, 0},
         kOrdago,
         "   -> Ordago: cree que gana y astucia>50*rnd"},
        {"12",
         kRespuestaEnvite,
         1,
         kGrande,
         Grande("R R R 7"),
         nullptr,
         0,
         {0, 0, 0, 0},
         kOrdago,
         "   -> Ordago: Calculo>=8"},
        {"13",
         kRespuestaEnvite,
         1,
         kGrande,
         Grande("R R C S"),
         nullptr,
         0,
         {0, 0, 0, 0},
         kCincoMas,
         "   -> 5 Más: Calculo>=5"},
        {"14",
         kRespuestaEnvite,
         1,
         kGrande,
         Grande("R R 4 5"),
         nullptr,
         0,
         {0, 0, 0, 0},
         kQuiero,
         "   -> Quiero: Calculo>=3"},
        {"15 3%",
         kRespuestaEnvite,
         1,
         kGrande,
         Grande("7 6 5 4"),
         nullptr,
         0,
         {0, 0, 0, 0, 2},
         kCincoMas,
         "   -> 5 Más: aleatorio 3%"},
        {"15 1%",
         kRespuestaEnvite,
         1,
         kGrande,
         Grande("7 6 5 4"),
         nullptr,
         0,
         {0, 0, 0, 0, 3, 0},
         kOrdago,
         "   -> Ordago: aleatorio 1%."},
        {"15 normal",
         kRespuestaEnvite,
         1,
         kGrande,
         Grande("7 6 5 4"),
         nullptr,
         0,
         {0, 0, 0, 0, 3, 1},
         kNoQuiero,
         "   -> No quiero: normal"},
    };
    for (const CasoCalculo& c : casos)
        Comprueba(c);
}

TEST(CalculosMaquina, RespuestaOrdago)
{
    // Cases 1 to 3 accept without a draw, because refusing would lose the game too: 29 stones plus
    // the 1 for a refusal make 30. Cases 4 to 7 spend one to four draws, each accepting one test
    // later. In 8 and 9 cunning is 0, all four tests fail and Calculo decides against 7: R R R 5
    // accepts, 7 6 5 4 refuses.
    const CasoCalculo casos[] = {
        {"1",
         kRespuestaOrdago,
         1,
         kChica,
         kBase,
         Piedras(29, 0),
         10,
         {},
         kQuiero,
         "   -> Quiere ordago: se salen"},
        {"2",
         kRespuestaOrdago,
         1,
         kPares,
         kBase,
         Piedras(26, 0),
         10,
         {},
         kQuiero,
         "   -> Quiere ordago: se salen al contar los pares"},
        // r = T - 4, a refusal gives 1 and both opponents hold juego.
        {"3",
         kRespuestaOrdago,
         1,
         kJuego,
         kBase,
         Piedras(26, 0),
         10,
         {},
         kQuiero,
         "   -> Quiere ordago: se salen al contar el juego"},
        {"4",
         kRespuestaOrdago,
         1,
         kGrande,
         Grande("R R R 7"),
         Piedras(0, 26),
         10,
         {0},
         kQuiero,
         "   -> Quiere órdago: cree que gana y lleva buenas cartas."},
        {"5",
         kRespuestaOrdago,
         1,
         kGrande,
         Grande("R R R 7"),
         Piedras(10, 0),
         10,
         {0, 0},
         kQuiero,
         "   -> Quiere órdago: cree que gana y lleva más piedras la pareja contraria"},
        {"6",
         kRespuestaOrdago,
         1,
         kGrande,
         Grande("R R R 7"),
         nullptr,
         10,
         {0, 0, 0},
         kQuiero,
         "   -> Quiere órdago: cree que gana y tienen menos piedras la pareja contraria"},
        {"7",
         kRespuestaOrdago,
         1,
         kGrande,
         Grande("R R C S"),
         Piedras(0, 29),
         10,
         {0, 0, 0, 0},
         kQuiero,
         "   -> Quiero ordago: puede ganar y astucia>30*rnd"},
        {"8",
         kRespuestaOrdago,
         1,
         kGrande,
         Grande("7 6 5 4"),
         nullptr,
         0,
         {0, 0, 0, 0},
         kNoQuiero,
         "   -> No se quiere: Calculo<7"},
        {"9",
         kRespuestaOrdago,
         1,
         kGrande,
         Grande("R R R 5"),
         nullptr,
         0,
         {0, 0, 0, 0},
         kQuiero,
         "   -> Quiero: Calculo>=7"},
    };
    for (const CasoCalculo& c : casos)
        Comprueba(c);
}

// Unlike AsientosMaquina, which throws for seat 0, the routine logs the error and goes on as seat
// 1; that is why the hand and the traits are prepared for seat 1.
TEST(CalculosMaquina, EscribeSuCalculoYUnAsientoFueraDeRangoJuegaComoElUno)
{
    MesaJugadores m;
    m.Manos(Grande("R R R 7"));
    m.Rasgos(1, 0, 0, 0, 5);
    m.juego.jugadores.MostrarInfoJugador = true;
    // Cunning is 0, so these four draws decide nothing and the Calculo of 10 accepts, being at
    // least 7.
    m.Sorteos({0, 0, 0, 0});
    EXPECT_EQ(CalculosMaquina(m.juego, 0, kGrande, kRespuestaOrdago), kQuiero);
    ASSERT_EQ(m.historial.size(), 3u);
    EXPECT_EQ(m.historial[0], "*** ERROR ***  CalculosMaquina jug=0 fuera de rango");
    EXPECT_EQ(m.historial[1], "Jug1: Farol=1 CalculaEnvite=10");
    // The table is told the same figures, already under seat 1 and not the 0 passed in.
    EXPECT_EQ(m.plataforma.Traza().LlamadasMesa().back(), "InfoJugador 1 Calculo=10  Farol=1");
}
