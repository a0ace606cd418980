/*
 * Checks how stones turn into games, cows and the end of a match. AnotaPiedras adds to the pair of
 * the seat it is given and carries a full count over into games and cows, PintaTanteo turns that
 * score into what the board shows, and FinDePartida compares it with the chosen length. The tests
 * write the score and options straight into the table's state, make the call and read back the
 * state together with the history lines, sounds, phrases and boxes it left. Many of those are
 * compared as whole lists, so their order and wording count as much as the numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ComunReglas.h"
#include "base/Registro.h"
#include "presentation/Marcador.h"
#include "rules/FinDePartida.h"
#include "rules/Tanteo.h"

namespace {

// The bands hang from the end of the game, not from zero: the first starts 11 stones short of it
// and the second 5 short. That is 19 and 25 in a game of 30, and 29 and 35 in one of 40.
TEST(Tanteo, BandasDeAlerta)
{
    const std::pair<int, std::int16_t> casos30[] = {{0, 0},    {18, 0},  {19, 402},
                                                    {24, 402}, {25, -1}, {29, -1}};
    for (const auto& [piedras, alerta] : casos30)
        EXPECT_EQ(AlertaDePiedras(piedras, 30), alerta) << piedras;
    EXPECT_EQ(AlertaDePiedras(28, 40), 0);
    EXPECT_EQ(AlertaDePiedras(29, 40), 402);
    EXPECT_EQ(AlertaDePiedras(35, 40), -1);
}

TEST(Tanteo, CeroPiedrasRefrescaSinGanarNada)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    j.tanteo.Piedras = {25, 19};
    // Seat 3 belongs to pair 1, yet the alerts of both pairs are worked out again: 25 gives -1 and
    // 19 gives 402. The history lines and the sound come out even with nothing to add.
    AnotaPiedras(j, 3, 0);
    EXPECT_EQ(mesa.Nuevas(),
              (std::vector<std::string>{"Anota piedras Pareja1: + 0", "Tanteo:  Piedras= 25 19"}));
    EXPECT_EQ(j.tanteo.AlertaTanteo[0], -1);
    EXPECT_EQ(j.tanteo.AlertaTanteo[1], 402);
    EXPECT_EQ(mesa.plataforma.Traza().LlamadasMesa(), std::vector<std::string>{"Efecto 0"});
    EXPECT_FALSE(j.partida.JuegoTerminado);
}

TEST(Tanteo, LasAlertasSonDeAntesDeAnotar)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    j.tanteo.Piedras = {18, 0};
    AnotaPiedras(j, 0, 10);
    EXPECT_EQ(j.tanteo.Piedras[0], 28);
    // 18 stones are still below the first band, while the 28 they become would give -1: the alert
    // has to be taken before the sum.
    EXPECT_EQ(j.tanteo.AlertaTanteo[0], 0);
}

TEST(Tanteo, JuegoGanadoConLaUltimaPiedra)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    j.tanteo.Piedras = {29, 12};
    // Seat 2 scores for pair 0, and 29 + 1 reaches exactly 30, which is enough to win. The history
    // shows the 30 because its line is written before the stones are cleared.
    AnotaPiedras(j, 2, 1);
    EXPECT_EQ(j.tanteo.Piedras, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(j.tanteo.Juegos[0], 1);
    EXPECT_TRUE(j.partida.JuegoTerminado);
    EXPECT_EQ(mesa.Nuevas(), (std::vector<std::string>{
                                 "Anota piedras Pareja0: + 1", "Tanteo:  Piedras= 30 12",
                                 "Pareja0: se anota 1 JUEGO",
                                 "-----------------------------------⏎", "(((( Nuevo Juego ))))"}));
    const auto habla = mesa.Llamadas("Habla");
    ASSERT_EQ(habla.size(), 2u);
    EXPECT_EQ(habla[0], "Habla 0 24 0");
    // Either seat of the losing pair may be the one to answer, so both are accepted.
    EXPECT_TRUE(habla[1] == "Habla 1 57 0" || habla[1] == "Habla 3 57 0") << habla[1];
    EXPECT_EQ(mesa.Llamadas("Efecto"),
              (std::vector<std::string>{"Efecto 0", "Efecto 1", "Efecto 3"}));
}

TEST(Tanteo, OrdagoDeMilPiedras)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    j.opciones.PiedrasPorJuego = 40;
    j.tanteo.Piedras = {3, 38};
    j.tanteo.Juegos = {0, 2};
    // The 1000 of an órdago exceeds any length of game, here 38 + 1000 against 40, and still
    // counts as one game: what is left over is not carried on.
    AnotaPiedras(j, 1, 1000);
    // A third game makes a cow and clears the games of both pairs.
    EXPECT_EQ(j.tanteo.Vacas[1], 1);
    EXPECT_EQ(j.tanteo.Juegos, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(j.tanteo.Piedras, (std::array<std::int16_t, 2>{0, 0}));
    const auto nuevas = mesa.Nuevas();
    EXPECT_EQ(nuevas[0], "Anota piedras Pareja1: + 1000");
    EXPECT_EQ(nuevas[1], "Tanteo:  Piedras= 3 1038");
    EXPECT_EQ(nuevas[3], "Pareja1: se anota 1 VACA");
    EXPECT_EQ(mesa.Llamadas("Habla")[0], "Habla 1 24 0");
    EXPECT_EQ(mesa.Llamadas("Habla")[2], "Habla 1 53 0");
    EXPECT_EQ(mesa.Llamadas("Efecto"),
              (std::vector<std::string>{"Efecto 0", "Efecto 1", "Efecto 2", "Efecto 4"}));
}

TEST(Tanteo, MarcadorMientrasCrece)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    // 1000 stones show the full number until the game is reset.
    j.tanteo.Piedras = {26, 1038};
    // Painted without going through AnotaPiedras, which would have closed the game and cleared the
    // 1038. The board stops the number at 30 and the bar at its full length.
    PintaTanteo(j);
    MarcadorTanteo m = mesa.plataforma.Mesa().Marcador();
    EXPECT_EQ(m.pareja[0].numero, 26);
    EXPECT_EQ(m.pareja[0].colorBarra, ColorMarcador::Alerta);
    EXPECT_EQ(m.pareja[1].numero, 30);
    EXPECT_DOUBLE_EQ(m.pareja[1].fraccionBarra, 1.0);
    struct Caso {
        int piedras;
        ColorMarcador color;
    };
    // Both edges of each colour: yellow from 21 to 25 and alert from 26. These are not the bands
    // of AlertaDePiedras, which for 25 stones already gives -1 while the bar is still yellow.
    for (const Caso c : {Caso{20, ColorMarcador::DeLaPareja}, Caso{21, ColorMarcador::Amarillo},
                         Caso{25, ColorMarcador::Amarillo}, Caso{26, ColorMarcador::Alerta}}) {
        j.tanteo.Piedras = {static_cast<std::int16_t>(c.piedras), 0};
        PintaTanteo(j);
        EXPECT_EQ(mesa.plataforma.Mesa().Marcador().pareja[0].colorBarra, c.color) << c.piedras;
    }
    struct Huecos {
        int vacas, juegos, huecosVaca;
    };
    // A match of a single game shows one game slot and no cow slots; with cows there are three
    // game slots, one for each game a cow takes, and as many cow slots as the match lasts.
    for (const Huecos h : {Huecos{0, 1, 0}, Huecos{1, 3, 1}, Huecos{3, 3, 3}}) {
        j.opciones.VacasPorPartida = static_cast<std::int16_t>(h.vacas);
        PintaTanteo(j);
        EXPECT_EQ(mesa.plataforma.Mesa().Marcador().huecosJuego, h.juegos);
        EXPECT_EQ(mesa.plataforma.Mesa().Marcador().huecosVaca, h.huecosVaca);
    }
}

// "Nosotros" on the board is the person's pair, at whichever seat it sits.
TEST(Tanteo, NosotrosEsLaParejaDeLaPersona)
{
    // Pairs are seats 0 and 2 against 1 and 3, so an odd seat swaps the columns: with the person
    // at 1 the first column shows 17 and 2 games, though the score itself stays in pair order.
    for (int humano = 0; humano < 4; ++humano) {
        MesaGuionada mesa({});
        Juego& j = mesa.juego;
        j.asientos.AsientoHumano = static_cast<std::int16_t>(humano);
        j.tanteo.Piedras = {3, 17};
        j.tanteo.Juegos = {0, 2};
        PintaTanteo(j);
        const MarcadorTanteo m = mesa.plataforma.Mesa().Marcador();
        const bool pareja1 = humano % 2 == 1;
        EXPECT_EQ(m.pareja[0].numero, pareja1 ? 17 : 3) << humano;
        EXPECT_EQ(m.pareja[1].numero, pareja1 ? 3 : 17) << humano;
        EXPECT_EQ(m.pareja[0].juegos, pareja1 ? 2 : 0) << humano;
    }
}

TEST(Tanteo, LlamadasMalasSeInformanSinCambiarNada)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    // Seats run from 0 to 3 and stones cannot be negative. Each bad call leaves one line in the
    // events file and returns before touching the score or the history.
    AnotaPiedras(j, 4, 3);
    AnotaPiedras(j, 1, -2);
    EXPECT_EQ(j.tanteo.Piedras, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_TRUE(mesa.Nuevas().empty());
    const auto eventos = mesa.Lineas(kFicheroEventos);
    ASSERT_EQ(eventos.size(), 2u);
    EXPECT_NE(eventos[0].find("AP . #00"), std::string::npos) << eventos[0];
    EXPECT_NE(eventos[0].find("Par inexistente"), std::string::npos);
    EXPECT_NE(eventos[1].find("Pie<0"), std::string::npos);
}

struct CasoFin {
    // Cows needed to win; 0 stands for a match of one game.
    int vacasPartida;
    std::array<std::int16_t, 2> juegos, vacas;
    // The person asked to save and leave at the end of the hand.
    bool salvar;
    bool termina;
    const char* historial;  // the ending's line, or nullptr
};

TEST(FinDePartida, SegunLaDuracion)
{
    // With length 0 one game is enough, while in a match of cows the games alone never end it: 2
    // to 2 goes on. A request to save ends the match whatever the score, with its own line in the
    // history. The last row fixes that a length of 2 goes on even with two cows won.
    const CasoFin casos[] = {
        {0, {0, 0}, {0, 0}, false, false, nullptr},
        {0, {0, 1}, {0, 0}, false, true, "*** 1 Juego terminado ***"},
        {1, {2, 2}, {0, 0}, false, false, nullptr},
        {1, {0, 0}, {1, 0}, false, true, "*** 1 Vaca terminada ***"},
        {3, {0, 0}, {2, 2}, false, false, nullptr},
        {3, {0, 0}, {1, 3}, false, true, "*** 3 Vacas terminadas ***"},
        {3, {1, 0}, {2, 1}, true, true, "--->   Salvar partida"},
        // The third cow in the hand the save was asked: the score wins.
        {3, {0, 0}, {3, 1}, true, true, "*** 3 Vacas terminadas ***"},
        {2, {0, 0}, {2, 0}, false, false, nullptr},
    };
    for (const CasoFin& c : casos) {
        MesaGuionada mesa({});
        Juego& j = mesa.juego;
        int salvadas = 0;
        // Counts the calls in place of saving, to tell a match that was saved from one that merely
        // ended.
        j.servicios.SalvaPartida = [&](Juego&) { ++salvadas; };
        j.opciones.VacasPorPartida = static_cast<std::int16_t>(c.vacasPartida);
        j.tanteo.Juegos = c.juegos;
        j.tanteo.Vacas = c.vacas;
        j.partida.SalvarAlTerminar = c.salvar;
        // The cases that go on have no line, and a null pointer cannot be turned into a string.
        // For the same reason the loop leaves them before reading historial again.
        SCOPED_TRACE(c.historial ? c.historial : "sigue");
        EXPECT_EQ(FinDePartida(j), c.termina);
        EXPECT_EQ(j.partida.PartidaTerminada, c.termina);
        EXPECT_EQ(j.partida.PartidaEnMarcha, !c.termina);
        const auto nuevas = mesa.Nuevas();
        if (!c.termina) {
            EXPECT_TRUE(nuevas.empty());
            continue;
        }
        ASSERT_FALSE(nuevas.empty());
        EXPECT_EQ(nuevas[0], c.historial);
        // Taken from the expected line and not from c.salvar: with the third cow won, saving was
        // asked for but must not happen.
        const bool salvada = std::string(c.historial) == "--->   Salvar partida";
        EXPECT_EQ(salvadas, salvada ? 1 : 0);
        // Reproach and praise only when the score ended it.
        EXPECT_EQ(mesa.plataforma.Cajas().Avisos().size(), salvada ? 1u : 3u);
    }
}

TEST(FinDePartida, BroncaALosPerdedoresYAlabanzaALosGanadores)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    j.opciones.NombreJugador = "Ana López";
    // Seat 0 has a dash here because the person's name comes from the options, as the text of the
    // reproach shows.
    j.asientos.nombre = {"-", "Uno", "Dos", "Tres"};
    j.opciones.VacasPorPartida = 0;
    j.tanteo.Juegos = {0, 1};
    // The answer must be waiting before the call, since FinDePartida asks about another match
    // before it returns.
    mesa.plataforma.Cajas().RespondePreguntas({false});
    EXPECT_TRUE(FinDePartida(j));
    const auto& avisos = mesa.plataforma.Cajas().Avisos();
    ASSERT_EQ(avisos.size(), 3u);
    EXPECT_EQ(avisos[0].texto, "La partida ha terminado, se disputaba 1 solo JUEGO. ");
    // Pair 1 won the only game, so the first message goes to seats 0 and 2, the losers, and the
    // praise to seats 1 and 3 comes after it.
    EXPECT_TRUE(avisos[1].texto.starts_with("Ana López y Dos\r\n")) << avisos[1].texto;
    EXPECT_TRUE(avisos[2].texto.starts_with("Uno y Tres\r\n")) << avisos[2].texto;
    EXPECT_TRUE(j.partida.SalirDelPrograma);  // CANCELAR to a new match
    EXPECT_EQ(mesa.Llamadas("Pregunta").back(),
              "Pregunta 2 ¿Deseas comenzar una partida nueva? (si elige CANCELAR, se terminará "
              "el Borinda)");
}

}  // namespace
