/*
 * Turns four hands into values per seat plus the table's flags, then picks a lance's winner from
 * those values alone. ValoraMesa must get the same mano as GanadorDeLance, because the seat bonus
 * inside the pares value depends on it. Results are stored by seat number, though the loops walk
 * in turn from the mano.
 */
#include "rules/ValoresDeMesa.h"

#include <utility>

void OrdenaMano(std::array<Carta, 4>& mano, bool reyesPitos4)
{
    // k starts at 0, not at i + 1: with this comparison a shortened inner loop would sort high to
    // low.
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            if (RangoCarta(reyesPitos4, mano[i]) < RangoCarta(reyesPitos4, mano[k]))
                std::swap(mano[i], mano[k]);
}

ValoresMano ValoraMesa(const ManosMesa& manos, int mano, bool reyesPitos4, bool treintaYUnaReal)
{
    ValoresMano vm;
    for (int posicion = 0; posicion < kNumeroAsientos; ++posicion) {
        const int j = MasAsientos(mano, posicion);
        vm.asiento[j] = ValoraMano(manos[j], reyesPitos4, treintaYUnaReal, 3 - posicion);
    }
    bool alguienJuego = false;
    std::array<bool, 2> pares{}, juego31{};
    for (int j = 0; j < kNumeroAsientos; ++j) {
        const ValorAsiento& v = vm.asiento[j];
        if (v.ValorJuego >= 0) alguienJuego = true;
        if (v.TipoPares >= 1) pares[ParejaDe(j)] = true;
        if (v.PuntosJuego >= 31) juego31[ParejaDe(j)] = true;
    }
    vm.AlPunto = !alguienJuego;
    vm.SeJueganPares = pares[0] && pares[1];
    vm.SeJuegaJuego = !vm.AlPunto && juego31[0] && juego31[1];
    return vm;
}

namespace {

int TieneLaReal(const ValoresMano& valores)
{
    int ganador = -1;
    for (int j = 0; j < kNumeroAsientos; ++j)
        if (valores.asiento[j].TieneTreintaYUnaReal) ganador = j;
    return ganador;
}

}  // namespace

bool DecideTreintaYUnaReal(const ValoresMano& valores, int lance)
{
    return lance == kJuego && !valores.AlPunto && TieneLaReal(valores) >= 0;
}

int GanadorDeLance(const ValoresMano& valores, int mano, int lance)
{
    if (DecideTreintaYUnaReal(valores, lance)) return TieneLaReal(valores);
    // A punto is negative (30 points give -1, 4 give -27), so the Juego needs a start below them
    // all; the other lances' values never go under 0.
    std::int32_t mejor = lance == kJuego ? -100 : 0;
    int ganador = mano;
    for (int posicion = 0; posicion < kNumeroAsientos; ++posicion) {
        const int j = MasAsientos(mano, posicion);
        const std::int32_t valor = ValorDeLance(valores.asiento[j], lance);
        // Strictly greater, so an equal value later in the turn does not take the lance.
        if (valor > mejor) {
            mejor = valor;
            ganador = j;
        }
    }
    return ganador;
}
