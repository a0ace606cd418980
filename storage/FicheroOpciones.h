// The options file and its backup in the data folder. The main file is read
// at startup and at every match start; the backup is refreshed after every
// write and read only when the main file is missing.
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

// Reads one options file into juego.opciones and validates them. False when
// the file does not exist (the options are validated all the same).
bool LeeFicheroOpciones(Juego& juego, const std::string& ruta);

// The main file, or the backup when the main file is missing.
void CargaOpciones(Juego& juego);

// Brings every option and the carried-over score into range.
void ValidaOpciones(Juego& juego);

// The three computer seats drawn as for a new user: seat k gets
// k + 3 × (a draw of 0..3).
void SorteaPersonajes(Juego& juego);
