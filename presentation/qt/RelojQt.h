// Time and system on the desktop: Qt's one event loop, real time, QTimer,
// the override cursor, the XDG folders and the primary screen. Whatever may
// wait runs as one of its routines (Fibras): a wait suspends that routine
// alone, and a timer of the loop resumes it.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "plataforma/RelojYSistema.h"
#include "presentation/AgendaVirtual.h"
#include "presentation/Fibras.h"

class RelojQt : public RelojYSistema {
  public:
    // Infinitely fast: game time moves only when every routine waits, to the
    // next wait or timer due (AgendaVirtual); for tests through the real windows.
    static constexpr double kTiempoVirtual = std::numeric_limits<double>::infinity();

    // rapidez: how many times faster than real time the game's clock, waits
    // and timers run; 1 is real, kTiempoVirtual needs no wall clock at all.
    explicit RelojQt(double rapidez = 1.0);
    ~RelojQt() override;

    MomentoLocal Ahora() const override;
    // Inside a routine: gives the loop its turn when the routine has kept it
    // for a while. Outside one, the loop is already running: nothing to do.
    void ProcesaEventos() override;
    // Suspends the calling routine; outside one no wait is possible and the
    // program stops.
    void Duerme(int ms) override;
    void EsperaEnRondas(int rondas, int paso) override { Duerme(rondas * paso); }
    // Suspends the calling routine until its time or the bell, whichever
    // comes first: TocaTimbre resumes it on the loop's next turn (in virtual
    // time, at the same moment of the game).
    void EsperaTimbre(Timbre& timbre, int rondas, int paso) override;
    int RutinaActual() const override { return fibras_.Actual(); }
    int CreaTemporizador(int periodoMs, std::function<void()> alVencer) override;
    void ParaTemporizador(int id) override;
    void PonPuntero(TipoPuntero tipo) override;
    std::string CarpetaDelSistema(int identificador) const override;
    TamanoPantalla Pantalla() const override;
    // Ends the loop with codigo and unwinds every routine, the caller's too.
    [[noreturn]] void TerminaPrograma(int codigo) override;

    // Runs rutina as a routine of its own (at once, until it first waits).
    void Lanza(std::function<void()> rutina, const char* donde);
    // After the loop: unwinds the routines still waiting, while what they use lives.
    void TerminaRutinas(int codigo) { fibras_.Termina(codigo); }

  private:
    int ARealMs(int ms) const;
    // The current routine waits ms of game time for a timer of the loop, or
    // for its turn in the agenda.
    void SuspendeDurante(int ms);
    // accion runs ms of game time from now, from the loop.
    void ProgramaEnElBucle(int ms, std::function<void()> accion);
    // In virtual time: the next tick of timer id, while it lives.
    void ProgramaVencimiento(int id, int periodoMs,
                             std::shared_ptr<const std::function<void()>> alVencer);
    // In virtual time: the loop, once idle, moves the agenda on by one.
    void ArmaAvance();

    QElapsedTimer desdeElBucle_;  // since the loop last had its turn
    double rapidez_;
    QDateTime inicio_;
    QElapsedTimer transcurrido_;
    QObject contexto_;
    std::map<int, QTimer*> temporizadores_;
    std::optional<AgendaVirtual> agenda_;  // only in virtual time
    std::set<int> temporizadoresVirtuales_;
    QTimer avance_;
    int siguienteId_ = 1;
    bool punteroCambiado_ = false;
    Fibras fibras_;  // last: its routines unwind while the rest lives
};
