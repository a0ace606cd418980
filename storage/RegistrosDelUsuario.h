// The logs as files of the user's data folder, from one run to the next and
// out to the desktop. Apart from the writing of a line, which never waits:
// these may tell the user something and wait for the box.
#pragma once

struct Juego;

// Startup: keeps the previous run's event log as the "anterior" file.
void RotaEventos(Juego& juego);
// Startup: replaces a history grown past kTopeHistorial bytes.
void RotaHistorial(Juego& juego);
// Copies the logs to the desktop and tells the user what was copied.
void CopiaLogsEscritorio(Juego& juego);
