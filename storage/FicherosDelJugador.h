// The files a player keeps from one run to the next (the options and their
// copy, the records, the Maestro settings, the saved matches) as their readers
// find them: missing, read, or damaged. A damaged file is kept aside under a
// name of its own for the player to see, never overwritten, and what was
// recovered from where goes to the event log at once and to one box.
#pragma once

#include <cstdint>
#include <string>

#include "storage/TextoDeFichero.h"

struct Juego;

// Larger than any file the program writes by far; a larger one is damage.
inline constexpr std::uintmax_t kTopeFicheroDelJugador = 1u << 20;

struct FicheroDelJugador {
    enum class Estado { Falta, Leido, Danado };
    Estado estado = Estado::Falta;
    TextoDeFichero texto;  // Leido: its text, in Windows-1252
    std::string dano;      // Danado: what is wrong with it
};

// Tells apart a missing file, a folder or anything else in its place, one
// larger than kTopeFicheroDelJugador, one that cannot be read and bytes that
// are not text. A file read in another encoding is logged.
FicheroDelJugador LeeFicheroDelJugador(Juego& juego, const std::string& ruta);

// Renames the damaged file (or whatever stands in its place) to
// ruta + ".dañado-" + yyyy-mm-dd, removing an older one of the same file. The
// sentence that tells the player where it went, or that it could not be moved.
std::string ApartaDanado(Juego& juego, const std::string& ruta);

// The file's name without its folder.
std::string NombreDeFichero(const std::string& ruta);

// Writes the notice to the event log and keeps it for MuestraRecuperaciones.
void AvisaRecuperacion(Juego& juego, const std::string& texto);

// Shows the notices kept since the last call together in one box, and
// forgets them; nothing when there are none.
void MuestraRecuperaciones(Juego& juego);
