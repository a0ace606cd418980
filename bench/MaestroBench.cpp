// The Maestro's cost on the headless platform, pinned to one core:
// taskset -c 0 borinda-bench --benchmark_filter='Maestro|Jugada|Decision'.
// Silent playouts per second of processor time, and the time of each of its
// decisions (median, 99th percentile and maximum as counters, in ms), over a
// fixed set of decisions taken from a simulated match, so that two versions
// of the search are timed on the same questions; and the decisions along
// whole matches, which move with what the search decides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <string>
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

double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// How many decisions, and the median, 99th percentile and longest of their times.
void CuentaTiempos(const std::vector<double>& ms, benchmark::State& estado)
{
    estado.counters["decisiones"] = static_cast<double>(ms.size());
    estado.counters["mediana_ms"] = Percentil(ms, 0.5);
    estado.counters["p99_ms"] = Percentil(ms, 0.99);
    estado.counters["maxima_ms"] = Percentil(ms, 1.0);
}

// The playouts a Maestro played and the valid ones, where it counts them.
template <typename M>
void CuentaJugadas(const M& maestro, benchmark::State& estado)
{
    if constexpr (requires { maestro.Jugadas(); }) {
        const auto cuenta = maestro.Jugadas();
        estado.counters["jugadas"] = static_cast<double>(cuenta.jugadas);
        estado.counters["validas"] = static_cast<double>(cuenta.validas);
        estado.SetItemsProcessed(cuenta.validas);
    }
}

// A Maestro that times each of its decisions in processor time and, when
// told to, keeps each question with the hand's notes as it was asked.
class MaestroCronometrado : public Maestro {
  public:
    struct Pregunta {
        BitacoraMano bitacora;
        TipoDecision tipo;
        int jugador;
    };
    std::vector<double> ms;

  private:
    const BitacoraMano& bitacora_;
    std::vector<Pregunta>* preguntas_;

    template <typename F>
    auto Mide(TipoDecision tipo, int jugador, F decide)
    {
        if (preguntas_) preguntas_->push_back({bitacora_, tipo, jugador});
        const double inicio = MsDeCpu();
        auto r = decide();
        ms.push_back(MsDeCpu() - inicio);
        return r;
    }

  public:
    MaestroCronometrado(Plataforma& mesaPropia, const BitacoraMano& bitacora,
                        DecisionesAsientos& personajes, int muestras, std::uint64_t semilla,
                        std::vector<Pregunta>* preguntas = nullptr)
        : Maestro(mesaPropia, bitacora, personajes, muestras, semilla),
          bitacora_(bitacora),
          preguntas_(preguntas)
    {
    }

    bool DecideMus(Juego& juego, int jugador) override
    {
        return Mide(TipoDecision::Mus, jugador, [&] { return Maestro::DecideMus(juego, jugador); });
    }
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override
    {
        return Mide(TipoDecision::Descarte, jugador,
                    [&] { return Maestro::EligeDescarte(juego, jugador); });
    }
    int EligeApertura(Juego& juego, int lance, int jugador) override
    {
        return Mide(TipoDecision::Apertura, jugador,
                    [&] { return Maestro::EligeApertura(juego, lance, jugador); });
    }
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override
    {
        return Mide(TipoDecision::Respuesta, jugador,
                    [&] { return Maestro::EligeRespuesta(juego, lance, jugador, primero); });
    }
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override
    {
        return Mide(TipoDecision::RespuestaOrdago, jugador,
                    [&] { return Maestro::EligeRespuestaOrdago(juego, lance, jugador, primero); });
    }
};

// The choices the Maestro weighs for each kind of question. Kept here rather
// than taken from players/CandidatosMaestro: bench/ComparaMaestro.sh builds
// this file against older commits, which do not have it.
std::vector<Maestro::Candidato> Candidatos(TipoDecision tipo)
{
    switch (tipo) {
        case TipoDecision::Mus:
            return {{1, "Mus"}, {0, "No mus"}};
        case TipoDecision::Descarte: {
            std::vector<Maestro::Candidato> tiradas;
            for (int bits = 1; bits < 16; ++bits)
                tiradas.push_back({bits, "Tira " + std::to_string(bits)});
            return tiradas;
        }
        case TipoDecision::Apertura:
            return {{0, "Paso"}, {1, "Envido"}, {3, "Meto 5"}, {6, "Ordago"}};
        case TipoDecision::Respuesta:
            return {{kNoQuiero, "No quiero"},
                    {kQuiero, "Quiero"},
                    {kDosMas, "2 más"},
                    {kCincoMas, "5 más"},
                    {kOrdago, "Ordago"}};
        default:
            return {{kNoQuiero, "No quiero"}, {kQuiero, "Quiero"}};
    }
}

// Maestro rivals against a sensible seat 0 with a character partner.
struct PartidaConMaestros {
    PartidaConMaestros(std::uint64_t semilla, int muestras,
                       std::vector<MaestroCronometrado::Pregunta>* preguntas = nullptr)
        : j(semilla),
          mesa(j.juego),
          humano(j.juego),
          maestro(plataformaMaestro, bitacora, mesa.Otros(), muestras, 11, preguntas),
          legal(5),
          asientos({&mesa.Asientos(), &maestro, &mesa.Otros(), &maestro}, mesa.Otros(), legal,
                   cuentas, OpcionesSim{})
    {
        j.plataforma.Mesa().PonPoliticaHumano(&humano);
        bitacora.Envuelve(asientos);
        j.juego.decisiones = &bitacora;
    }

    void Juega()
    {
        ReiniciaPartida(j.juego);
        BucleDePartida(j.juego);
    }

    JuegoDeBench j;
    MesaDelMaestro plataformaMaestro;
    MesaDeJuego mesa;
    PoliticaJugador humano;
    BitacoraMano bitacora;
    MaestroCronometrado maestro;
    AsientosAlAzar legal;
    CuentasApuestas cuentas;
    AsientosSim asientos;
};

// The questions the Maestro met in one whole match, asked again one by one
// of a search of its own, on the match's table.
struct DecisionesFijas {
    DecisionesFijas()
        : partida(7, 50, &preguntas),
          buscador(plataforma, bitacora, partida.mesa.Otros(), kMuestrasMaestro, 13)
    {
        partida.Juega();
    }

    // The search of question i; true when it reached a choice.
    bool Busca(std::size_t i)
    {
        const auto& p = preguntas[i];
        bitacora = p.bitacora;
        return buscador.Busca(partida.j.juego, p.tipo, p.jugador, Candidatos(p.tipo)) >= 0;
    }

    std::vector<MaestroCronometrado::Pregunta> preguntas;
    PartidaConMaestros partida;
    MesaDelMaestro plataforma;
    BitacoraMano bitacora;
    Maestro buscador;
};

}  // namespace

// One search per iteration, every playout valid: the second seat's opening
// at grande after the mano passed, each of the four openings played out on
// the default number of deals of the hidden cards that fit what it knows.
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
    std::array<std::deque<std::string>, 4> guion;
    guion[static_cast<std::size_t>(juego.orden.Mano)] = {"paso"};
    AsientosGuionados pasa(guion);
    BitacoraMano bitacora;
    bitacora.Envuelve(pasa);
    juego.decisiones = &bitacora;
    Maestro maestro(plataformaMaestro, bitacora, mesa.Otros(), kMuestrasMaestro, 9);
    bitacora.EligeApertura(juego, kGrande, juego.orden.Mano);
    const int jugador = juego.orden.Segundo;
    const auto candidatos = Candidatos(TipoDecision::Apertura);
    long long conEleccion = 0;
    for (auto _ : estado)
        if (maestro.Busca(juego, TipoDecision::Apertura, jugador, candidatos) >= 0) ++conEleccion;
    estado.counters["busquedas_con_eleccion"] = static_cast<double>(conEleccion);
    CuentaJugadas(maestro, estado);
}
BENCHMARK(BM_JugadaSilenciosa)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Every question of the fixed set once per iteration; items are the valid
// playouts, so items_per_second is playouts per second of processor time.
static void BM_JugadasPorSegundo(benchmark::State& estado)
{
    DecisionesFijas fijas;
    long long conEleccion = 0;
    for (auto _ : estado)
        for (std::size_t i = 0; i < fijas.preguntas.size(); ++i)
            if (fijas.Busca(i)) ++conEleccion;
    estado.counters["preguntas"] = static_cast<double>(fijas.preguntas.size());
    estado.counters["busquedas_con_eleccion"] = static_cast<double>(conEleccion);
    CuentaJugadas(fijas.buscador, estado);
}
BENCHMARK(BM_JugadasPorSegundo)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->Iterations(2);

// The processor time of each search of the fixed set, the default number
// of deals each.
static void BM_DecisionFija(benchmark::State& estado)
{
    DecisionesFijas fijas;
    std::vector<double> ms;
    for (auto _ : estado)
        for (std::size_t i = 0; i < fijas.preguntas.size(); ++i) {
            const double inicio = MsDeCpu();
            fijas.Busca(i);
            ms.push_back(MsDeCpu() - inicio);
        }
    CuentaTiempos(ms, estado);
}
BENCHMARK(BM_DecisionFija)->Unit(benchmark::kSecond)->Iterations(2);

// One match per iteration, Maestro rivals at the default sample count
// against a sensible seat 0 with a character partner.
static void BM_DecisionMaestro(benchmark::State& estado)
{
    PartidaConMaestros partida(7, kMuestrasMaestro);
    for (auto _ : estado)
        partida.Juega();
    CuentaTiempos(partida.maestro.ms, estado);
}
BENCHMARK(BM_DecisionMaestro)->Unit(benchmark::kSecond)->Iterations(10);
