/*
 * Checks the players that stand in for the person, from single gestures up to whole matches. An
 * option index becomes a key or a click through GestoPara, a script or a card-reading policy picks
 * the index, and the table takes the gesture as it would a person's. The early tests call the
 * policies directly on prepared hands. The last two seat them at a MesaDeJuego, run BucleDePartida
 * to the end of the match and judge it by its history lines and by checks hooked to the end of
 * each hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ComunHumano.h"
#include "players/Personajes.h"
#include "rules/Invariantes.h"
#include "rules/Lances.h"
#include "rules/Partida.h"
#include "shell/MesaDeJuego.h"

namespace {

using Lista = std::vector<std::string>;

// A key is used when it reaches the wanted option, otherwise a click carrying the option's index.
// "Meto 3" is the first with an m and takes that key, so "Meto 5" and "Meto 15" need clicks 3 and
// 5. "Paso" answers to the space bar.
TEST(GestoPara, TeclaSiLlegaYClicSiNo)
{
    const Lista apertura = {"Paso", "Envido", "Meto 3", "Meto 5", "Meto 10", "Meto 15", "Ordago"};
    struct Caso {
        int indice;
        GestoHumano::Tipo tipo;
        int valor;
    };
    for (const Caso c : {Caso{0, GestoHumano::Tecla, ' '}, Caso{1, GestoHumano::Tecla, 'e'},
                         Caso{2, GestoHumano::Tecla, 'm'}, Caso{3, GestoHumano::Clic, 3},
                         Caso{5, GestoHumano::Clic, 5}, Caso{6, GestoHumano::Tecla, 'o'}}) {
        const GestoHumano g = GestoPara(apertura, c.indice);
        EXPECT_EQ(g.tipo, c.tipo) << c.indice;
        EXPECT_EQ(g.valor, c.valor) << c.indice;
    }
    // An option that begins with a digit has that digit as its key.
    EXPECT_EQ(GestoPara({"No quiero", "Quiero", "2 más"}, 2).valor, '2');
}

// A script that runs out, names an option not shown or a key that chooses
// nothing ends the run with a message saying what the panel offered.
TEST(PoliticaGuion, FallaAlto)
{
    struct Caso {
        std::deque<std::string> guion;
        std::string mensaje;
    };
    // The scripts are, in order, empty, naming an absent option, pressing a useless key, and
    // discarding the same card twice.
    const std::vector<Caso> casos = {
        {{}, "se ha acabado; el panel ofrece \"Paso\""},
        {{"Quiero"}, "\"Quiero\" no está entre \"Paso\""},
        {{"tecla z"}, "la tecla \"z\" no elige nada"},
        {{"tira 1 1"}, "se esperaba un descarte"},
    };
    for (const Caso& c : casos) {
        PoliticaGuion p(c.guion);
        // The size is tested first because the empty script has no front line to look at. Both
        // branches are cast to void so that the conditional has a single type and the unused
        // results raise no warning.
        EXPECT_THROW(c.guion.size() == 1 && c.guion[0].starts_with("tira")
                         ? (void)p.Descarta(0)
                         : (void)p.Responde(Lista{"Paso", "Envido"}, 1, 0),
                     ProgramaTerminado);
        // The policy outlives the exception, so the reason can still be read from it.
        EXPECT_NE(p.Fallo().find(c.mensaje), std::string::npos) << p.Fallo();
    }
    // Comment lines, blank lines, carriage returns and leading spaces must all disappear, leaving
    // only the steps.
    const auto lineas = PoliticaGuion::LeeGuion("# seat 0\r\nMus\r\n\r\n  espera 500\r\ntira 0\n");
    EXPECT_EQ(lineas, (std::deque<std::string>{"Mus", "espera 500", "tira 0"}));
}

// The sensible player reads the cards of the person's seat, wherever it sits:
// what it keeps, when it cuts the mus, how it opens and answers.
TEST(PoliticaJugador, RazonaConSusCartas)
{
    // `tira` holds the positions of the cards to throw, counted from 0. The last three are the
    // strengths expected in each lance.
    struct Caso {
        std::string mano;
        bool corta;
        std::vector<int> tira;
        int grande, chica, pares;
    };
    // In these hands the grande strength equals the number of kings and the chica strength the
    // number of aces. Pares goes from 0 for nothing through 1 for a pair and 2 for medias to 3 for
    // duples. Even a hand worth keeping whole must give up one card, since a discard cannot be
    // empty.
    const std::vector<Caso> casos = {
        {"R R R 1", true, {3}, 3, 1, 2},  // medias of kings: cut; keeps the kings
        {"4 5 6 7", false, {0, 1, 2, 3}, 0, 0, 0},
        {"1 1 5 C", false, {2}, 0, 2, 1},  // keeps the aces' pair and the horse
        {"R C S 4", false, {2, 3}, 1, 0, 0},
        {"R R C C", true, {2}, 2, 0, 3},  // duples: all kept, so the lowest card goes
    };
    for (int humano = 0; humano < 4; ++humano)
        for (const Caso& c : casos) {
            SCOPED_TRACE("persona en el asiento " + std::to_string(humano));
            MesaHumana m({});
            std::array<std::string_view, 4> manos = {"2 3 4 5", "6 7 S 5", "6 7 S 4", "2 3 4 6"};
            manos[static_cast<std::size_t>(humano)] = c.mano;
            if (humano != 0) manos[0] = "2 3 4 7";
            PonManos(m.juego, manos);
            // The policy is given no hand, only the game, so it has to find its cards through this
            // seat number.
            m.juego.asientos.AsientoHumano = static_cast<std::int16_t>(humano);
            PoliticaJugador jugador(m.juego);
            EXPECT_EQ(jugador.CortaElMus(), c.corta) << c.mano;
            EXPECT_EQ(jugador.Fuerza(kGrande), c.grande) << c.mano;
            EXPECT_EQ(jugador.Fuerza(kChica), c.chica) << c.mano;
            EXPECT_EQ(jugador.Fuerza(kPares), c.pares) << c.mano;
            // Descarta returns an optional, and an empty one never equals a vector, so a policy
            // that was still waiting would fail here.
            EXPECT_EQ(jugador.Descarta(0), c.tira) << c.mano;
        }
}

TEST(PoliticaJugador, ApuestaYRespondeSegunFuerza)
{
    // `esperado` is an index into `opciones`, not a number of stones.
    struct Caso {
        std::string mano;
        int lance;
        Lista opciones;
        int esperado;
    };
    const Lista apertura = {"Paso", "Envido", "Meto 3", "Meto 5", "Meto 10", "Meto 15", "Ordago"};
    const Lista respuesta = {"No quiero", "Quiero", "2 más", "3 más", "5 más", "10 más", "Ordago"};
    const Lista ordago = {"Prefiero NO QUERER", "Prefiero QUERER"};
    // Three kings open with "Meto 5", raise by 2 and favour accepting an ordago. Two kings open
    // with "Envido", accept a bet and refuse an ordago. Two aces still pass in the chica.
    const std::vector<Caso> casos = {
        {"R R R 1", kGrande, apertura, 3},  {"R R 4 5", kGrande, apertura, 1},
        {"4 5 6 7", kGrande, apertura, 0},  {"1 1 4 5", kChica, apertura, 0},
        {"R R R 1", kGrande, respuesta, 2}, {"R R 4 5", kGrande, respuesta, 1},
        {"4 5 6 7", kGrande, respuesta, 0}, {"R R R 1", kGrande, ordago, 1},
        {"R R 4 5", kGrande, ordago, 0},
    };
    for (const Caso& c : casos) {
        MesaHumana m({});
        PonManos(m.juego, {c.mano, "2 3 4 5", "6 7 S 5", "6 7 S 4"});
        // Responde is told the options but not the lance, so the case's lance is left as the only
        // open one for the policy to recognise.
        m.juego.apuestas.EstadoLance = {kLanceEnPaso, kLanceEnPaso, kLanceEnPaso, kLanceEnPaso};
        m.juego.apuestas.EstadoLance[static_cast<std::size_t>(c.lance)] = kLanceAbierto;
        m.juego.apuestas.EnviteActual = 2;
        PoliticaJugador jugador(m.juego);
        const GestoHumano g = jugador.Responde(c.opciones, 1, 0);
        // The expected index goes through GestoPara too, so what is compared is the gesture that
        // would pick that option.
        const GestoHumano esperado = GestoPara(c.opciones, c.esperado);
        EXPECT_EQ(g.tipo, esperado.tipo) << c.mano << " " << c.opciones[0];
        EXPECT_EQ(g.valor, esperado.valor) << c.mano << " " << c.opciones[0];
    }
}

// With the Maestro settings on, the table seats the search where they say and
// only there; a seeded match replays decision for decision.
TEST(PartidaConHumano, ElMaestroSeSientaDondeDicenLosAjustes)
{
    // Plays one match with the given settings and returns its history. The date, the seeds and the
    // person's policy are the same on each call, so two histories can differ only through the
    // settings.
    const auto juega = [](AjustesMaestro ajustes) {
        MesaDePrueba m({2025, 1, 5, 12, 0, 0, 0}, 77);
        PoliticaJugador jugador(m.juego);
        m.juego.opciones.VacasPorPartida = 0;
        m.juego.opciones.VocesActivadas = false;
        m.juego.registro.historialEnFichero = false;
        m.juego.maestro = ajustes;
        m.plataforma.Traza().GrabaMesa(false);
        std::vector<std::string> lineas;
        m.juego.registro.espiaHistorial = [&](std::string_view l) { lineas.emplace_back(l); };
        std::string fallo;
        m.juego.servicios.AlTerminarMano = [&](Juego& j) {
            // Only the first failure is kept, since later ones may merely follow from it.
            if (fallo.empty()) fallo = CompruebaMesaYTanteo(j);
        };
        // The settings are already in the game when the table that seats the players is built.
        MesaDeJuego mesa(m.juego);
        m.plataforma.Mesa().PonPoliticaHumano(&jugador);
        ReiniciaPartida(m.juego);
        BucleDePartida(m.juego);
        EXPECT_EQ(fallo, "");
        EXPECT_FALSE(m.juego.error.activo);
        return lineas;
    };
    const auto cuenta = [](const std::vector<std::string>& lineas, const std::string& inicio) {
        return std::count_if(lineas.begin(), lineas.end(),
                             [&](const std::string& l) { return l.starts_with(inicio); });
    };
    const auto rivales = juega({.RivalesMaestros = true, .CompaneroMaestro = false});
    EXPECT_GT(cuenta(rivales, "Jug1 Maestro: "), 0);
    EXPECT_GT(cuenta(rivales, "Jug3 Maestro: "), 0);
    EXPECT_EQ(cuenta(rivales, "Jug2 Maestro: "), 0);
    EXPECT_EQ(cuenta(rivales, "Jug0 Maestro: "), 0);
    // The same settings again must give the same history, line for line.
    EXPECT_EQ(juega({.RivalesMaestros = true, .CompaneroMaestro = false}), rivales);

    const auto companero = juega({.RivalesMaestros = false, .CompaneroMaestro = true});
    EXPECT_GT(cuenta(companero, "Jug2 Maestro: "), 0);
    EXPECT_EQ(cuenta(companero, "Jug1 Maestro: ") + cuenta(companero, "Jug3 Maestro: "), 0);
    // Default settings seat the search nowhere. The mark is looked for anywhere in the line, so
    // one from any seat would be caught.
    const auto sin = juega({});
    EXPECT_EQ(std::count_if(
                  sin.begin(), sin.end(),
                  [](const std::string& l) { return l.find(" Maestro: ") != std::string::npos; }),
              0);
}

// Whole matches on the headless platform, seat 0 answering the panel through
// its clicks and keys, seats 1..3 the random legal seats or the computer
// characters, every invariant checked after every hand, at every level.
TEST(PartidaConHumano, SinVentanasCumpleLasInvariantes)
{
    enum Otros { AlAzar, Maquina };
    for (const int nivel : {0, 1, 2, 3}) {
        // Three pairings at each of the four levels: the sensible person with random seats, the
        // random person with random seats, and the sensible person with the computer characters.
        // With three matches each, that makes 36.
        for (const auto& [sensato, otros] :
             {std::pair{true, AlAzar}, std::pair{false, AlAzar}, std::pair{true, Maquina}}) {
            MesaDePrueba m({2025, 1, 5, 12, 0, 0, 0}, 40 + static_cast<unsigned>(nivel));
            AsientosAlAzar alAzar(7 + static_cast<unsigned>(nivel));
            PoliticaJugador jugador(m.juego);
            PoliticaAzar azar(3);
            m.juego.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
            m.juego.opciones.VocesActivadas = false;
            m.juego.registro.historialEnFichero = false;
            m.plataforma.Traza().GrabaMesa(false);
            // A null pointer in place of the random seats leaves the table to use the computer
            // characters.
            MesaDeJuego mesa(m.juego, otros == AlAzar ? &alAzar : nullptr);
            // The two policies are unrelated pointer types, so one is cast to the shared base to
            // give the conditional a type.
            m.plataforma.Mesa().PonPoliticaHumano(sensato ? static_cast<PoliticaHumano*>(&jugador)
                                                          : &azar);
            std::vector<std::string> lineas;
            long humano = 0;
            m.juego.registro.espiaHistorial = [&](std::string_view l) {
                lineas.emplace_back(l);
                if (l.starts_with("Jug0")) ++humano;
            };
            std::string fallo;
            int manos = 0;
            m.juego.servicios.AlTerminarMano = [&](Juego& j) {
                ++manos;
                if (fallo.empty()) fallo = CompruebaMesaYTanteo(j);
                if (fallo.empty()) fallo = CompruebaHistorialMano(lineas);
                // The history check covers one hand at a time, so the lines are dropped after each
                // hand, even when a failure has already been noted.
                lineas.clear();
            };
            // The matches follow one another on the same table, so anything a finished match left
            // behind would meet the next one.
            for (int partida = 0; partida < 3; ++partida) {
                ReiniciaPartida(m.juego);
                BucleDePartida(m.juego);
                EXPECT_FALSE(m.juego.partida.PartidaEnMarcha);
            }
            const std::string caso = "nivel " + std::to_string(nivel) +
                                     (sensato ? " jugador" : " azar") +
                                     (otros == Maquina ? " con la máquina" : "");
            EXPECT_EQ(fallo, "") << caso;
            EXPECT_GT(manos, 3) << caso;
            // The person must be asked, and must appear in the history, more than once a hand on
            // average. A match that passed seat 0 by would fail here.
            EXPECT_GT(m.plataforma.Mesa().Preguntas(), manos) << caso;
            EXPECT_GT(humano, manos) << caso;
            EXPECT_FALSE(m.juego.error.activo) << caso;
            // Unrecorded, a long run keeps nothing of what the table showed.
            EXPECT_TRUE(m.plataforma.Cajas().Avisos().empty()) << caso;
            // Nothing but the composed scene of each match.
            auto eventos = m.Lineas(kFicheroEventos);
            std::erase_if(eventos, [](const std::string& l) {
                return l.ends_with("--- Evento ---  Escenario 0 generado.");
            });
            // The streamed text is evaluated only when the check fails, so back() is not called on
            // an empty list.
            EXPECT_TRUE(eventos.empty()) << caso << ": " << eventos.back();
        }
    }
}

}  // namespace
