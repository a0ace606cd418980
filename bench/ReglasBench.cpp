// The rules engine's cost: valuing the four hands after a deal, and one whole
// headless hand (deal, mus, lances, count) with seats choosing at random.
#include <benchmark/benchmark.h>

#include "MotorDesnudo.h"
#include "base/Juego.h"
#include "headless/PlataformaSinVentanas.h"
#include "rules/Cartas.h"
#include "rules/ValoresMano.h"

static void BM_EvaluaManos(benchmark::State& estado)
{
    PlataformaSinVentanas plataforma;
    plataforma.Traza().GrabaMesa(false);
    Juego juego(plataforma, 7);
    BarajaCartas(juego);
    for (int h = 0; h < 4; ++h)
        for (int s = 0; s < 4; ++s)
            juego.cartas.CartasJugador[s][h] = TomaCarta(juego);
    for (auto _ : estado) {
        EvaluaManos(juego);
        benchmark::DoNotOptimize(juego.valores);
    }
}
BENCHMARK(BM_EvaluaManos);

static void BM_ManoCompleta(benchmark::State& estado)
{
    MotorDesnudo motor(7);
    for (auto _ : estado)
        motor.JuegaMano();
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_ManoCompleta);
