// Every wait of the game: the calling routine blocks while window events,
// clicks, keys and timers keep running.
#pragma once

#include "plataforma/RelojYSistema.h"

struct Juego;

// ms > 0: (ms / 50 + 1) rounds of "process events, sleep 50 ms"; otherwise
// only processes pending events once.
void Pausa(Juego& juego, int ms);

// Changes the mouse pointer when it differs from the one shown.
void PunteroRaton(Juego& juego, TipoPuntero tipo);
