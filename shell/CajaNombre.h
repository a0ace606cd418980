// The name box of the main menu and of the options screen: what it admits and
// what a change of its text sets.
#pragma once

#include <string>

struct Juego;

inline constexpr int kLargoNombre = 20;  // characters, not bytes
inline constexpr const char* kConsejoNombre =
    "Su nombre para identificarle en las tablas de los mejores del Mus";
inline constexpr const char* kPideNombre =
    "Introduce tu nombre... es importante personalizar el juego";

// The text without what the options file cannot hold (line breaks, tabs and
// other control characters, characters outside Windows-1252), cut to 20
// characters.
std::string NombreAdmitido(const std::string& texto);

// The box's text changed: NombreJugador takes the admitted text, and both
// name boxes show it. Returns what the box keeps. Tag "INJ".
std::string CambiaNombreJugador(Juego& juego, const std::string& texto);
