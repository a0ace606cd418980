// What a seat may say at a moment of a hand held as a value.
#pragma once

#include <vector>

#include "rules/Accion.h"
#include "rules/EstadoDeMano.h"

// Every action the seat may take now; none when it is not its turn. A
// discard is listed once per set of cards, in the order of the hand.
std::vector<Accion> AccionesLegales(const EstadoDeMano& estado, int asiento);

// The same word with the same stones, signal or cards (a discard's cards in
// any order).
bool MismaAccion(const Accion& a, const Accion& b);
