// The choices the Maestro weighs at each kind of decision, with the names its
// history lines give them: the same lists whether it decides for a seat or
// advises the person.
#pragma once

#include <vector>

#include "players/BitacoraMano.h"
#include "players/Maestro.h"

// A discard's fifteen choices name the seat's cards ("Tira 4O 5C").
std::vector<Maestro::Candidato> CandidatosMaestro(Juego& juego, TipoDecision tipo, int jugador);
