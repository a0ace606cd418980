// The score board of both pairs as the table shows it.
#pragma once

struct Juego;
struct Tanteo;

// Redraws the board from the match's score.
void PintaTanteo(Juego& juego);
// Redraws it from a score of the moment (the stones counted one by one).
void PintaTanteo(Juego& juego, const Tanteo& t);
