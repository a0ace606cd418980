// The cards of a hand held as a value: a fresh shuffled deck, the deals, the
// pile reshuffled when the deck runs out, and the mus stage each deal opens.
#pragma once

#include <vector>

#include "rules/EstadoDeMano.h"
#include "rules/Sucesos.h"

// A hand about to be played: a fresh deck shuffled with motor, four cards to
// each seat one at a time from the mano, and the mus stage open. In a mus
// corrido the mano is the seat asked first.
EstadoDeMano NuevaMano(const ReglasMano& reglas, const Tanteo& tanteo, int mano, bool musCorrido,
                       const MotorMT64& motor, std::vector<Suceso>& sucesos);

// The same exchanges as the table's shuffle, drawing from motor.
void BarajaMazo(std::vector<Carta>& mazo, MotorMT64& motor);

// After everyone threw: each seat from the mano gets its missing cards
// together, the hands are sorted and valued and the mus stage opens again.
void RellenaYAbreMus(EstadoDeMano& e, std::vector<Suceso>& sucesos);
