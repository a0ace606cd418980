/*
 * Maps a background code to a style and a bottom colour, then computes the colour of a single row
 * from them. The painter looks the code up once and asks for row after row; no state is kept
 * between rows.
 */
#include "presentation/Degradados.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Juego.h"
#include "base/Registro.h"

std::optional<Degradado> DegradadoDeCodigo(int codigo)
{
    const bool ondulado = codigo >= 20 && codigo <= 26;
    if (!ondulado && (codigo < 30 || codigo > 35)) return std::nullopt;
    const EstiloDegradado estilo = ondulado ? EstiloDegradado::Ondulado : EstiloDegradado::Recto;
    // By the code's last digit: blue, green, red, cyan, white, yellow, magenta.
    static constexpr int kFondos[7][3] = {{0, 0, 160},  {0, 128, 0},   {160, 0, 0},  {0, 128, 128},
                                          {64, 64, 96}, {128, 128, 0}, {128, 0, 128}};
    // The range test above keeps the last digit within 0..6: code 26 takes entry 6, code 35 entry
    // 5.
    const auto& c = kFondos[codigo % 10];
    const int azul = codigo == 30 ? 128 : c[2];  // the straight blue is darker
    return Degradado{estilo, c[0], c[1], azul};
}

std::optional<Degradado> BuscaDegradado(Juego& juego, int codigo)
{
    const auto degradado = DegradadoDeCodigo(codigo);
    if (!degradado)
        Historial(juego, "*** ERROR ***  No existe color de formulario degradado " +
                             std::to_string(codigo));
    return degradado;
}

ColorFila ColorDeFila(const Degradado& degradado, int y, int alto, int altoPantalla)
{
    // A target without height counts as its top row, which avoids a division by zero.
    const double t = alto > 0 ? static_cast<double>(y) / alto : 0;
    const double k = alto * 10 < altoPantalla ? 50.0 / 3.0 : 25.0;
    const auto componente = [&](int fondo) {
        const double base = fondo * t;
        // Half way down a straight gradient, a component of 160 gives (80 + 15) * 0.5 = 47.5, cut
        // to 47.
        const double valor = degradado.estilo == EstiloDegradado::Recto
                                 ? (base + 15) * t
                                 : (base + 10 + 50 * std::sin(k * std::pow(t, k / 10))) * t;
        // With a component of 0 the wave goes negative once the sine falls below -0.2, so the
        // clamp is needed.
        return std::clamp(static_cast<int>(valor), 0, 255);
    };
    return {componente(degradado.rojo), componente(degradado.verde), componente(degradado.azul)};
}
