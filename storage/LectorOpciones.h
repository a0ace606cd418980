// Reading the options file back: a pure function of its bytes, so it can be
// fuzzed; it knows nothing of the game around it.
#pragma once

#include <cstddef>
#include <string_view>

#include "storage/Lectura.h"
#include "storage/OpcionesPartida.h"

inline constexpr std::size_t kTopeValorOpciones = 100;
// The second line of the file the program writes.
inline constexpr const char* kCabeceraFicheroOpciones = "   FICHERO DE CONFIGURACION DEL BORINDA ";

// Pure reader: applies every known key of the bytes to opciones; a missing
// key keeps its value, a repeated key takes its later value. Not whole when it
// stopped early on a number too large for its field (what was read stays),
// when no key is known, or when a file with the program's header lacks one
// of the options it writes (a file cut short).
Lectura LeeOpciones(std::string_view bytes, OpcionesPartida& opciones);

// Seats 1..3 each hold a character 1..12 of their own remainder mod 3.
bool AsientosValidos(const OpcionesPartida& o);
