// Taking the program down: the one way out.
#pragma once

struct Juego;

// Saves the options, deletes the file of a loaded match still being played
// (it is not continued twice), removes the composed scene picture, writes the last
// history lines and ends the program: the calling routine, and every other
// one still waiting, unwinds through ProgramaTerminado. Safe to call more
// than once: only the first call acts. Every step ignores its own failure.
void SalirPrograma(Juego& juego);
