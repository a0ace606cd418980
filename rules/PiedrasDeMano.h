// Stones scored inside a hand held as a value, with the happenings they
// cause: the score is the hand's own copy, and a won game ends the hand.
#pragma once

#include <vector>

#include "rules/EstadoDeMano.h"
#include "rules/Sucesos.h"

// Adds stones to a seat's or pair's index 0..3 for a lance; true when they
// won the game, which leaves the hand over.
bool AnotaEnMano(EstadoDeMano& e, std::vector<Suceso>& sucesos, int lance, int indice, int piedras);
