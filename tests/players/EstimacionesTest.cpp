/*
 * Tests the figures a machine player reasons with: how strong it judges its hand in a lance, how
 * far it will bluff, whether it can count on winning a lance and how many stones each pair can
 * expect. CalculaEnvite is the centre: it stores an estimate in EstimacionLance, returns a coarse
 * reading, from -1 to 10 in the cases here, and also fills PiedrasPrevistas. Hands, traits,
 * signals and score are set first, because the calls work from what the table holds at that
 * moment.
 */
#include <gtest/gtest.h>

#include "MesaJugadores.h"
#include "players/Estimaciones.h"
#include "players/Senas.h"
#include "rules/Lances.h"

namespace {

// Calculo of seat 1 for a lance, the other seats holding low cards.
int Calculo(std::string_view mano, int lance, bool reyes4 = false, double astucia = 0)
{
    MesaJugadores m;
    m.juego.opciones.ReyesPitos4 = reyes4;
    m.Manos({"5 6 6 7", mano, "5 6 7 S", "6 7 C 4"});
    m.Rasgos(1, astucia, 0, 0, 0);
    return CalculaEnvite(m.juego, 1, lance);
}

}  // namespace

TEST(CalculaEnvite, UmbralesDeGrandeYChica)
{
    struct Caso {
        std::string_view mano;
        int lance;
        bool reyes4;
        int calculo;
    };
    // With ReyesPitos4 set, the same kings read higher: R R 4 5 goes from 3 to 6 and R R R 4 from
    // 8 to 10.
    const Caso casos[] = {
        {"R R R 7", kGrande, false, 10}, {"R R R 5", kGrande, false, 9},
        {"R R R 4", kGrande, false, 8},  {"R R C 1", kGrande, false, 5},
        {"R R S 1", kGrande, false, 4},  {"R R 4 5", kGrande, false, 3},
        {"R S 4 5", kGrande, false, 1},  {"R 7 4 5", kGrande, false, -1},
        {"R R R 4", kGrande, true, 10},  {"R R 7 4", kGrande, true, 8},
        {"R R 4 5", kGrande, true, 6},   {"R C 4 5", kGrande, true, 3},
        {"R S 4 5", kGrande, true, 1},   {"C C 4 5", kGrande, true, -1},
        {"1 1 1 4", kChica, false, 10},  {"1 1 1 5", kChica, false, 9},
        {"1 1 1 S", kChica, false, 8},   {"1 1 4 R", kChica, false, 6},
        {"1 1 5 R", kChica, false, 5},   {"1 1 S R", kChica, false, 3},
        {"1 4 R R", kChica, false, 1},   {"4 5 R R", kChica, false, -1},
        {"1 1 S C", kChica, true, 8},    {"1 3 R C", kChica, true, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Calculo(c.mano, c.lance, c.reyes4), c.calculo)
            << c.mano << " lance " << c.lance << (c.reyes4 ? " 4 reyes" : " 8 reyes");
}

TEST(CalculaEnvite, LaAstuciaAcercaALaVerdadYLosMusesRestan)
{
    // A winning two kings and a sota (38775000) with Astucia 10 gains 7750000: 5.
    EXPECT_EQ(Calculo("R R S 1", kGrande, false, 10), 5);
    // The same grande that loses to a better one drops below two kings and a sota.
    MesaJugadores m;
    // After two equal kings seat 0's caballo beats seat 1's sota, so the truth that Astucia pulls
    // towards is now a loss: 38775010 - 7750000 = 31025010, which reads 1 instead of 4.
    m.Manos({"R R C 5", "R R S 1", "5 6 7 S", "6 7 C 4"});
    m.Rasgos(1, 10, 0, 0, 0);
    EXPECT_EQ(CalculaEnvite(m.juego, 1, kGrande), 1);
    EXPECT_EQ(m.juego.estimaciones.EstimacionLance[1][kGrande], 38775010 - 7750000);
    m.Rasgos(1, 0, 0, 0, 0);
    // One exchange costs 775000 and leaves 38000010, so the reading drops from 4 to 3. Astucia is
    // back to 0, so seat 0's better hand no longer weighs in.
    m.juego.mus.MusesEnMano = 1;
    EXPECT_EQ(CalculaEnvite(m.juego, 1, kGrande), 3);  // 38775010 - 775000
}

TEST(CalculaEnvite, Pares)
{
    EXPECT_EQ(Calculo("R R R R", kPares), 10);
    EXPECT_EQ(Calculo("C C S S", kPares), 7);
    EXPECT_EQ(Calculo("R R R 4", kPares), 5);
    EXPECT_EQ(Calculo("C C C 4", kPares), 4);
    EXPECT_EQ(Calculo("S S S 4", kPares), 3);
    EXPECT_EQ(Calculo("R R 4 5", kPares), 1);
    EXPECT_EQ(Calculo("1 4 5 R", kPares), -1);
    // A par whose partner signalled duples and holds better pares takes the
    // partner's value but stays on the par scale.
    MesaJugadores m;
    m.Manos({"5 6 7 1", "4 4 5 6", "5 6 7 1", "C C S S"});
    // C C S S reads 7 when seat 1 holds it; known through the partner's signal, it lifts 4 4 5 6
    // to no more than 2.
    m.juego.senas.SenaPasada[3] = kSenaDuples;
    EXPECT_EQ(CalculaEnvite(m.juego, 1, kPares), 2);
}

TEST(CalculaEnvite, JuegoConSusCasosDe31)
{
    struct Caso {
        const char* nombre;
        std::array<std::string_view, 4> manos;
        int mano;
        int vistaDelMano;
        int calculo;
    };
    // The last three rows hold the same cards and move only the mano. Seat 0 also has 31, a 2
    // counting as an ace, and speaks before seat 1 in all three; seat 1 reads 5 as second or third
    // to speak and 3 as last. In the first row the mano's 31 has been seen and wins the tie, so
    // the reading falls to 0.
    const Caso casos[] = {
        // Seat 1 holds 31 in each case.
        {"segundo tras un 31 visto al mano", {"R C S 1", "R C S 1", "4 5 6 7", "4 5 6 7"}, 0, 7, 0},
        {"el mismo 31 siendo mano", {"R C S 1", "R C S 1", "4 5 6 7", "4 5 6 7"}, 1, 0, 10},
        {"31 real de postre", {"R C S 1", "7 7 7 R", "R C S 1", "4 5 6 4"}, 2, 0, 10},
        {"segundo, el mano sin juego", {"4 5 6 7", "R C S 1", "4 5 6 7", "R C S 1"}, 0, 0, 10},
        {"segundo, el mano con juego", {"R C S 2", "R C S 1", "4 5 6 7", "4 5 6 7"}, 0, 0, 5},
        {"postre, el tercero con juego", {"R C S 2", "R C S 1", "4 5 6 7", "4 5 6 7"}, 2, 0, 3},
        {"tercero, el segundo con juego", {"R C S 2", "R C S 1", "4 5 6 7", "4 5 6 7"}, 3, 0, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MesaJugadores m;
        m.Manos(c.manos, c.mano);
        m.juego.senas.SenaVista[c.mano] = static_cast<std::int16_t>(c.vistaDelMano);
        EXPECT_EQ(CalculaEnvite(m.juego, 1, kJuego), c.calculo);
    }
    // The general scale: 40 (rank 7) reads 3, 37 (rank 5) 1.
    EXPECT_EQ(Calculo("R C S S", kJuego), 3);
    EXPECT_EQ(Calculo("R C 7 S", kJuego, false, 0), 1);
}

TEST(CalculaEnvite, PuntoNuncaPasaDeMenosUno)
{
    MesaJugadores m;
    m.Manos({"4 5 6 7", "R C 6 4", "4 5 6 1", "5 6 1 1"});  // seat 1: 30, the best punto
    m.Rasgos(1, 4, 0, 0, 0);
    EXPECT_EQ(CalculaEnvite(m.juego, 1, kJuego), 10);
    // No seat reaches 31, so kJuego stands for the punto. The stored estimate can fall below the
    // scale, here to -6, while the returned reading stops at -1.
    m.Manos({"R C 5 5", "R C 6 1", "4 5 6 1", "5 6 1 1"});  // seat 0: 30 beats seat 1's 27
    EXPECT_EQ(CalculaEnvite(m.juego, 1, kJuego), -1);
    EXPECT_EQ(m.juego.estimaciones.EstimacionLance[1][kJuego], -6);
}

TEST(CalculaFarol, SumaPorElTanteoYLaMitadDelRasgo)
{
    struct Caso {
        int nuestras, suyas, deje;
        double farol;
        int esperado;
    };
    // Half of the bluff trait is added to what the score gives: 0-0 is worth 1, so a trait of 10
    // makes 6 and a trait of 3 makes 2, the fraction being lost. Where a refusal would bring the
    // other pair to 30, as with 29 + 1 or 22 + 8, the result is 10.
    const Caso casos[] = {
        {0, 29, 1, 0, 10}, {0, 28, 1, 0, 10},  // both: a refusal or the additions reach 10
        {0, 0, 1, 0, 1},   {0, 16, 1, 0, 2},   {0, 19, 1, 0, 5},
        {19, 25, 1, 0, 6}, {24, 27, 1, 0, 3},  {0, 0, 1, 3, 2},
        {0, 0, 1, 10, 6},  {26, 29, 1, 0, 10}, {20, 22, 8, 0, 10},
    };
    for (const Caso& c : casos) {
        MesaJugadores m;
        m.Manos({"4 5 6 7", "4 5 6 7", "4 5 6 7", "4 5 6 7"});
        m.Piedras(c.suyas, c.nuestras);  // seat 1 is pair 1
        m.juego.apuestas.PiedrasDeje = static_cast<std::int16_t>(c.deje);
        m.Rasgos(1, 0, 0, c.farol, 0);
        EXPECT_EQ(CalculaFarol(m.juego, 1), c.esperado)
            << c.nuestras << "-" << c.suyas << " deje " << c.deje << " farol " << c.farol;
    }
}

TEST(PuedeGanar, SoloConLaSenaQueCubreElLance)
{
    MesaJugadores m;
    m.Manos({"4 5 6 7", "C 5 6 7", "4 5 6 7", "R R C 1"});
    EXPECT_FALSE(PuedeGanar(m.juego, 0, kGrande));
    // Seat 3 holds the best grande and needs no signal; its partner, seat 1, can count on that
    // hand only through one.
    EXPECT_TRUE(PuedeGanar(m.juego, 3, kGrande));
    EXPECT_FALSE(PuedeGanar(m.juego, 1, kGrande));  // no signal
    m.juego.senas.SenaPasada[3] = kSena2Reyes;      // covers nothing
    EXPECT_FALSE(PuedeGanar(m.juego, 1, kGrande));
    EXPECT_FALSE(PuedeGanar(m.juego, 1, kPares));
    // The signal is taken at its word: seat 3 holds two kings, not three, and it still counts.
    m.juego.senas.SenaPasada[3] = kSena3Reyes;  // covers grande and pares
    EXPECT_TRUE(PuedeGanar(m.juego, 1, kGrande));
    EXPECT_TRUE(PuedeGanar(m.juego, 1, kPares));
    EXPECT_FALSE(PuedeGanar(m.juego, 1, kChica));
    m.juego.senas.SenaPasada[3] = kSenaDuples;  // covers pares only
    EXPECT_FALSE(PuedeGanar(m.juego, 1, kGrande));
    EXPECT_TRUE(PuedeGanar(m.juego, 1, kPares));
}

TEST(CalculaPiedrasPrevistas, SumaLancesYBonos)
{
    MesaJugadores m;
    // Seat 1: 31 and a par, the best grande and juego; seat 0 the best chica.
    m.Manos({"1 1 4 5", "R R C 1", "4 5 6 7", "4 5 6 7"});
    auto& a = m.juego.apuestas;
    a.EstadoLance = {kLanceQuerido, kLanceEnPaso, kLanceEnPaso, kLanceAbierto};
    a.EnviteLance[kGrande] = 5;
    m.juego.senas.SenaPasada[3] = kSenaDuples;  // own pares bonus 3 + 1
    m.juego.senas.SenaVista[0] = kDeclaraPares;
    // Called for its side effect of filling PiedrasPrevistas, so the returned reading is ignored.
    CalculaEnvite(m.juego, 1, kGrande);
    // Own: grande 5, pares 4, juego 3 + 1. Other: chica 1, juego 1.
    EXPECT_EQ(m.juego.estimaciones.PiedrasPrevistas[1], 13);
    EXPECT_EQ(m.juego.estimaciones.PiedrasPrevistas[0], 2);
}
