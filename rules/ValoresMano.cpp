/*
 * Values a single hand as plain integers and ties the table's valuation to the Juego. ValoraMano
 * sums rank weights and points in one pass, then derives pares, juego and the 31 real from them.
 * EvaluaManos keeps the result in juego.valores, which the last two functions read, so it must run
 * again when the cards, the mano or the two options change.
 */
#include "rules/ValoresMano.h"

#include "base/Juego.h"
#include "rules/Cartas.h"
#include "rules/ValoresDeMesa.h"

namespace {

// Just the order counts: 31, 32, 40, then 37 down to 33. Under 31 the result is negative and
// nearer zero is better, as 30 gives -1 and 29 gives -2.
std::int32_t ValorJuegoDePuntos(std::int32_t puntos)
{
    switch (puntos) {
        case 31:
            return 10;
        case 32:
            return 9;
        case 40:
            return 7;
        case 37:
            return 5;
        case 36:
            return 4;
        case 35:
            return 3;
        case 34:
            return 2;
        case 33:
            return 1;
        default:
            return puntos - 31;
    }
}

}  // namespace

ValorAsiento ValoraMano(const std::array<std::int16_t, 4>& cartas, bool reyesPitos4,
                        bool treintaYUnaReal, int bonoAsiento)
{
    ValorAsiento v;
    std::array<int, 4> rango{};
    std::array<int, 10> cuantas{};
    for (int k = 0; k < 4; ++k) {
        rango[k] = RangoCarta(reyesPitos4, cartas[k]);
        ++cuantas[rango[k]];
        // Each weight exceeds four of the one below it (4 x 3800000 = 15200000 < 19000000), so one
        // higher card outweighs a whole hand of lower ones.
        v.ValorGrande += kPesoRango[rango[k]];
        v.ValorChica += kPesoRango[9 - rango[k]];
        v.PuntosJuego += PuntosCarta(reyesPitos4, cartas[k]);
    }
    for (int r = 0; r <= 9; ++r) {
        const int n = cuantas[r];
        if (n == 2 && v.TipoPares == 1) {
            v.TipoPares = 3;
        } else if (n == 3) {
            v.TipoPares = 2;
        } else if (n == 2 && v.TipoPares == 0) {
            v.TipoPares = 1;
        } else if (n == 4) {
            v.TipoPares = 3;
        }
    }
    // The type dominates, since the matched cards added below reach at most 3 x 19000000. The
    // bonus 0..3 stays under the smallest weight, 10, so it just breaks ties: a pair of rank 9
    // with bonus 2 gives 119000002.
    v.ValorPares = v.TipoPares * 100000000 + bonoAsiento;
    if (v.TipoPares != 0) {
        std::array<bool, 4> emparejada{};
        for (int k = 0; k <= 2; ++k) {
            for (int m = k + 1; m <= 3; ++m) {
                if (!emparejada[m] && rango[m] == rango[k]) {
                    emparejada[m] = true;
                    v.ValorPares += kPesoRango[rango[k]];
                }
            }
        }
    }
    v.ValorJuego = ValorJuegoDePuntos(v.PuntosJuego);
    // Without a rank 0 card the chica reaches 15200000 at most; a single one adds 19000000 and
    // rules the hand out.
    v.TieneTreintaYUnaReal =
        treintaYUnaReal && v.PuntosJuego == 31 && v.TipoPares == 2 && v.ValorChica < 19000000;
    return v;
}

void EvaluaManos(Juego& juego)
{
    ManosMesa manos;
    for (int j = 0; j < kNumeroAsientos; ++j) {
        const auto& fila = juego.cartas.CartasJugador[j];
        manos[j] = {fila[0], fila[1], fila[2], fila[3]};
    }
    juego.valores = ValoraMesa(manos, juego.orden.Mano, juego.opciones.ReyesPitos4,
                               juego.opciones.TreintaYUnaReal);
}

bool DecideTreintaYUnaReal(const Juego& juego, int lance)
{
    return DecideTreintaYUnaReal(juego.valores, lance);
}

int GanadorLance(const Juego& juego, int lance)
{
    return GanadorDeLance(juego.valores, juego.orden.Mano, lance);
}
