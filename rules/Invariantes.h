// What must hold between two hands whatever the seats chose; the simulator
// checks it after every hand and stops at the first broken rule.
#pragma once

#include <span>
#include <string>

struct Juego;

// Empty when it holds: the 40 cards each in exactly one place (hands, deck,
// pile), no negative stones nor a game left unclosed, no more games or cows
// than the match length allows.
std::string CompruebaMesaYTanteo(const Juego& juego);

// Empty when the history lines of one hand are well formed: one new hand, a
// mus stage, hands dealt four at a time, a cut, the lances in their order,
// the count only after all four and never after an órdago, valid seats.
std::string CompruebaHistorialMano(std::span<const std::string> lineas);
