// Time without windows: a virtual clock that only Duerme advances, timers
// fired by ProcesaEventos when due, and seat 0's player asked on every round
// while it has something to answer. Deterministic, and a long wait costs no
// real time.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless/ColaTemporizadores.h"
#include "headless/MesaSinVentanas.h"
#include "plataforma/RelojYSistema.h"

class RelojSinVentanas : public RelojYSistema {
  public:
    RelojSinVentanas(MomentoLocal inicio, MesaSinVentanas& mesa);

    MomentoLocal Ahora() const override;
    void ProcesaEventos() override;
    void Duerme(int ms) override;
    // Jumps over the rounds before the next timer falls due, and over those
    // where a countable timer's ticks only count, unless seat 0 has a question
    // pending (its player is asked on every round).
    void EsperaEnRondas(int rondas, int paso) override;
    // Hands the turn to the routine that waits on it, as a desktop routine
    // resumed by the handler: whatever else falls due now runs after it.
    void TocaTimbre(Timbre& timbre) override;
    int CreaTemporizador(int periodoMs, std::function<void()> alVencer) override;
    // Its idle ticks within a wait, up to the first that does something, the
    // end of the wait or another timer's due time, are counted at once.
    int CreaTemporizadorContable(int periodoMs, std::function<void()> alVencer,
                                 std::function<int(int)> cuentaVacios) override;
    void ParaTemporizador(int id) override;
    void PonPuntero(TipoPuntero tipo) override { puntero_ = tipo; }
    std::string CarpetaDelSistema(int identificador) const override;
    TamanoPantalla Pantalla() const override { return TamanoPantalla{}; }
    [[noreturn]] void TerminaPrograma(int codigo) override;

    // Seat 0's player has a panel or a discard to answer, and whether it is
    // answering now; kept up to date by the table.
    void PonAsiento0(bool porPreguntar, bool respondiendo)
    {
        asiento0PorPreguntar_ = porPreguntar;
        asiento0Respondiendo_ = respondiendo;
        PonProximoVence(proximoVence_);
    }

    // Set-up and inspection, for tests and the simulator.
    void PonCarpetaDelSistema(int identificador, std::string ruta);
    std::int64_t MilisegundosVirtuales() const { return ms_; }
    int VecesDormido() const { return vecesDormido_; }
    int VecesProcesado() const { return vecesProcesado_; }
    TipoPuntero Puntero() const { return puntero_; }

  private:
    MesaSinVentanas& mesa_;
    bool asiento0PorPreguntar_ = false;
    bool asiento0Respondiendo_ = false;
    std::int64_t origenMs_;                          // ms since 1970-01-01 of the starting moment
    std::int64_t ms_ = 0;                            // virtual ms since start
    mutable std::int64_t diaCalculado_ = INT64_MIN;  // days since 1970 of fecha_
    mutable std::array<int, 3> fecha_{};             // year, month, day
    // The last reading, by its ms since 1970: a clip reads the clock twice
    // at one virtual moment.
    mutable std::int64_t totalLeido_ = INT64_MIN;
    mutable MomentoLocal leido_;
    bool turnoCedido_ = false;  // a bell rang in this round of events
    int vecesDormido_ = 0;
    int vecesProcesado_ = 0;
    int siguienteId_ = 1;
    TipoPuntero puntero_ = PunteroFlecha;
    // By id, which is the order of creation; a callback in progress keeps its
    // place, so the vector holds pointers. Those not running wait in the queue.
    std::vector<std::unique_ptr<TemporizadorVirtual>> temporizadores_;
    ColaTemporizadores porVencer_;
    std::map<int, std::string> carpetas_;

    // The earliest time a timer that is not running falls due; ProcesaEventos
    // returns at once before it.
    std::int64_t proximoVence_ = INT64_MAX;
    // From when ProcesaEventos has something to do: at once while seat 0's
    // player is to be asked, otherwise the next due time.
    std::int64_t umbral_ = INT64_MAX;
    void PonProximoVence(std::int64_t vence)
    {
        proximoVence_ = vence;
        umbral_ = asiento0PorPreguntar_ && !asiento0Respondiendo_ ? INT64_MIN : vence;
    }
    // Seat 0's player asked (when it is to be), then the timers that fell due.
    [[gnu::noinline, gnu::cold]] void AtiendeEventos();
    void VencenTemporizadores();
    int RondasDeTicsVacios(int rondas, int paso);
    std::vector<std::unique_ptr<TemporizadorVirtual>>::iterator BuscaTemporizador(int id);
    void QuitaTemporizador(int id);
};
