// Traits the simulator sets over the characters' own, for measuring: one
// character as the whole opposing pair, and the level moving only some traits
// or one side.
// The game's level rules are untouched; only these runs see the change.
#pragma once

struct Juego;
struct OpcionesSim;

// After CargaPersonajes, with NivelJuego already the match's level.
void PonRasgosSim(Juego& juego, const OpcionesSim& opciones);
