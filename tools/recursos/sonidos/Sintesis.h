// A small synthesiser for the effects and the music: oscillators, noise,
// plucked strings, envelopes, filters and mixing, all deterministic (noise
// comes from a seeded generator of our own, never from the clock).
#pragma once

#include <cstdint>
#include <functional>

#include "tools/recursos/sonidos/Wav.h"

// A seeded generator of our own, the same on every machine and compiler.
class RuidoBlanco {
  public:
    explicit RuidoBlanco(std::uint32_t semilla) : estado_(semilla * 2654435761u + 1u) {}
    // Uniform in [0, 1).
    double Fraccion();
    // Uniform in [-1, 1).
    float Muestra() { return static_cast<float>(2.0 * Fraccion() - 1.0); }

  private:
    std::uint64_t estado_;
};

enum class Onda { Seno, Sierra, Cuadrada, Triangulo };

// A frequency in Hz (or a gain, a filter centre...) that may change over the
// seconds since the start of the sound.
using Curva = std::function<double(double t)>;
Curva Constante(double valor);
// From a to b along dur seconds, on a logarithmic scale (how a pitch glides).
Curva Glisando(double a, double b, double dur);

Senal Silencio(double segundos, int frecuencia = 22050);
Senal Tono(double segundos, const Curva& hz, Onda onda = Onda::Seno, int frecuencia = 22050);
Senal Ruido(double segundos, std::uint32_t semilla, int frecuencia = 22050);
// A plucked string (Karplus-Strong): guitar and harp notes. brillo 0..1.
Senal Cuerda(double hz, double segundos, std::uint32_t semilla, double brillo = 0.5,
             int frecuencia = 22050);

// A string plucked, made of harmonics that die the faster the higher they
// are: exact in pitch at any height, unlike Cuerda. The fundamental loses 60 dB
// over caida seconds.
Senal Pulsada(double hz, double segundos, double fuerza, double caida, int frecuencia = 22050);

// Linear rise over ataque seconds, then an exponential fall that loses 60 dB
// over caida seconds (caida <= 0: no fall).
void Envolvente(Senal& s, double ataque, double caida);
// Linear fades at both ends.
void Fundidos(Senal& s, double entrada, double salida);
// Multiplies every sample by the curve at its time.
void Modula(Senal& s, const Curva& ganancia);
// Scales so that the largest |sample| is pico.
void Normaliza(Senal& s, double pico);

// A one-pole low-pass.
void PasoBajo(Senal& s, double corteHz);
// A resonant band-pass whose centre may move (state-variable filter).
void PasoBanda(Senal& s, const Curva& centroHz, double q);

// Adds fuente into destino from the given second on, growing destino if needed.
void Mezcla(Senal& destino, const Senal& fuente, double desde, double ganancia = 1.0);
// Appends b after a.
void Encadena(Senal& a, const Senal& b);
