// The seat the person plays from: everything of the person's own that asks
// which seat it is asks here.
#pragma once

struct Juego;

inline int AsientoPersona(const Juego&)
{
    return 0;
}
