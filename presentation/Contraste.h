// How readable a colour is over what lies behind it: the contrast ratio of
// two relative luminances, as the web's accessibility guidelines measure it,
// and the choice of a label's colour from the ones it may take.
#pragma once

#include <vector>

// Below this a text is not readable for many people.
inline constexpr double kContrasteMinimo = 3.0;

// The eight colours a label takes at random, as the game's colour values
// (red + 256 × green + 65536 × blue).
inline constexpr int kColoresAleatorios[8] = {
    0,
    50 + 256 * 50 + 65536 * 250,
    250 + 256 * 50 + 65536 * 50,
    50 + 256 * 250 + 65536 * 50,
    250 + 256 * 250 + 65536 * 50,
    50 + 256 * 250 + 65536 * 250,
    250 + 256 * 50 + 65536 * 250,
    250 + 256 * 250 + 65536 * 250,
};
// A colour value of the game as 0xRRGGBB.
unsigned RgbDeColor(int valor);

// The relative luminance 0..1 of 0xRRGGBB.
double Luminancia(unsigned rgb);
// 1..21: how far apart two luminances are to the eye.
double Contraste(double luminanciaA, double luminanciaB);

// What lies behind a label: the luminance of each of its pixels.
struct FondoRotulo {
    std::vector<float> luminancias;
    // The contrast all but `parte` of its pixels reach against the colour;
    // 21 with no pixels.
    double ContrasteCon(unsigned rgb, double parte = 0.1) const;
    // The same under black of opacity `alfa` 0..1 (as the eye sees a
    // blend of the coded values).
    FondoRotulo Oscurecido(double alfa) const;
};

struct ColorRotulo {
    unsigned rgb = 0;
    double contraste = 0;
};
// The first of `colores` (0xRRGGBB) that reaches `minimo` over the
// background (ContrasteCon with `parte`); when none does, the one that comes
// closest.
ColorRotulo ColorLegible(const std::vector<unsigned>& colores, const FondoRotulo& fondo,
                         double minimo = kContrasteMinimo, double parte = 0.1);

// A label of the colour value `valor`, then the random colours from the one
// after it round, as 0xRRGGBB: the colours it may be painted in.
std::vector<unsigned> ColoresDeRotulo(int valor);
