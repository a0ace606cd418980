// The whole game on the headless platform, as the simulator plays it but
// without its checks: the three characters, seat 0 answering the panel as a
// sensible player, speech and the table's timer on virtual time, the options
// and records written at every match start, the history file off.
#include <benchmark/benchmark.h>

#include "JuegoDeBench.h"
#include "headless/PoliticasHumano.h"
#include "rules/Partida.h"
#include "shell/MesaDeJuego.h"

static void BM_PartidaConPersonajes(benchmark::State& estado)
{
    JuegoDeBench j(7);
    Juego& juego = j.juego;
    MesaDeJuego mesa(juego);
    PoliticaJugador humano(juego);
    j.plataforma.Mesa().PonPoliticaHumano(&humano);
    long long manos = 0;
    juego.servicios.AlTerminarMano = [&](Juego&) { ++manos; };
    for (auto _ : estado) {
        ReiniciaPartida(juego);
        BucleDePartida(juego);
    }
    estado.SetItemsProcessed(manos);
    estado.counters["manos_por_partida"] =
        static_cast<double>(manos) / static_cast<double>(estado.iterations());
}
BENCHMARK(BM_PartidaConPersonajes)->Unit(benchmark::kMicrosecond);
