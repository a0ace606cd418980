// The options file and its backup in the data folder. The main file is read
// at startup and at every match start; the backup is refreshed after every
// write and read when the main file is missing or damaged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/LectorOpciones.h"
#include "storage/OpcionesPartida.h"

struct Juego;

inline constexpr const char* kFicheroOpciones = "Borinda_v2025_opciones.ini";
inline constexpr const char* kFicheroOpcionesCopia = "Borinda_v2025_opciones_bk.ini";

// The 44 lines of the file (UTF-8): a decorative header, the folders, the
// system block, then the options, which are the only lines read back.
std::vector<std::string> LineasOpciones(Juego& juego);

// Writes the main file and then the backup, each replaced whole. Never fails:
// a file that cannot be written is left as it was.
void GuardaOpciones(Juego& juego);

// The main file, or the backup when the main file is missing or damaged; with
// neither read whole, what could be read of them (the main file's over the
// backup's) over the options held. A damaged file is kept aside and the
// player told what was recovered from where. Then the options are validated
// and the Maestro settings read.
void CargaOpciones(Juego& juego);

// Brings every option and the carried-over score into range.
void ValidaOpciones(Juego& juego);

// The three computer seats drawn as for a new user: seat k gets
// k + 3 × (a draw of 0..3).
void SorteaPersonajes(Juego& juego);
