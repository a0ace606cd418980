// The questions of a lance's betting, asked of the seats through
// DecisionesAsientos.
#pragma once

struct Juego;

// What the seats are asked, with their bookkeeping: the bet on the table, the
// stones of a refusal and the lines said. The seats only choose.
int PasoEnvidoOrdago(Juego& juego, int lance, int jugador);
int QuieroNoquieroMasOrdago(Juego& juego, int lance, int pareja);
int QuiereOrdago(Juego& juego, int lance, int pareja);
