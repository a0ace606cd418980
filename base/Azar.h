// The random source of the game: one seedable generator owned by Juego.
#pragma once

#include <cstdint>
#include <deque>

#include "base/MotorMT64.h"

struct Juego;

class GeneradorAzar {
  public:
    void Siembra(std::uint64_t semilla) { motor_.Siembra(semilla); }
    // Seeded and with its first block made, to be copied more than once.
    void SiembraParaCopias(std::uint64_t semilla)
    {
        motor_.Siembra(semilla);
        motor_.Prepara();
    }
    // Uniform in [0, 1), from 53 bits of the engine; the same on every compiler.
    double Fraccion() { return static_cast<double>(motor_() >> 11) * 0x1.0p-53; }
    // floor(Fraccion() * n) for n >= 1, the draw of Aleatorio.
    int Entero(int n) { return EnteroDeFraccion(motor_() >> 11, n); }

    // floor(m / 2^53 * n) exactly as the double arithmetic rounds it, for
    // m < 2^53 and n >= 1. Small n use one integer product, which differs from
    // the doubles only when the product lies just below a whole number; those
    // few go the double way.
    static int EnteroDeFraccion(std::uint64_t m, int n)
    {
        constexpr std::uint64_t kUno = 1ULL << 53;
        constexpr int kTopeEntero = 1 << 11;
        if (n < kTopeEntero) {
            const std::uint64_t producto = m * static_cast<std::uint64_t>(n);
            if ((producto & (kUno - 1)) < kUno - kTopeEntero) [[likely]]
                return static_cast<int>(producto >> 53);
        }
        return static_cast<int>(static_cast<double>(m) * 0x1.0p-53 * n);
    }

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
