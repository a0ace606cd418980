// The rules engine's cost: valuing the four hands after a deal, and one whole
// headless hand (deal, mus, lances, count) with seats choosing at random.
#include <benchmark/benchmark.h>

#include "base/Juego.h"
#include "headless/AsientosDeCodigo.h"
#include "headless/PlataformaSinVentanas.h"
#include "rules/Partida.h"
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
    PlataformaSinVentanas plataforma;
    plataforma.Traza().GrabaMesa(false);
    Juego juego(plataforma, 7);
    AsientosAlAzar asientos(7);
    juego.decisiones = &asientos;
    juego.registro.historialEnFichero = false;
    juego.opciones.NivelJuego = 3;
    juego.partida.PartidaEnMarcha = true;
    ReiniciaPartida(juego);
    NuevoJuego(juego);
    for (auto _ : estado) {
        JuegaMano(juego);
        // Keep the match going whatever the hand decided.
        juego.partida.PartidaEnMarcha = true;
        juego.partida.PartidaTerminada = false;
        if (juego.partida.JuegoTerminado) {
            juego.tanteo = Tanteo{};
            NuevoJuego(juego);
        }
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_ManoCompleta);
