// Who speaks when in a hand held as a value: the order of the mus words, who
// may open a lance, and which seats of a pair answer a bet.
#pragma once

#include "rules/EstadoDeMano.h"

// The seat at place vez (0..3) of the current mus round: the mano's pair
// first (mano, tercero), then the other (segundo, postre); in a mus corrido,
// one seat after another from the mano.
int AsientoDelMus(const EstadoDeMano& e, int vez);
// The partner of the pair's first speaker leaves the mus to it: only the
// person may be left it, and not in a mus corrido.
bool PuedeCederMus(const EstadoDeMano& e, int jugador);

// A seat that may open the lance (one without pares, or without juego when
// the juego is disputed, does not speak).
bool PuedeAbrir(const EstadoDeMano& e, int lance, int jugador);

struct Respondedores {
    int primero;
    int segundo;
    bool primeroHabla;  // false: one seat answers alone, as the second
};
Respondedores QuienesRespondenEn(const EstadoDeMano& e, int lance, int pareja);

// What a seat may truly declare of its hand (kSinSena: nothing).
TipoSena DeclaracionCierta(const EstadoDeMano& e, int jugador);
