// The sensible player's judgement of one seat's own cards and the score, for
// whichever seat it plays: seat 0 through the panel, any seat of the
// simulator as a code seat, and seat 0 in the Maestro's playouts, which has
// no character. The choices are the panel's option indices, or the seats'
// seam forms where said.
#pragma once

#include <array>
#include <vector>

struct Juego;

// The lance being bet now: the first one still open.
int LanceEnJuego(const Juego& juego);
// Strength 0..3 of the seat's hand in a lance as it is played now.
int FuerzaSensata(const Juego& juego, int asiento, int lance);
// True when the hand is worth playing as dealt.
bool CortaSensato(const Juego& juego, int asiento);
// The opening: 0 Paso, 1 Envido, 3 Meto 5 or 6 Ordago.
int AperturaSensata(const Juego& juego, int asiento, int lance);
// The answer to a bet: 0 no quiero, 1 quiero, 2 two more.
int RespuestaSensata(const Juego& juego, int asiento, int lance);
// The answer to an órdago.
bool QuiereOrdagoSensato(const Juego& juego, int asiento, int lance);
// The slots to throw: loose cards below the horse, else the lowest one.
std::vector<int> DescarteSensato(const Juego& juego, int asiento);
// The discard as the seats' seam takes it.
std::array<bool, 4> TiraSensato(const Juego& juego, int asiento);
// The answer to a bet as a seam code: kNoQuiero, kQuiero or kDosMas.
int CodigoRespuestaSensata(const Juego& juego, int asiento, int lance);
