// From twips of the 9600 x 6000 design to pixels of a window or screen: the
// factors and the two ways a rectangle scales. Shared by the table and the
// message windows.
#pragma once

#include "presentation/GeometriaPersonajes.h"

// The design's size in twips.
inline constexpr int kAnchoDiseno = 9600;
inline constexpr int kAltoDiseno = 6000;

// Twips of the design to twips of the window (x, y) and the fonts' factor.
struct FactoresEscala {
    double x = 1;
    double y = 1;
    double fuente = 1;
};
// From the window's client area in pixels: the design of 9600 x 6000 fills
// it, the width at most 10/9 of the height's factor.
FactoresEscala FactoresDeVentana(int anchoPixeles, int altoPixeles);

// A rectangle of the design in window pixels. Pictures of the scene (the
// background, faces, cards, bubbles) stretch with (x, y); a control (icon,
// label) small or square keeps its shape and takes x on both sides.
Rectangulo APixeles(const Rectangulo& twips, const FactoresEscala& f);
Rectangulo ControlAPixeles(const Rectangulo& twips, const FactoresEscala& f);
// A font of `puntos` points, in pixels: points × 20 twips × the font factor.
int PixelesFuente(double puntos, const FactoresEscala& f);
