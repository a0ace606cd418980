/*
 * Checks the signals: what a hand merits, how a computer player declares and passes, and what the
 * human can pass or catch. CalculaSena works out a seat's signal and declaration from its cards; a
 * turn then may leave a signal in SenaPasada and, if an opponent notices, in SenaVista. The
 * computer's choices hang on draws compared with the seat's traits, so the tests script them in
 * the order they are taken, and a draw left over means a step was skipped.
 */
#include <gtest/gtest.h>

#include "MesaJugadores.h"
#include "players/Senas.h"

TEST(CalculaSena, SenaMerecidaYDeclaracion)
{
    struct Caso {
        std::string_view mano;
        std::string nombre;
        int declaracion;
    };
    // Kings, knights and jacks count ten: R R R 4 makes 34 and so has pares and juego, while 1 1 1
    // 4 makes 7 and has pares only. The signal and the declaration are separate results, and
    // either may be empty without the other.
    const Caso casos[] = {
        {"R R R 1", "solomillo", kDeclaraParesYJuego},  // not "31" nor "3 reyes"
        {"R C S 1", "31", kDeclaraJuego},
        {"R R R R", "duples", kDeclaraParesYJuego},
        {"R R R 4", "3 reyes", kDeclaraParesYJuego},
        {"1 1 1 4", "3 pitos", kDeclaraPares},
        {"R R 4 5", "2 reyes", kDeclaraPares},
        {"1 1 4 5", "2 pitos", kDeclaraPares},
        {"4 5 6 7", "ciego", kSinSena},
        {"5 5 4 R", "", kDeclaraPares},  // a par of fives merits nothing
        {"R C S 4", "", kDeclaraJuego},  // 34: juego, no signal
    };
    for (const Caso& c : casos) {
        MesaJugadores m;
        m.Manos({c.mano, "2 2 3 3", "2 2 3 3", "6 6 S C"});
        // Working out a new hand's signal must clear the one passed before, or an old signal would
        // count for the new cards.
        m.juego.senas.SenaPasada[0] = kSena31;  // forgotten
        EXPECT_EQ(CalculaSena(m.juego, 0), c.nombre) << c.mano;
        EXPECT_EQ(m.juego.senas.Declaracion[0], c.declaracion) << c.mano;
        EXPECT_EQ(m.juego.senas.SenaPasada[0], 0);
    }
    // The hand is worth 31, so only the mus corrido can explain the empty signal.
    MesaJugadores corrido;
    corrido.Manos({"R C S 1", "C C S S", "6 6 7 7", "6 6 7 7"});
    corrido.juego.mus.MusCorrido = true;
    EXPECT_EQ(CalculaSena(corrido.juego, 0), "");
    EXPECT_EQ(corrido.juego.senas.SenaMerecida[0], 0);
    // Seat 4 does not exist: the answer is empty too, but this one is reported in the event log.
    EXPECT_EQ(CalculaSena(corrido.juego, 4), "");
    ASSERT_FALSE(corrido.Eventos().empty());
    EXPECT_NE(corrido.Eventos().back().find("CS "), std::string::npos);
}

TEST(TurnoDeSenas, DeclaraPasaYElContrarioLaCaza)
{
    MesaJugadores m;
    // Seat 1's pair of kings gives it both something to declare and a signal to pass.
    m.Manos({"4 5 6 7", "R R 4 5", "4 5 6 7", "C C S S"});  // seat 1 is Segundo
    // A draw must be below the skill: 10 lets seat 1 declare and pass on 0, and lets seat 2, an
    // opponent, catch on 9.
    m.Rasgos(1, 0, 10, 0, 0);
    m.Rasgos(2, 0, 10, 0, 0);
    m.Sorteos({0, 0, 9});  // declares, passes, caught (9 < 10)
    TurnoDeSenas(m.juego, 1);
    EXPECT_EQ(m.historial,
              (std::vector<std::string>{"Jug1 dice: Tengo pares", "Jug1 pasada seña: 2 reyes",
                                        "Jug1 seña de 2 reyes vista por Jug2"}));
    EXPECT_EQ(m.juego.senas.SenaPasada[1], kSena2Reyes);
    EXPECT_EQ(m.juego.senas.SenaVista[1], kSena2Reyes);
    EXPECT_TRUE(m.juego.senas.SenaHecha[1]);
    // The declaration is spoken by seat 1; the other two lines come from seat 2, the one who
    // catches the signal.
    EXPECT_EQ(m.Llamadas("Habla"),
              (std::vector<std::string>{"Habla 1 51 0", "Habla 2 23 1", "Habla 2 6 1"}));
    EXPECT_EQ(m.SorteosPendientes(), 0u);
}

TEST(TurnoDeSenas, ObservadorDesignadoYFarolDeCiego)
{
    struct Caso {
        int jugador;
        // Draws in order: pass the signal, choose who watches (seat 2 only), catch it. Seat 3
        // takes no draw to choose, and seat 2 watches it.
        std::deque<int> sorteos;
        int observador;  // -1: not caught
    };
    // Seat 2 (Tercero: no declaration) is watched by seat 3 on a draw below 6,
    // else by seat 1; a catch needs Aleatorio(20) below the observer's skill.
    const Caso casos[] = {
        {2, {0, 5, 9}, 3},
        {2, {0, 6, 9}, 1},
        {2, {0, 5, 10}, -1},
        {3, {0, 9}, 2},
    };
    for (const Caso& c : casos) {
        MesaJugadores m;
        // Seats 2 and 3 both hold two kings, so the expected text is the same whichever of them
        // signals.
        m.Manos({"4 5 6 7", "4 5 6 7", "R R 4 5", "R R 6 7"});
        for (int s = 1; s <= 3; ++s)
            m.Rasgos(s, 0, 10, 0, 0);
        m.juego.azar.sorteosGuionados = c.sorteos;
        TurnoDeSenas(m.juego, c.jugador);
        EXPECT_EQ(m.SorteosPendientes(), 0u);
        const std::string vista =
            "Jug" + std::to_string(c.jugador) + " seña de 2 reyes vista por Jug";
        if (c.observador < 0) {
            // With a draw of 10 against a skill of 10 the catch fails, so the passing line stays
            // the last one and nothing is marked as seen.
            EXPECT_NE(m.Ultima().find("pasada seña"), std::string::npos);
            EXPECT_EQ(m.juego.senas.SenaVista[c.jugador], 0);
        } else {
            EXPECT_EQ(m.Ultima(), vista + std::to_string(c.observador));
        }
    }
    // With no skill to declare, a bluffer says "Voy ciego" on any hand.
    MesaJugadores m;
    m.Manos({"R C S 1", "R R R 1", "4 5 6 7", "4 5 6 7"});
    m.Rasgos(1, 0, 0, 5, 0);
    // The first 0 is not below skill 0, so there is no true declaration; 4 is below the bluff
    // trait of 5, so the false one is said; the last 0 again fails against skill 0 and no signal
    // is passed.
    m.Sorteos({0, 4, 0});
    TurnoDeSenas(m.juego, 1);
    EXPECT_EQ(m.historial, std::vector<std::string>{"Jug1 dice: Voy ciego (es farol)"});
    // A spoken bluff is heard by the table, so it is recorded as seen although the hand holds 31.
    EXPECT_EQ(m.juego.senas.SenaVista[1], kSenaCiego);
    EXPECT_EQ(m.juego.senas.SenaPasada[1], 0);  // 0 < 0 fails: skill 0 never signals
    // During the mus corrido nothing happens and no draw is taken.
    MesaJugadores corrido;
    corrido.Manos({"R C S 1", "R R R 1", "4 5 6 7", "4 5 6 7"});
    corrido.juego.mus.MusCorrido = true;
    // Every trait is at its highest, so nothing but the mus corrido can keep the seat quiet.
    corrido.Rasgos(1, 10, 10, 10, 10);
    corrido.Sorteos({0});
    TurnoDeSenas(corrido.juego, 1);
    EXPECT_TRUE(corrido.historial.empty());
    EXPECT_EQ(corrido.SorteosPendientes(), 1u);
}

TEST(SenaDelHumano, ElCompaneroSoloLaVeSiMiraYElContrarioLaCaza)
{
    MesaJugadores m;
    m.Manos({"R R 4 5", "4 5 6 7", "C C S S", "6 6 7 7"});
    // Works out seat 0's signal and declaration, which the human's actions below send.
    CalculaSena(m.juego, 0);
    // No one is looking yet: the call returns false and nothing is stored as passed.
    EXPECT_FALSE(SenaDelHumano(m.juego, AccionSenaHumano::Pasar));
    EXPECT_EQ(m.Ultima(), "Jug0: El compañero no vió la seña");
    EXPECT_EQ(m.Llamadas("Mensaje").back(), "Mensaje Su compañero NO vió seña de 2 reyes");
    EXPECT_EQ(m.juego.senas.SenaPasada[0], 0);

    // Seat 2 looking lets the partner receive the signal; seat 1 looking lets an opponent see the
    // same one.
    m.juego.senas.Mirando[2] = true;
    m.juego.senas.Mirando[1] = true;
    EXPECT_TRUE(SenaDelHumano(m.juego, AccionSenaHumano::Pasar));
    EXPECT_EQ(m.juego.senas.SenaPasada[0], kSena2Reyes);
    EXPECT_EQ(m.juego.senas.SenaVista[0], kSena2Reyes);
    EXPECT_EQ(m.historial[m.historial.size() - 2], "Jug0: pasada seña de2 reyes");
    EXPECT_EQ(m.Ultima(), "Jug0: le han visto seña de 2 reyes");
    EXPECT_EQ(m.Llamadas("Informacion").back(),
              "Informacion Pasada seña de 2 reyes a su compañero");
    EXPECT_EQ(m.Llamadas("Habla"), (std::vector<std::string>{"Habla 1 23 1", "Habla 1 6 0"}));

    // A declaration is said aloud, so it needs no one looking, and it replaces what was last seen
    // from seat 0; the next one replaces it in turn, even though the hand is not blind.
    EXPECT_TRUE(SenaDelHumano(m.juego, AccionSenaHumano::Declarar));
    EXPECT_EQ(m.Ultima(), "Jug0: dice tengo pares");
    EXPECT_EQ(m.juego.senas.SenaVista[0], kDeclaraPares);
    EXPECT_TRUE(SenaDelHumano(m.juego, AccionSenaHumano::VoyCiego));
    EXPECT_EQ(m.Ultima(), "Jug0: dice voy ciego");
    EXPECT_EQ(m.juego.senas.SenaVista[0], kSenaCiego);
}

TEST(SenaVistaPorHumano, SoloCuentaLaSenaPasadaDeVerdad)
{
    struct Caso {
        // Position clicked in the panel's list of signals, which is not the signal's own code.
        int indice;
        std::string informacion;
        int vista;
    };
    const Caso casos[] = {
        {4, "Muy bien", kSena3Reyes},     // "Medias de Reyes"
        {6, "No es seña de 2 reyes", 0},  // "2 Reyes"
        {0, "No es seña de 31", 0},
    };
    for (const Caso& c : casos) {
        MesaJugadores m;
        m.juego.senas.SenaPasada[1] = kSena3Reyes;
        // SenaVistaPorHumano waits for the click, so the click must be scheduled before the call
        // and arrive while it is waiting.
        const int temporizador =
            m.plataforma.sistema.CreaTemporizador(300, [&] { OpSenaClick(m.juego, c.indice); });
        SenaVistaPorHumano(m.juego, 1);
        // The timer is stopped by hand once the wait is over, so that it can't click again.
        m.plataforma.sistema.ParaTemporizador(temporizador);
        EXPECT_EQ(m.Llamadas("Informacion").back(), "Informacion " + c.informacion);
        EXPECT_EQ(m.juego.senas.SenaVista[1], c.vista);
        // The panel is opened once and closed once, whether the guess was right or wrong.
        EXPECT_EQ(m.Llamadas("PanelSenas"),
                  (std::vector<std::string>{"PanelSenas 1", "PanelSenas 0"}));
        if (c.vista) {
            EXPECT_EQ(m.Ultima(), "Jug0: VistaSeña de 3 Reyes a Jug1");
        }
    }
    MesaJugadores m;
    // Seat 2 has passed nothing, so the call reports an error and returns without opening the
    // panel; no click is needed to end it.
    SenaVistaPorHumano(m.juego, 2);
    ASSERT_FALSE(m.Eventos().empty());
    EXPECT_NE(m.Eventos().back().find("BSVP"), std::string::npos);
    EXPECT_TRUE(m.Llamadas("PanelSenas").empty());
}
