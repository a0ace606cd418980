// The guided demonstrations of the table's help menu: each explains a part of
// the table in information boxes while it blinks that part, or makes the
// partner (seat 2) pull the faces it shows. Runs on the live table and
// returns when it is over.
#pragma once

#include <string>

struct Juego;

// The topics, as the help menu names them.
namespace TemaAyuda {
inline constexpr const char* Iconos = "iconos";
inline constexpr const char* Hora = "hora";
inline constexpr const char* Jefe = "jefe";
inline constexpr const char* Descarte = "descarte";
inline constexpr const char* Tanteo = "tanteo";
inline constexpr const char* ComoVerSenas = "comoverseñas";
inline constexpr const char* ComoPasarSenas = "comopasarseñas";
inline constexpr const char* Mano = "mano";
inline constexpr const char* Senas = "señas";
}  // namespace TemaAyuda

// Runs one topic (an unknown one shows nothing), then puts the partner's
// face back, says "Continuamos la partida..." and lifts PartidaEnPausa so the
// match goes on. A failing topic is reported with tag "APFP".
void AyudaTema(Juego& juego, const std::string& tema);
