// The valuation of the four hands and each lance's winner over plain values,
// for a hand held as a value; EvaluaManos and GanadorLance are these over a
// Juego.
#pragma once

#include <array>

#include "rules/Asientos.h"
#include "rules/Cartas.h"
#include "rules/ValoresMano.h"

using ManosMesa = std::array<std::array<Carta, 4>, kNumeroAsientos>;

// Sorts a hand low to high by effective rank, with the exchange sort of the
// deal, so both leave the slots in the same order.
void OrdenaMano(std::array<Carta, 4>& mano, bool reyesPitos4);

ValoresMano ValoraMesa(const ManosMesa& manos, int mano, bool reyesPitos4, bool treintaYUnaReal);

// True when the Juego is decided by a seat's 31 real.
bool DecideTreintaYUnaReal(const ValoresMano& valores, int lance);
// The best value in turn from the mano, ties to the seat nearer the mano; in
// the Juego (not the Punto) the 31 real wins.
int GanadorDeLance(const ValoresMano& valores, int mano, int lance);
