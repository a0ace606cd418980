// The count of a hand held as a value, lance by lance until a game is won.
#pragma once

#include <vector>

#include "rules/EstadoDeMano.h"
#include "rules/Sucesos.h"

// Scores the accepted bets, the lances in paso and the pares and juego held,
// and leaves the hand over.
void CuentaMano(EstadoDeMano& e, std::vector<Suceso>& sucesos);
