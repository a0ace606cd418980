// Every seat's four cards valued once per lance, so that betting, the count
// and the computer players compare plain integers: larger is better.
#pragma once

#include <array>
#include <cstdint>

#include "rules/Asientos.h"

struct Juego;

enum Lance : int { kGrande = 0, kChica = 1, kPares = 2, kJuego = 3 };

inline constexpr std::array<std::int32_t, 10> kPesoRango = {
    10, 50, 250, 1250, 6200, 31000, 155000, 775000, 3800000, 19000000};

struct ValorAsiento {
    std::int32_t ValorGrande = 0;
    std::int32_t ValorChica = 0;
    std::int32_t TipoPares = 0;  // 0 none, 1 par, 2 medias, 3 duples
    std::int32_t ValorPares = 0;
    std::int32_t PuntosJuego = 0;
    std::int32_t ValorJuego = 0;  // juego rank 1..10, or the punto (-27..-1)
    bool TieneTreintaYUnaReal = false;
};

struct ValoresMano {
    std::array<ValorAsiento, kNumeroAsientos> asiento;
    bool SeJueganPares = false;
    bool SeJuegaJuego = false;
    bool AlPunto = false;
};

// The value of one hand of four cards for a seat with a pares seat bonus
// (3 mano .. 0 postre).
ValorAsiento ValoraMano(const std::array<std::int16_t, 4>& cartas, bool reyesPitos4,
                        bool treintaYUnaReal, int bonoAsiento);

// Values seats 0..3 from the hands and the seat order, and sets the flags.
void EvaluaManos(Juego& juego);

// The winner of a lance: the best value in turn from the mano, ties to the
// seat nearer the mano; in the Juego (not the Punto) the 31 real wins.
int GanadorLance(const Juego& juego, int lance);
// A seat's value in a lance (Grande, Chica, Pares, else Juego or Punto).
// Inline: the characters' rules ask it millions of times in a search.
inline std::int32_t ValorDeLance(const ValorAsiento& v, int lance)
{
    switch (lance) {
        case kGrande:
            return v.ValorGrande;
        case kChica:
            return v.ValorChica;
        case kPares:
            return v.ValorPares;
        default:
            return v.ValorJuego;
    }
}
// True when the Juego is decided by a seat's 31 real.
bool DecideTreintaYUnaReal(const Juego& juego, int lance);
