// Saving, loading and deleting matches as the game does it: the state moves
// between the game and the file's record, and the user is told what happened.
#pragma once

#include <string>

#include "storage/PartidaSalvada.h"

struct Juego;

// The match state a file holds, taken from the game, and put back into it.
DatosPartida DatosDelJuego(const Juego& juego);
void PonDatosEnElJuego(Juego& juego, const DatosPartida& datos);

// Writes the current match to a new file; tells the user where, or that it
// could not be saved.
void GuardaPartida(Juego& juego);

// Reads the file PartidaCargada into the match state, mus corrido off, the
// player's name left as the options have it; a missing file leaves the state
// as it is, mus corrido on, and no loaded match. A damaged file is refused
// with a box and kept as it is: false then, and there is nothing to play.
bool LeePartida(Juego& juego);

// At startup: a save cut short between its writing and its rename leaves
// "<name>.sav.tmp". A whole one, newer than any "<name>.sav", takes that
// name; any other is removed. Both are logged.
void RecuperaPartidasInterrumpidas(Juego& juego);

// Asks whether to save at the end of the count and quit; arranges it on yes.
void PideSalvarAlTerminar(Juego& juego);
// The table's save button: its click, then the question.
void PideSalvarYSalir(Juego& juego);

// "Mus-" + today as yyyy-mm-dd + "_" + the smallest free number + ".sav".
std::string NombreNuevaPartida(Juego& juego);

// Deletes the loaded match's file; false (with a history notice) when none is loaded.
bool BorraPartidaCargada(Juego& juego);
