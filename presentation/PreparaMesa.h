// The table made ready for a match: the scene, the cards face down, the
// score, the clocks; and a seat's introduction.
#pragma once

struct Juego;

void PreparaMesa(Juego& juego);
// The seat's name and description for a while by its place.
void PresentaJugador(Juego& juego, int jugador);
