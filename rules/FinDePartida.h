// The end of a match, checked after every hand.
#pragma once

struct Juego;

// After every hand: true when the match has ended (by score, or by the save
// and quit the human asked for), with the goodbyes and the question that
// follows. Sets the match flags.
bool FinDePartida(Juego& juego);
