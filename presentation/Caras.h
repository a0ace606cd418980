// The faces of the computer seats: one expression code sets mouth, eyes and
// eyebrows from the seat's picture sets. Signals, lip-sync and the eye
// movements of the table all draw through PonExpresion.
#pragma once

#include <array>

#include "plataforma/VistaMesa.h"

struct Juego;

// Per seat (entries 1..3 used) the face as last drawn. Its picture sets are
// those of the character at the seat (players/Reparto.h); whether its eyes
// look (codes 11 and 12) is the signals' record, Mirando, which this sets.
struct EstadoCaras {
    std::array<CaraDibujada, 4> cara{};
};

// Seat jugador (1..3; 0 is ignored) shows expression codigo: 1..9 the signal
// of that kind, held (1000 ms, 600 ms at seat 1) and then neutral; 10 not
// watching; 11 looking around (a random pose); 12 staring; 13 rest mouth;
// 14, 17, 19, 20 the vowels a, e/i, o, u; 15 assertive; 16 glum; 18 the kiss
// alone; any other neutral. The signal-watching phase is off while it draws.
void PonExpresion(Juego& juego, int jugador, int codigo);
