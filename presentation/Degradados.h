// The painted backgrounds of the windows and panels, by code: a colour that
// grows from black at the top to the code's colour at the bottom, straight or
// with a wave. Described here, without any drawing; a painter draws the rows.
#pragma once

#include <optional>

struct Juego;

enum class EstiloDegradado { Recto, Ondulado };

struct Degradado {
    EstiloDegradado estilo = EstiloDegradado::Recto;
    int rojo = 0;  // the bottom colour, 0..255 each
    int verde = 0;
    int azul = 0;
};

struct ColorFila {
    int rojo = 0;
    int verde = 0;
    int azul = 0;
    bool operator==(const ColorFila&) const = default;
};

// The gradient of a code (20..26 wavy, 30..35 straight); nothing for any other.
std::optional<Degradado> DegradadoDeCodigo(int codigo);

// As DegradadoDeCodigo, and an unknown code writes its error line to the
// history.
std::optional<Degradado> BuscaDegradado(Juego& juego, int codigo);

// The colour of row y of a target alto rows high; the wave is tighter on a
// target shorter than a tenth of the screen.
ColorFila ColorDeFila(const Degradado& degradado, int y, int alto, int altoPantalla);
