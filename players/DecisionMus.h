// A computer seat's two decisions of the mus stage: whether it wants mus
// (the first of 26 ordered reasons, each written to the history) and which
// cards it throws (it plays towards Grande).
#pragma once

#include <array>

struct Juego;

// True for mus; writes "Jug<j> = ..." with the reason.
bool DecideMusMaquina(Juego& juego, int jugador);
// The slots the seat throws: everything but kings and caballos (and sotas
// beside a pair and a moderate grande); at least one.
std::array<bool, 4> DescarteElegido(Juego& juego, int jugador);
