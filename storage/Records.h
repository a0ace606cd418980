// The records table as the game keeps it: the human's score, the current
// row, reading it at startup and saving it after a match.
#pragma once

#include <cstdint>
#include <string>

#include "storage/TablaRecords.h"

struct Juego;

// The human's score from the current Tanteo and Dificultad, kept in
// PuntosHumano and written to the history.
std::int32_t CalculaPuntos(Juego& juego);

// A result won or lost against Maestro rivals carries this after its level.
inline constexpr const char* kMarcaMaestro = " (M)";
// The level column of the human's row: "Profesional", or "Profesional (M)".
std::string NivelDeLaFila(const Juego& juego);

// Writes the human's current result into row 14 and follows that row.
void PonFilaActual(Juego& juego);

// Reads the file into the table; a missing file gives the default table, a
// damaged one is kept aside and gives the default table and a notice for the
// player. Either new table is saved at once.
void LeeRecords(Juego& juego);

// Scores the human, enters the result in row 14, sorts and saves the table.
void GuardaRecords(Juego& juego);
