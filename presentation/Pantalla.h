// The screen the windows adapt to. Windows are laid out in twips for a
// 9600 x 6000 design and scaled by the factors measured here.
#pragma once

struct Juego;

inline constexpr int kTwipsPorPixel = 15;

// Measures the screen through the platform and fills the screen fields of
// juego.sistema (size, type text, scale factors); writes the two history lines.
void CalculaPantalla(Juego& juego);
