// The Maestro's cost on the headless platform: silent playouts per second
// from the start of a hand's betting, and the processor time of each of its
// decisions along whole matches against a sensible seat 0 (median, 99th
// percentile and maximum as counters, in milliseconds). Run pinned to one
// core: taskset -c 0 borinda-bench --benchmark_filter='Maestro|Jugada'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "JuegoDeBench.h"
#include "base/Juego.h"
#include "headless/AsientosDeCodigo.h"
#include "headless/PlataformaSinVentanas.h"
#include "headless/PoliticasHumano.h"
#include "players/BitacoraMano.h"
#include "players/Maestro.h"
#include "players/MesaDelMaestro.h"
#include "rules/Cartas.h"
#include "rules/Lances.h"
#include "rules/Mus.h"
#include "rules/Partida.h"
#include "shell/MesaDeJuego.h"
#include "tools/sim/AsientosSim.h"

namespace {

// The thread's processor time: the machine may be shared.
double MsDeCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A Maestro that times each of its decisions in processor time.
class MaestroCronometrado : public Maestro {
  private:
    template <typename F>
    auto Mide(F decide)
    {
        const double inicio = MsDeCpu();
        auto r = decide();
        ms.push_back(MsDeCpu() - inicio);
        return r;
    }

  public:
    using Maestro::Maestro;

    bool DecideMus(Juego& juego, int jugador) override
    {
        return Mide([&] { return Maestro::DecideMus(juego, jugador); });
    }
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override
    {
        return Mide([&] { return Maestro::EligeDescarte(juego, jugador); });
    }
    int EligeApertura(Juego& juego, int lance, int jugador) override
    {
        return Mide([&] { return Maestro::EligeApertura(juego, lance, jugador); });
    }
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override
    {
        return Mide([&] { return Maestro::EligeRespuesta(juego, lance, jugador, primero); });
    }
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override
    {
        return Mide([&] { return Maestro::EligeRespuestaOrdago(juego, lance, jugador, primero); });
    }

    std::vector<double> ms;
};

double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

// One playout per item: a deal of the hidden cards that fits what the
// second seat knows, then the four lances and the count played silently.
static void BM_JugadaSilenciosa(benchmark::State& estado)
{
    JuegoDeBench j(3);
    Juego& juego = j.juego;
    MesaDelMaestro plataformaMaestro;
    MesaDeJuego mesa(juego);
    juego.partida.PartidaEnMarcha = true;
    juego.mus.MusCorrido = false;
    BarajaCartas(juego);
    RepartirCartas(juego);
    EvaluaManos(juego);
    AsignaOrden(juego, 0);
    juego.apuestas.EstadoLance.fill(kLanceAbierto);
    AsientosAlAzar legal(5);
    BitacoraMano bitacora;
    bitacora.Envuelve(legal);
    juego.decisiones = &bitacora;
    const int muestras = 200;
    Maestro maestro(plataformaMaestro, bitacora, mesa.Otros(), muestras, 9);
    bitacora.EligeApertura(juego, kGrande, juego.orden.Mano);
    const int jugador = juego.orden.Segundo;
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            maestro.Busca(juego, TipoDecision::Apertura, jugador, {{0, "Paso"}}));
    estado.SetItemsProcessed(estado.iterations() * muestras);
}
BENCHMARK(BM_JugadaSilenciosa)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One match per iteration, Maestro rivals at the default sample count
// against a sensible seat 0 with a character partner.
static void BM_DecisionMaestro(benchmark::State& estado)
{
    JuegoDeBench j(7);
    Juego& juego = j.juego;
    MesaDelMaestro plataformaMaestro;
    MesaDeJuego mesa(juego);
    PoliticaJugador humano(juego);
    j.plataforma.Mesa().PonPoliticaHumano(&humano);
    BitacoraMano bitacora;
    MaestroCronometrado maestro(plataformaMaestro, bitacora, mesa.Otros(), kMuestrasMaestro, 11);
    AsientosAlAzar legal(5);
    CuentasApuestas cuentas;
    AsientosSim asientos({&mesa.Asientos(), &maestro, &mesa.Otros(), &maestro}, mesa.Otros(), legal,
                         cuentas, OpcionesSim{});
    bitacora.Envuelve(asientos);
    juego.decisiones = &bitacora;
    for (auto _ : estado) {
        ReiniciaPartida(juego);
        BucleDePartida(juego);
    }
    estado.counters["decisiones"] = static_cast<double>(maestro.ms.size());
    estado.counters["mediana_ms"] = Percentil(maestro.ms, 0.5);
    estado.counters["p99_ms"] = Percentil(maestro.ms, 0.99);
    estado.counters["maxima_ms"] = Percentil(maestro.ms, 1.0);
}
BENCHMARK(BM_DecisionMaestro)->Unit(benchmark::kSecond)->Iterations(10);
