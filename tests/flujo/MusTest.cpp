/*
 * Plays the mus stage, the discard and the deal with scripted seats, and checks who cuts, what is
 * said and which cards leave the hands. A test prepares the table's state, calls the rule under
 * test and reads the result back from the game, the history lines or the recorded table calls.
 * Where the outcome hangs on the seed, forty seeds are run and the outcomes counted, so no single
 * shuffle is pinned.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ComunReglas.h"
#include "rules/Asientos.h"
#include "rules/Mus.h"

namespace {

using Guion = std::array<std::deque<std::string>, 4>;

// The whole text must match: "Habla 1 30" does not find "Habla 1 30 3". It searches the whole
// trace, so it says nothing about order.
bool Dijo(const MesaGuionada& mesa, const std::string& llamada)
{
    const auto& l = mesa.plataforma.Traza().LlamadasMesa();
    return std::find(l.begin(), l.end(), llamada) != l.end();
}

// A normal mus stage from the given mano, with hands of no consequence.
struct MusNormal : MesaGuionada {
    MusNormal(Guion guion, int mano, std::uint64_t semilla)
        : MesaGuionada(std::move(guion), semilla)
    {
        // With the mus corrido off, the mano is the one given here and not whoever cuts.
        juego.mus.MusCorrido = false;
        juego.orden.Mano = static_cast<std::int16_t>(mano);
        AsignaOrden(juego, 0);
        PonManos(juego, {"R R C 1", "S S C 1", "4 4 5 6", "R C S 3"});
    }
};

TEST(ProcesoDeMus, ElHumanoManoCortaYSuCompaneroLoRespeta)
{
    MesaGuionada mesa({{{"no mus"}, {}, {}, {}}});
    mesa.juego.mus.MusCorrido = false;
    ProcesoDeMus(mesa.juego);
    EXPECT_EQ(mesa.juego.mus.CortaMus, 0);
    // Both seats of the pair speak the cut, yet the history records just seat 0's.
    EXPECT_EQ(mesa.Llamadas("Habla"), (std::vector<std::string>{"Habla 0 32 0", "Habla 2 32 0"}));
    EXPECT_EQ(mesa.Nuevas(),
              (std::vector<std::string>{" ", "--- Proceso de muses ---", "Jug0 = No mus"}));
}

// Seat 1 or 3 first in its pair refuses: it cuts at once two times in ten,
// otherwise it says "Voy bien" and its partner cuts. Both must be seen.
TEST(ProcesoDeMus, ElPrimeroDeLosOtrosVaBienOCorta)
{
    int cortaElPrimero = 0, cortaElCompanero = 0;
    // At two in ten, forty seeds should give about 8 cuts by seat 1 and 32 by seat 3.
    for (std::uint64_t semilla = 1; semilla <= 40; ++semilla) {
        // Seat 3 has no script: its cut follows from seat 1's refusal.
        MusNormal mesa({{{}, {"no mus"}, {}, {}}}, 1, semilla);
        ProcesoDeMus(mesa.juego);
        const int corta = mesa.juego.mus.CortaMus;
        ASSERT_TRUE(corta == 1 || corta == 3) << corta;
        if (corta == 1) {
            ++cortaElPrimero;
            // In these calls the first number is the seat and the second the phrase: 32 goes with
            // the cut, 54 with "Voy bien".
            EXPECT_TRUE(Dijo(mesa, "Habla 1 32 0"));
            EXPECT_FALSE(Dijo(mesa, "Habla 1 54 0"));
        } else {
            ++cortaElCompanero;
            EXPECT_TRUE(Dijo(mesa, "Habla 1 54 0"));
            EXPECT_TRUE(Dijo(mesa, "Habla 3 32 0"));
        }
    }
    EXPECT_GT(cortaElPrimero, 0);
    // Comparing the two counts catches swapped odds without fixing an exact number.
    EXPECT_GT(cortaElCompanero, cortaElPrimero);
}

// Seat 2 first, the human second: seat 2 cuts at once or leaves the word to
// the human, who then decides.
TEST(ProcesoDeMus, ElCompaneroDejaHablarAlHumano)
{
    int cortaElCompanero = 0, decideElHumano = 0;
    for (std::uint64_t semilla = 1; semilla <= 40; ++semilla) {
        // Both seats of the pair hold one refusal, and either one ends the stage, so seats 1 and 3
        // need no script.
        MusNormal mesa({{{"no mus"}, {}, {"no mus"}, {}}}, 2, semilla);
        ProcesoDeMus(mesa.juego);
        if (mesa.juego.mus.CortaMus == 2) {
            ++cortaElCompanero;
            EXPECT_EQ(mesa.asientos.Pendientes(0).size(), 1u);  // the human was not asked
        } else {
            // Seat 2 held back, so the cut must be the human's and be spoken by him.
            ++decideElHumano;
            EXPECT_EQ(mesa.juego.mus.CortaMus, 0);
            EXPECT_TRUE(Dijo(mesa, "Habla 0 32 0"));
        }
    }
    EXPECT_GT(cortaElCompanero, 0);
    EXPECT_GT(decideElHumano, 0);
}

TEST(ProcesoDeMus, TodosMusYSeDescartanDesdeElMano)
{
    // The mano is seat 3. Its pair answers first, 3 and 1, then 0 and 2, while the discards go
    // round by seat: 3, 0, 1, 2.
    MusNormal mesa(
        {{{"mus", "tira 0 1 2 3"}, {"mus", "tira 2"}, {"mus", "tira 0 3"}, {"mus", "tira 1 2 3"}}},
        3, 1);
    ProcesoDeMus(mesa.juego);
    // -1 means nobody cut.
    EXPECT_EQ(mesa.juego.mus.CortaMus, -1);
    EXPECT_EQ(mesa.juego.mus.MusesEnMano, 1);
    EXPECT_EQ(mesa.Nuevas(),
              (std::vector<std::string>{" ", "--- Proceso de muses ---", "Jug3 = Mus", "Jug1 = Mus",
                                        "Jug0 = Mus", "Jug2 = Mus", "Jug3: Se descarta 3 cartas",
                                        "Jug0: Descarta 4 cartas", "Jug1: Se descarta 1 cartas",
                                        "Jug2: Se descarta 2 cartas"}));
    const MesaCartas& m = mesa.juego.cartas;
    // Seats 0 to 3 throw 4, 1, 2 and 3 cards, 10 in all.
    EXPECT_EQ(m.NumDescartes, 10);
    // A thrown card leaves its slot empty and marked until the next deal.
    EXPECT_EQ(m.CartasJugador[1][2], kHuecoVacio);
    EXPECT_EQ(m.EstadoCarta[1][2], kCartaMarcada);
    EXPECT_EQ(m.EstadoCarta[0][0], kCartaOculta);  // the human's discards are hidden
    EXPECT_TRUE(Dijo(mesa, "Habla 1 30 3"));       // "Me quedo 3"
    // The last number is what the seat keeps: seat 3 threw three of its four.
    EXPECT_TRUE(Dijo(mesa, "Habla 3 30 1"));
}

TEST(Descarte, SinCartasMarcadasSeSigueEsperando)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    // The message must use just the first word of the name.
    j.opciones.NombreJugador = "Ana López";
    PonManos(j, {"R R C 1", "S S C 1", "4 4 5 6", "R C S 3"});
    for (int h = 0; h < 4; ++h)
        j.cartas.EstadoCarta[0][h] = kCartaBocaArriba;
    // Set by hand, as if the stage were already waiting for the human's choice.
    j.mus.EsperandoDescarte = true;
    CompruebaDescarte(j);
    EXPECT_TRUE(j.mus.EsperandoDescarte);
    EXPECT_TRUE(Dijo(mesa,
                     "Informacion Ana, no puedes quedarte con todas las cartas. \r\nDebes "
                     "tirar al menos 1."));
    // Now all four are marked, so the same call accepts the discard and closes the wait.
    for (int h = 0; h < 4; ++h)
        j.cartas.EstadoCarta[0][h] = kCartaMarcada;
    CompruebaDescarte(j);
    EXPECT_FALSE(j.mus.EsperandoDescarte);
    EXPECT_EQ(j.cartas.NumDescartes, 4);
    EXPECT_EQ(mesa.Nuevas().back(), "Jug0: Descarta 4 cartas");
    // A click when no discard is open only clicks.
    CompruebaDescarte(j);
    EXPECT_EQ(j.cartas.NumDescartes, 4);
    // One click for each of the three calls: the refused, the accepted and the idle one.
    EXPECT_EQ(mesa.Llamadas("Efecto 10").size(), 3u);
}

TEST(Reparto, TrasElMusCadaManoOrdenadaYBocaArribaSoloLaDelHumano)
{
    MesaGuionada mesa({});
    Juego& j = mesa.juego;
    j.orden.Mano = 1;
    AsignaOrden(j, 0);
    BarajaCartas(j);
    j.mus.PrimerReparto = true;
    RepartirCartas(j);
    for (int s = 0; s < 4; ++s) {
        // Slots 0 and 2 leave gaps that are not side by side, so the refill has to find each one.
        Descarta(j, s, 0);
        Descarta(j, s, 2);
    }
    j.mus.PrimerReparto = false;
    RepartirCartas(j);
    for (int s = 0; s < 4; ++s) {
        for (int h = 0; h < 4; ++h) {
            EXPECT_NE(j.cartas.CartasJugador[s][h], kHuecoVacio);
            EXPECT_EQ(j.cartas.EstadoCarta[s][h], s == 0 ? kCartaBocaArriba : kCartaBocaAbajo);
            if (h > 0) {
                // Equal ranks may be neighbours, so the order is checked as not falling.
                EXPECT_LE(RangoCarta(j, j.cartas.CartasJugador[s][h - 1]),
                          RangoCarta(j, j.cartas.CartasJugador[s][h]));
            }
        }
    }
    // 16 cards in the first deal plus 2 for each of four seats make 24.
    EXPECT_EQ(j.cartas.SiguienteCarta, 24);
}

}  // namespace
