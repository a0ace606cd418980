// The whole game on the headless platform, as the simulator plays it but
// without its checks: the three characters, seat 0 answering the panel as a
// sensible player, speech and the table's timer on virtual time, the options
// and records written at every match start, the history file off.
#include <benchmark/benchmark.h>

#include "JuegoDeBench.h"

static void BM_PartidaConPersonajes(benchmark::State& estado)
{
    PartidasConPersonajes partidas(7);
    for (auto _ : estado)
        partidas.JuegaPartida();
    estado.SetItemsProcessed(partidas.manos);
    estado.counters["manos_por_partida"] =
        static_cast<double>(partidas.manos) / static_cast<double>(estado.iterations());
}
BENCHMARK(BM_PartidaConPersonajes)->Unit(benchmark::kMicrosecond);
