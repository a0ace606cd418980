// Texts every screen and file shares: numbers with Spanish separators, today's
// date in the three styles of the program, and the version.
#pragma once

#include <string>

struct Juego;

// Thousands separated by ".", decimals (0..4) after ","; halves round away from zero.
std::string FormatoNumero(Juego& juego, double valor, int decimales);

// 0: 5-Ene-2025; 1: 05-01-2025; 2: 2025-01-05.
std::string TextoFecha(Juego& juego, int estilo);

std::string TextoVersion(Juego& juego);
