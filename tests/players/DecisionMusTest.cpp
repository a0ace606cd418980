/*
 * Checks how a machine player chooses between mus and cutting, and which cards it throws away. The
 * decision runs through 26 rules in order; the first that fires gives both the answer and the line
 * written to the log. Some rules take a random draw when reached, so the tests script the draws
 * that lead to the rule they want, call DecideMusMaquina for seat 1 and compare the result and the
 * last log line. Hands, traits and signals must be in place before that call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "MesaJugadores.h"
#include "players/DecisionMus.h"
#include "players/Senas.h"
#include "rules/Tanteo.h"

namespace {

// The rules whose condition takes a draw when reached, with the draw's range.
const std::map<int, int> kSorteoDeRegla = {{1, 10},  {6, 10},  {11, 10}, {15, 10}, {16, 6},
                                           {17, 10}, {18, 10}, {19, 4},  {20, 10}, {21, 7},
                                           {22, 10}, {23, 10}, {24, 5}};

// Draws that let every earlier rule pass and, for a rule with a draw, fire it
// (GanasDeMus 2: any top draw of 4 or more exceeds it, and 2/10, 2/5 and 2/6
// are below it).
std::deque<int> SorteosHasta(int regla, bool dispara)
{
    // The map is walked in ascending rule number, the order in which the decision takes its draws.
    // For rule 16 with dispara true the queue is 0, 0, 0, 0, 5: zeros for rules 1, 6, 11 and 15,
    // then 6 - 1. A rule outside the map ignores dispara, so 25 and 26 both give thirteen zeros.
    std::deque<int> sorteos;
    for (const auto& [r, n] : kSorteoDeRegla) {
        if (r < regla) sorteos.push_back(0);
        if (r == regla) sorteos.push_back(dispara ? n - 1 : 0);
    }
    return sorteos;
}

// One row of the rule table: a position in which rule regla fires, the answer expected (mus) and
// the log text that follows the player's name.
struct CasoMus {
    int regla;
    std::string_view mano;  // seat 1's hand
    int elMano;             // the mano seat
    std::function<void(Juego&)> prepara;
    bool mus;
    std::string texto;
};

}  // namespace

// Seat 1 (partner 3) decides; each rule is reached after every earlier one
// has passed, with exactly one draw per rule that has one.
TEST(DecideMus, CadaReglaSeAlcanzaEnSuOrdenConSusSorteos)
{
    const auto pasada = [](int sena) { return [=](Juego& j) { j.senas.SenaPasada[3] = sena; }; };
    const auto vistaMia = [](int sena) { return [=](Juego& j) { j.senas.SenaVista[1] = sena; }; };
    const auto vistaCompa = [](int sena) { return [=](Juego& j) { j.senas.SenaVista[3] = sena; }; };
    const auto nada = [](Juego&) {};
    const std::string_view neutra = "1 4 5 6";
    // Each row must leave the lower-numbered rules unmet, since the first that fires ends the
    // decision. Hence the hand 1 4 5 6, without pares or juego, for the signal rules, and the
    // changes of mano: rules 15 and 16 share the hand R C S 1 and differ in whether seat 1 is
    // mano.
    const CasoMus casos[] = {
        {1, neutra, 0, pasada(2), false, " = No mus: El compañero ha pasado seña de 3 reyes"},
        {2, neutra, 0, pasada(8), false, " = No mus: El compañero ha pasado seña de solomillo"},
        {3, neutra, 0, pasada(3), false, " = No mus: El compañero ha pasado seña de duples"},
        {4, neutra, 0, pasada(6), false, " = No mus: El compañero ha pasado seña de 3 pitos"},
        {5, neutra, 0, pasada(7), false, " = No mus: El compañero ha pasado seña de 31"},
        {6, neutra, 0, vistaMia(2), false, " = No mus: Me han visto seña de 3 reyes"},
        {7, neutra, 0, vistaMia(8), false, " = No mus: Me han visto seña de solomillo"},
        {8, neutra, 0, vistaMia(3), false, " = No mus: Me han visto seña de duples"},
        {9, neutra, 1, vistaMia(7), false, " = No mus: Me han visto seña de 31"},
        {10, neutra, 0, vistaMia(9), true, " = Mus: Me han visto seña de ciego"},
        {11, neutra, 0, vistaCompa(2), false, " = No mus: Seña vista al compañero de 3 reyes"},
        {12, neutra, 0, vistaCompa(8), false, " = No mus: Seña vista al compañero de solomillo"},
        {13, neutra, 0, vistaCompa(3), false, " = No mus: Seña vista al compañero de duples"},
        {14, neutra, 3, vistaCompa(7), false,
         " = No mus: Seña vista al compañero de 31 siendo mano"},
        {15, "R C S 1", 1, nada, false, " = No mus: Tengo 31 y mano"},
        {16, "R C S 1", 0, nada, false, " = No mus: Tengo 31 y no soy mano"},
        {17, "7 7 7 R", 0, nada, false, " = No mus: Tengo 31 real y no soy mano"},
        {18, "R C 7 5", 1, nada, false, " = No mus: Tengo 32 y mano"},
        {19, "R C 7 5", 0, nada, false, " = No mus: Tengo 32 y no soy mano"},
        {20, "R R C C", 0, nada, false, " = No mus: Duples grandes"},
        {21, "4 4 5 5", 0, nada, false, " = No mus: Duples pequeños"},
        {22, "4 4 4 5", 0, nada, false, " = No mus: Medias"},
        {23, "4 4 5 6", 0,
         [](Juego& j) {
             // Replaces the bluff trait of 0 that Rasgos set, so prepara has to run after Rasgos.
             // The trait of 10 adds its half, 5, to the 2 that a score of 16 against 0 gives.
             j.jugadores.rasgos[1].TendenciaFarol = 10;  // Farol 1 + 1 + 5 = 7
             j.tanteo.Piedras = {16, 0};
         },
         false, " = No mus: Faroles>=7 y con pares"},
        {24, "R R C S", 0, nada, false, " = No mus: Grande y pocos descartes"},
        {25, "4 4 5 6", 0,
         [](Juego& j) {
             j.tanteo.AlertaTanteo = {kAlertaCerca, kAlertaMedia};
         },
         false, " = No mus: Se salen los otros y tengo pares."},
        {26, neutra, 0, nada, true, " = Mus: no puedo cortar"},
    };
    std::set<int> vistas;
    for (const CasoMus& c : casos) {
        SCOPED_TRACE("regla " + std::to_string(c.regla));
        MesaJugadores m;
        m.Manos({"C C S S", c.mano, "6 6 1 1", "6 1 S 2"}, c.elMano);
        m.Rasgos(1, 5, 5, 0, 2);
        c.prepara(m.juego);
        // Only the draws up to this rule are scripted; finding none left afterwards shows that no
        // earlier drawing rule skipped its turn.
        m.juego.azar.sorteosGuionados = SorteosHasta(c.regla, true);
        EXPECT_EQ(DecideMusMaquina(m.juego, 1), c.mus);
        EXPECT_EQ(m.Ultima(), "Jug1" + c.texto);
        EXPECT_EQ(m.SorteosPendientes(), 0u);
        EXPECT_TRUE(m.Eventos().empty());
        vistas.insert(c.regla);
        // A rule with a draw that does not exceed the trait lets the next rules decide.
        if (kSorteoDeRegla.count(c.regla) && c.regla != 26) {
            MesaJugadores otra;
            otra.Manos({"C C S S", c.mano, "6 6 1 1", "6 1 S 2"}, c.elMano);
            otra.Rasgos(1, 5, 5, 0, 2);
            c.prepara(otra.juego);
            // The position is the same, but the rule's own draw is now 0. Zeros up to rule 24, the
            // last that draws, keep the queue supplied whichever rule decides. Some may go unused,
            // so the pending count is not checked here.
            otra.juego.azar.sorteosGuionados = SorteosHasta(c.regla, false);
            for (int r = c.regla + 1; r <= 24; ++r)
                if (kSorteoDeRegla.count(r)) otra.juego.azar.sorteosGuionados.push_back(0);
            DecideMusMaquina(otra.juego, 1);
            EXPECT_NE(otra.Ultima(), "Jug1" + c.texto);
        }
    }
    // The set holds each rule number once, so a missing or repeated number among the 26 rows would
    // show up here.
    EXPECT_EQ(vistas.size(), 26u);
}

TEST(DecideMus, LasSenasDelCompaneroMandanSobreLaManoYLaTresPitosVistaNoCorta)
{
    // Partner passed duples: cut whatever the hand and a trait of 10.
    MesaJugadores m;
    m.Manos({"C C S S", "R C S 1", "6 6 1 1", "6 1 S 2"}, 1);
    m.Rasgos(1, 5, 5, 0, 10);
    m.juego.senas.SenaPasada[3] = kSenaDuples;
    // One draw is enough: rule 1 is the only drawing rule before rule 3, and 9 does not exceed the
    // trait of 10.
    m.Sorteos({9});
    EXPECT_FALSE(DecideMusMaquina(m.juego, 1));
    EXPECT_EQ(m.Ultima(), "Jug1 = No mus: El compañero ha pasado seña de duples");

    // "3 pitos" already seen by the opponents: rule 4 does not fire.
    MesaJugadores n;
    n.Manos({"C C S S", "1 4 5 6", "6 6 1 1", "6 1 S 2"});
    n.Rasgos(1, 5, 5, 0, 2);
    n.juego.senas.SenaPasada[3] = kSena3Pitos;
    n.juego.senas.SenaVista[3] = kSena3Pitos;
    n.juego.azar.sorteosGuionados = SorteosHasta(26, true);
    EXPECT_TRUE(DecideMusMaquina(n.juego, 1));
    EXPECT_EQ(n.Ultima(), "Jug1 = Mus: no puedo cortar");
}

TEST(DecideMus, GrandeYPocosDescartesSoloHastaTresCambios)
{
    // After 0, 1 or 2 exchanges the top draw fires rule 24 and the player cuts; after 3 the same
    // hand and draws fall through to mus.
    for (int muses = 0; muses <= 3; ++muses) {
        MesaJugadores m;
        m.Manos({"C C S S", "R R C S", "6 6 1 1", "6 1 S 2"});
        m.Rasgos(1, 5, 5, 0, 2);
        m.juego.mus.MusesEnMano = static_cast<std::int16_t>(muses);
        m.juego.azar.sorteosGuionados = SorteosHasta(24, true);
        EXPECT_EQ(DecideMusMaquina(m.juego, 1), muses == 3) << muses;
    }
}

TEST(DescarteMaquina, GuardaReyesYCaballosYSotasJuntoAUnParModesto)
{
    // tira has one flag per card, in the order of mano, true for a card to throw. In the first row
    // the draw of 2 picks the card at index 2.
    struct Caso {
        std::string_view mano;
        bool reyes4;
        std::array<bool, 4> tira;
        std::deque<int> sorteos;
    };
    const Caso casos[] = {
        {"R R C C", false, {false, false, true, false}, {2}},  // keeps all: one at random
        {"S S 4 5", false, {false, false, true, true}, {}},    // sotas beside a low pair
        {"1 4 5 7", false, {true, true, true, true}, {}},
        {"R 3 S 4", false, {false, false, true, true}, {}},  // a Tres is a king: grande too big
        {"R 3 C 2", true, {false, true, false, true}, {}},   // with 4 kings a Tres is a Tres
        {"S 4 5 6", false, {true, true, true, true}, {}},    // a lone sota goes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mano));
        MesaJugadores m;
        m.juego.opciones.ReyesPitos4 = c.reyes4;
        m.Manos({"1 1 1 6", c.mano, "7 6 5 4", "7 6 5 4"});
        m.juego.azar.sorteosGuionados = c.sorteos;
        EXPECT_EQ(DescarteElegido(m.juego, 1), c.tira);
        EXPECT_EQ(m.SorteosPendientes(), 0u);
    }
}
