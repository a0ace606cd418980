/*
 * Checks the program's seats on one fixed deal: a bet, an answer and a signal come from seats 1 to
 * 3, while questions for a seat outside that range throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MesaJugadores.h"
#include "players/AsientosMaquina.h"
#include "rules/Lances.h"

TEST(AsientosMaquina, DecideLosAsientosUnoATresYNuncaElDelHumano)
{
    MesaJugadores m;
    AsientosMaquina asientos;
    m.Manos({"R R R 7", "1 1 1 4", "C C S S", "R C 6 5"});
    m.juego.mus.CortaMus = 3;
    // The last of the pair that cut the mus bets an Envido: opening index 1.
    EXPECT_EQ(asientos.EligeApertura(m.juego, kGrande, 3), 1);
    EXPECT_EQ(m.Ultima(), "   -> Envido: lo hemos cortado.");
    m.Sorteos({0, 0, 0, 0, 3, 1});
    EXPECT_EQ(asientos.EligeRespuesta(m.juego, kGrande, 1, true), kNoQuiero);
    EXPECT_EQ(m.Ultima(), "   -> No quiero: normal");

    // Seat 0 is the person's, so being asked for it is a caller's error; the last call tries the
    // other end, 4, one past the last seat.
    EXPECT_THROW(asientos.EligeApertura(m.juego, kGrande, 0), std::logic_error);
    EXPECT_THROW(asientos.DecideMus(m.juego, 0), std::logic_error);
    EXPECT_THROW(asientos.DescarteHumano(m.juego, 0), std::logic_error);
    EXPECT_THROW(asientos.EligeRespuestaOrdago(m.juego, kGrande, 4, false), std::logic_error);

    asientos.TurnoDeSenas(m.juego, 2);  // skill 0: no signal, but the merit is kept
    // Seat 2 holds C C S S, two pairs, hence duples.
    EXPECT_EQ(asientos.SenaMerecida(m.juego, 2), kSenaDuples);
    asientos.BorraSenas(m.juego);
    EXPECT_EQ(asientos.SenaMerecida(m.juego, 2), 0);
}
