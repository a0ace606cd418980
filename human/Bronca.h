// The reproach after a heavy loss: the partner of whoever committed the
// losing pair turns on him, and he answers back.
#pragma once

#include <array>
#include <cstdint>

struct Juego;

// The seat of the losing pair that committed it: the speaker of the oldest of
// rows 0..7 of the speech history whose line is a bet, a raise, an órdago,
// "Por mi quiero" or an acceptance (18, 29, 35, 41, 45) and whose speaker is
// of the pair that lost to ganador. -1 when there is none.
int CulpableBronca(const std::array<std::array<std::int16_t, 2>, 9>& historial, int ganador);

// ganador: the winning seat, or the winning pair's index read as the seat of
// that number. Plays effect 14; with a culprit, his partner reproaches him
// (line 55) and he answers (line 56), after the history line
// "Jug<r> echa la bronca a J<c>".
void EchaBronca(Juego& juego, int ganador);
