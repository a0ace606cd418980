// The random source of the game: one seedable generator owned by Juego.
#pragma once

#include <cstdint>
#include <deque>

#include "shell/MotorMT64.h"

struct Juego;

class GeneradorAzar {
  public:
    void Siembra(std::uint64_t semilla) { motor_.seed(semilla); }
    // Uniform in [0, 1), from 53 bits of the engine; the same on every compiler.
    double Fraccion() { return static_cast<double>(motor_() >> 11) * 0x1.0p-53; }

    // Tests: the next results of Aleatorio, given before the engine is asked.
    std::deque<int> sorteosGuionados;

  private:
    MotorMT64 motor_{1};
};

// A whole number 0..n-1 (0 when n < 1). Lets pending events run first, as every
// draw of the game does.
int Aleatorio(Juego& juego, int n);

// A random fraction in [0, 1) with the same event processing, for the few
// places that compare a trait or a probability with a raw draw.
double FraccionAleatoria(Juego& juego);

// Seeds from the fixed seed of the run, or from the clock when there is none,
// then draws one number and drops it.
void SiembraAzar(Juego& juego);
