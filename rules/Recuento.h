// The count that closes a hand whose lances did not end the game: accepted
// bets, stones left in paso, and the pares and juego of the winning pairs, in
// the order of the lances, stopping at the stone that wins the game.
#pragma once

struct Juego;

void Recuento(Juego& juego);
