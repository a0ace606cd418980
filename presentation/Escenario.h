// The match's background: the scene with the three characters at the table,
// composed once per match before the table window shows.
#pragma once

#include <string>

struct Juego;

inline constexpr const char* kFicheroEscenario = "Escenario_temp.bmp";

// Draws the furniture style and has the scene of the options, with the
// characters seated at the table (MesaDeJuego seats them once per table, so
// that whoever adjusted their traits afterwards keeps them), painted and
// saved as Escenario_temp.bmp in the data folder; then the event-log line. A picture that could not
// be written is reported under "SIFAFB", leaves no picture, and the rest goes on.
void ComponeEscenario(Juego& juego);
