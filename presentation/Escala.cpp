/*
 * Derives the window's scale factors once from its pixel size, then applies them to rectangles and
 * fonts, rounding to the nearest pixel at the end.
 */
#include "presentation/Escala.h"

#include <algorithm>
#include <cmath>

#include "presentation/Pantalla.h"

namespace {

int Redondea(double v)
{
    return static_cast<int>(std::lround(v));
}

}  // namespace

FactoresEscala FactoresDeVentana(int anchoPixeles, int altoPixeles)
{
    FactoresEscala f;
    // At least one pixel is assumed, so a window of size zero still gives factors above zero.
    f.x = kTwipsPorPixel * static_cast<double>(std::max(anchoPixeles, 1)) / kAnchoDiseno;
    f.y = kTwipsPorPixel * static_cast<double>(std::max(altoPixeles, 1)) / kAltoDiseno;
    // A window twice the design's width but just its height gets 10/9 of the y factor, not 2.
    f.x = std::min(f.x, (10.0 / 9.0) * f.y);
    f.fuente = std::min(f.x, f.y);
    return f;
}

Rectangulo APixeles(const Rectangulo& t, const FactoresEscala& f)
{
    // Both edges are mapped, so neighbouring pictures meet without gaps.
    const int izquierda = Redondea(t.izquierda * f.x / kTwipsPorPixel);
    const int arriba = Redondea(t.arriba * f.y / kTwipsPorPixel);
    const int derecha = Redondea(t.Derecha() * f.x / kTwipsPorPixel);
    const int abajo = Redondea(t.Abajo() * f.y / kTwipsPorPixel);
    return {izquierda, arriba, derecha - izquierda, abajo - arriba};
}

Rectangulo ControlAPixeles(const Rectangulo& t, const FactoresEscala& f)
{
    // A height of 300 takes x; 450 does so only when the width is 450 too.
    const bool pequeno = (t.alto > 100 && t.alto < 400) || (t.alto < 500 && t.ancho == t.alto);
    const double fy = pequeno ? f.x : f.y;
    return {Redondea(t.izquierda * f.x / kTwipsPorPixel), Redondea(t.arriba * f.y / kTwipsPorPixel),
            Redondea(t.ancho * f.x / kTwipsPorPixel), Redondea(t.alto * fy / kTwipsPorPixel)};
}

int PixelesFuente(double puntos, const FactoresEscala& f)
{
    return std::max(1, Redondea(puntos * 20 * f.fuente / kTwipsPorPixel));
}
