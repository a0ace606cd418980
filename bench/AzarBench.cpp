// The cost of the draws a shuffle is made of: every draw lets pending events
// run first, so this is the floor under the cost of one hand.
#include <benchmark/benchmark.h>

#include "base/Azar.h"
#include "base/Juego.h"
#include "headless/PlataformaSinVentanas.h"

static void BM_Aleatorio2002(benchmark::State& estado)
{
    PlataformaSinVentanas plataforma;
    Juego juego(plataforma, 7);
    for (auto _ : estado) {
        int suma = 0;
        for (int i = 0; i < 2002; ++i)
            suma += Aleatorio(juego, 40);
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(BM_Aleatorio2002);
