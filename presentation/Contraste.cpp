/*
 * Measures how well a colour stands out over a label's background pixels and picks a readable one.
 * ColoresDeRotulo lists the candidates in order of preference, and ColorLegible tries them through
 * FondoRotulo::ContrasteCon.
 */
#include "presentation/Contraste.h"

#include <algorithm>
#include <cmath>

namespace {

double Lineal(unsigned componente)
{
    // Undoes the sRGB coding, because luminance is a weighted sum of linear light.
    const double c = componente / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

unsigned RgbDeColor(int valor)
{
    const auto v = static_cast<unsigned>(valor);
    // Swaps red and blue: 0x3232FA becomes 0xFA3232.
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

double Luminancia(unsigned rgb)
{
    return 0.2126 * Lineal((rgb >> 16) & 0xFF) + 0.7152 * Lineal((rgb >> 8) & 0xFF) +
           0.0722 * Lineal(rgb & 0xFF);
}

double Contraste(double a, double b)
{
    // The order of the arguments does not matter, and 0.05 keeps black from dividing by zero:
    // white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double FondoRotulo::ContrasteCon(unsigned rgb, double parte) const
{
    if (luminancias.empty()) return 21;
    const double l = Luminancia(rgb);
    std::vector<double> contrastes;
    contrastes.reserve(luminancias.size());
    for (const float fondo : luminancias)
        contrastes.push_back(Contraste(l, fondo));
    const auto n = static_cast<double>(contrastes.size());
    // With 200 pixels and parte 0.1 the cut is index 20, so the 20 lowest contrasts are passed
    // over. The clamp keeps parte 1 on the last element.
    const auto corte =
        contrastes.begin() + static_cast<std::ptrdiff_t>(std::clamp(n * parte, 0.0, n - 1));
    std::nth_element(contrastes.begin(), corte, contrastes.end());
    return *corte;
}

FondoRotulo FondoRotulo::Oscurecido(double alfa) const
{
    // Each coded component scales by 1 - alfa; luminance by about its 2.2th power.
    const auto factor = static_cast<float>(std::pow(1 - std::clamp(alfa, 0.0, 1.0), 2.2));
    FondoRotulo oscuro = *this;
    for (float& l : oscuro.luminancias)
        l *= factor;
    return oscuro;
}

ColorRotulo ColorLegible(const std::vector<unsigned>& colores, const FondoRotulo& fondo,
                         double minimo, double parte)
{
    // Starts at contrast 0, so the first candidate replaces it; an empty list returns black with
    // contrast 0.
    ColorRotulo mejor;
    for (const unsigned rgb : colores) {
        const double contraste = fondo.ContrasteCon(rgb, parte);
        if (contraste >= minimo) return {rgb, contraste};
        if (contraste > mejor.contraste) mejor = {rgb, contraste};
    }
    return mejor;
}

std::vector<unsigned> ColoresDeRotulo(int valor)
{
    std::vector<unsigned> colores{RgbDeColor(valor)};
    const auto n = static_cast<int>(std::size(kColoresAleatorios));
    // A valor outside the table gives 8, so the round starts at entry 1 and ends at 0, adding all
    // eight. A valor inside it comes round last and is skipped as a duplicate.
    const int propio = static_cast<int>(
        std::find(std::begin(kColoresAleatorios), std::end(kColoresAleatorios), valor) -
        std::begin(kColoresAleatorios));
    for (int i = 1; i <= n; ++i) {
        const int c = kColoresAleatorios[(propio + i) % n];
        if (c != valor) colores.push_back(RgbDeColor(c));
    }
    return colores;
}
