// The whole game against the bare rules engine, hand for hand, in one run. An
// iteration plays a block of whole matches with the characters, as
// BM_PartidaConPersonajes does, then as many hands of the bare engine, as
// BM_ManoCompleta does, each timed on the thread's processor clock; the
// counters give the processor time per hand of each and their ratio, which a
// change of the machine's speed between the two does not blur. Under
// callgrind, --benchmark_min_time=0 plays one block, and the inclusive cost
// of JuegaBloqueEntero and JuegaManosDelMotor over the counters' hands gives
// the instructions per hand.
#include <benchmark/benchmark.h>

#include <ctime>

#include "JuegoDeBench.h"
#include "MotorDesnudo.h"

namespace {

constexpr int kPartidasPorBloque = 10;

double NsDeCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Out of line, so that callgrind counts each side on its own.
[[gnu::noinline]] void JuegaBloqueEntero(PartidasConPersonajes& partidas)
{
    for (int i = 0; i < kPartidasPorBloque; ++i)
        partidas.JuegaPartida();
}

[[gnu::noinline]] void JuegaManosDelMotor(MotorDesnudo& motor, long long manos)
{
    for (long long i = 0; i < manos; ++i)
        motor.JuegaMano();
}

}  // namespace

static void BM_JuegoFrenteAlMotor(benchmark::State& estado)
{
    PartidasConPersonajes partidas(7);
    MotorDesnudo motor(7);

    double nsJuego = 0;
    double nsMotor = 0;
    long long manosContadas = 0;
    for (auto _ : estado) {
        const long long antesDelBloque = partidas.manos;
        const double antes = NsDeCpu();
        JuegaBloqueEntero(partidas);
        const double entre = NsDeCpu();
        const long long manos = partidas.manos - antesDelBloque;
        JuegaManosDelMotor(motor, manos);
        nsMotor += NsDeCpu() - entre;
        nsJuego += entre - antes;
        manosContadas += manos;
    }
    const double n = static_cast<double>(manosContadas);
    estado.SetItemsProcessed(manosContadas);
    estado.counters["manos_por_bloque"] = n / static_cast<double>(estado.iterations());
    estado.counters["us_mano_juego"] = nsJuego / n / 1e3;
    estado.counters["us_mano_motor"] = nsMotor / n / 1e3;
    estado.counters["razon"] = nsJuego / nsMotor;
}
BENCHMARK(BM_JuegoFrenteAlMotor)->Unit(benchmark::kMillisecond);
