/*
 * Builds and shapes sounds as vectors of float samples. The makers, such as Tono and Cuerda, fill
 * in a signal got from Silencio; the shaping functions then change it in place, and Mezcla and
 * Encadena join signals into longer ones. Muestras turns seconds into sample counts. Mixing does
 * not limit the level, so sums may pass 1 until Normaliza scales them. The filters start from rest
 * at each call, so a sound has to be filtered whole, not in pieces.
 */
#include "tools/recursos/sonidos/Sintesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDosPi = 2.0 * std::numbers::pi;

std::size_t Muestras(double segundos, int frecuencia)
{
    // Rounds to the nearest sample and turns a negative time into none: 0.5 s at 22050 Hz is
    // 11025.
    return static_cast<std::size_t>(std::max(0.0, std::round(segundos * frecuencia)));
}

}  // namespace

double RuidoBlanco::Fraccion()
{
    // xorshift64*: plenty for noise, and fixed by its seed.
    estado_ ^= estado_ >> 12;
    estado_ ^= estado_ << 25;
    estado_ ^= estado_ >> 27;
    // The top 53 bits, as many as a double holds exactly, times 2^-53 stay below 1. The product is
    // not put back into estado_.
    return static_cast<double>((estado_ * 2685821657736338717ull) >> 11) * 0x1.0p-53;
}

Curva Constante(double valor)
{
    return [valor](double) { return valor; };
}

Curva Glisando(double a, double b, double dur)
{
    // Equal times give equal ratios: from 220 to 880 over 2 s passes 440 at 1 s, and b is held
    // afterwards. a and b must be above 0, and so must dur.
    return [=](double t) { return a * std::pow(b / a, std::clamp(t / dur, 0.0, 1.0)); };
}

Senal Silencio(double segundos, int frecuencia)
{
    return {frecuencia, std::vector<float>(Muestras(segundos, frecuencia), 0.0f)};
}

Senal Tono(double segundos, const Curva& hz, Onda onda, int frecuencia)
{
    Senal s = Silencio(segundos, frecuencia);
    double fase = 0;  // in cycles
    for (std::size_t i = 0; i < s.muestras.size(); ++i) {
        const double f = fase - std::floor(fase);
        double x = 0;
        switch (onda) {
            case Onda::Seno:
                x = std::sin(kDosPi * f);
                break;
            case Onda::Sierra:
                x = 2.0 * f - 1.0;
                break;
            case Onda::Cuadrada:
                x = f < 0.5 ? 1.0 : -1.0;
                break;
            case Onda::Triangulo:
                x = 4.0 * std::abs(f - 0.5) - 1.0;
                break;
        }
        s.muestras[i] = static_cast<float>(x);
        // Adding up the phase, rather than multiplying hz by the time, keeps the wave free of
        // jumps while the pitch moves.
        fase += hz(static_cast<double>(i) / frecuencia) / frecuencia;
    }
    return s;
}

Senal Ruido(double segundos, std::uint32_t semilla, int frecuencia)
{
    RuidoBlanco ruido(semilla);
    Senal s = Silencio(segundos, frecuencia);
    for (float& x : s.muestras)
        x = ruido.Muestra();
    return s;
}

Senal Cuerda(double hz, double segundos, std::uint32_t semilla, double brillo, int frecuencia)
{
    RuidoBlanco ruido(semilla);
    // The pitch is set by a whole number of samples: 440 Hz at 22050 gives 50.1, so 50.
    const std::size_t periodo = std::max<std::size_t>(2, Muestras(1.0 / hz, frecuencia));
    std::vector<float> linea(periodo);
    for (float& x : linea)
        x = ruido.Muestra();
    // A softer pluck starts from smoothed noise.
    for (int pasada = 0; pasada < static_cast<int>((1.0 - brillo) * 4); ++pasada) {
        for (std::size_t i = 1; i < periodo; ++i) {
            linea[i] = 0.5f * (linea[i] + linea[i - 1]);
        }
    }
    // The loop keeps whatever offset the noise had: many strings would pile it up.
    float media = 0;
    for (const float x : linea)
        media += x / static_cast<float>(periodo);
    for (float& x : linea)
        x -= media;
    Senal s = Silencio(segundos, frecuencia);
    // From 0.4985 to 0.4998 for brillo 0..1. Below 0.5 the sum of two samples shrinks a little at
    // every turn and the string dies away; above it the string would grow.
    const float perdida = static_cast<float>(0.4985 + 0.0013 * brillo);
    for (std::size_t i = 0; i < s.muestras.size(); ++i) {
        const std::size_t j = i % periodo;
        const float actual = linea[j];
        s.muestras[i] = actual;
        // Averaging with the next sample wears down the high harmonics first.
        linea[j] = perdida * (actual + linea[(j + 1) % periodo]);
    }
    return s;
}

Senal Pulsada(double hz, double segundos, double fuerza, double caida, int frecuencia)
{
    Senal s = Silencio(segundos, frecuencia);
    const std::size_t subida = static_cast<std::size_t>(frecuencia) * 3 / 1000;
    // Harmonics stay under 8820 Hz at a rate of 22050, clear of the 11025 where they would fold
    // back: a 1500 Hz note gets 5 of them.
    for (int k = 1; k <= 8 && k * hz < frecuencia / 2.5; ++k) {
        // A rotating phasor per harmonic: no sine per sample.
        const double paso = kDosPi * k * hz / frecuencia;
        const double c = std::cos(paso), sn = std::sin(paso);
        const double factor = std::pow(10.0, -3.0 * (1 + 0.6 * k) / (caida * frecuencia));
        // x starts at 0 and y at the harmonic's amplitude, so x follows a sine.
        double x = 0, y = fuerza / std::pow(k, 1.3), g = 1;
        for (std::size_t i = 0; i < s.muestras.size(); ++i) {
            const double entrada = i < subida ? static_cast<double>(i) / subida : 1.0;
            s.muestras[i] += static_cast<float>(x * g * entrada);
            const double nx = x * c + y * sn;
            y = y * c - x * sn;
            x = nx;
            g *= factor;
        }
    }
    Fundidos(s, 0, 0.03);  // a note cut short would click
    return s;
}

void Envolvente(Senal& s, double ataque, double caida)
{
    const double fs = s.frecuencia;
    const std::size_t subida = Muestras(ataque, s.frecuencia);
    // The fall multiplies by the same factor every sample.
    const double factor = caida > 0 ? std::pow(10.0, -3.0 / (caida * fs)) : 1.0;
    // The fall counts from the end of the rise: g stays 1 until then.
    double g = 1.0;
    for (std::size_t i = 0; i < s.muestras.size(); ++i) {
        if (i < subida) {
            s.muestras[i] *= static_cast<float>(static_cast<double>(i) / subida);
            continue;
        }
        s.muestras[i] *= static_cast<float>(g);
        g *= factor;
    }
}

void Fundidos(Senal& s, double entrada, double salida)
{
    const std::size_t n = s.muestras.size();
    // Capped at n for a sound shorter than its fade; fades that overlap multiply each other.
    const std::size_t a = std::min(n, Muestras(entrada, s.frecuencia));
    const std::size_t b = std::min(n, Muestras(salida, s.frecuencia));
    for (std::size_t i = 0; i < a; ++i)
        s.muestras[i] *= static_cast<float>(i) / a;
    for (std::size_t i = 0; i < b; ++i)
        s.muestras[n - 1 - i] *= static_cast<float>(i) / b;
}

void Modula(Senal& s, const Curva& ganancia)
{
    for (std::size_t i = 0; i < s.muestras.size(); ++i) {
        s.muestras[i] *= static_cast<float>(ganancia(static_cast<double>(i) / s.frecuencia));
    }
}

void Normaliza(Senal& s, double pico)
{
    float mayor = 0;
    for (const float x : s.muestras)
        mayor = std::max(mayor, std::abs(x));
    // Silence stays as it is; the scale below would divide by 0.
    if (mayor == 0) return;
    for (float& x : s.muestras)
        x *= static_cast<float>(pico / mayor);
}

void PasoBajo(Senal& s, double corteHz)
{
    // The share of the gap to the input that y closes at each sample: about 0.25 for 1000 Hz at
    // 22050.
    const float a = static_cast<float>(1.0 - std::exp(-kDosPi * corteHz / s.frecuencia));
    float y = 0;
    for (float& x : s.muestras)
        x = y += a * (x - y);
}

void PasoBanda(Senal& s, const Curva& centroHz, double q)
{
    double bajo = 0, banda = 0;
    const double amortigua = 1.0 / q;
    for (std::size_t i = 0; i < s.muestras.size(); ++i) {
        // Held to a sixth of the rate, 3675 Hz at 22050, which keeps f at 1 or less; this kind of
        // filter turns unstable as f grows.
        const double fc =
            std::min(centroHz(static_cast<double>(i) / s.frecuencia), s.frecuencia / 6.0);
        const double f = 2.0 * std::sin(std::numbers::pi * fc / s.frecuencia);
        const double alto = s.muestras[i] - bajo - amortigua * banda;
        // The order matters: bajo takes the banda just computed. At the centre the output is about
        // q times the input.
        banda += f * alto;
        bajo += f * banda;
        s.muestras[i] = static_cast<float>(banda);
    }
}

void Mezcla(Senal& destino, const Senal& fuente, double desde, double ganancia)
{
    // The place is counted at destino's rate and fuente is not resampled, so both must share one
    // rate.
    const std::size_t inicio = Muestras(desde, destino.frecuencia);
    if (destino.muestras.size() < inicio + fuente.muestras.size()) {
        destino.muestras.resize(inicio + fuente.muestras.size(), 0.0f);
    }
    for (std::size_t i = 0; i < fuente.muestras.size(); ++i) {
        destino.muestras[inicio + i] += static_cast<float>(ganancia) * fuente.muestras[i];
    }
}

void Encadena(Senal& a, const Senal& b)
{
    a.muestras.insert(a.muestras.end(), b.muestras.begin(), b.muestras.end());
}
