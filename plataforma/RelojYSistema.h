// The clock and the system under the game: time, waits, timers, the mouse
// pointer, the desktop's folders and screen, and the end of the process.
#pragma once

#include <functional>
#include <string>
#include <utility>

// A local wall-clock reading, as the user's clock shows it.
struct MomentoLocal {
    int anio = 2025;
    int mes = 1;  // 1..12
    int dia = 1;  // 1..31
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
    int milisegundo = 0;

    // Seconds since midnight, with fractions: the clock the logs count with.
    double SegundosDesdeMedianoche() const
    {
        return hora * 3600.0 + minuto * 60.0 + segundo + milisegundo / 1000.0;
    }
};

// Kinds of the mouse pointer, as the game names them.
enum TipoPuntero : int {
    PunteroFlecha = 0,
    PunteroFlechaReloj = 2,
    PunteroReloj = 3,
    PunteroInterrogacion = 4,
    PunteroReloj2 = 5,
};

struct TamanoPantalla {
    int ancho = 1024;
    int alto = 768;
};

// Thrown by a platform to end the program at once (after a critical error):
// no exit routine runs. Deliberately not a std::exception, so that the error
// traps of the game let it through.
struct ProgramaTerminado {
    int codigo = 1;
};

// What a wait can end on before its time: an answer that a handler gives (a
// click, a key). Rung with TocaTimbre; the routine waiting on it goes on at
// once, with no round to finish.
struct Timbre {
    bool tocado = false;
    // Set by the platform while a routine waits on this bell: resumes it.
    std::function<void()> despierta;
};

class RelojYSistema {
  public:
    virtual ~RelojYSistema() = default;

    // ProcesaEventos runs what is pending (window events, due timers);
    // Duerme blocks the calling routine for ms while the program stays alive.
    virtual MomentoLocal Ahora() const = 0;
    virtual void ProcesaEventos() = 0;
    virtual void Duerme(int ms) = 0;
    // Rounds of "process events, sleep paso ms", as many as given. A platform
    // whose time is its own may skip the rounds where nothing can happen.
    virtual void EsperaEnRondas(int rondas, int paso)
    {
        for (; rondas > 0; --rondas) {
            ProcesaEventos();
            Duerme(paso);
        }
    }

    // EsperaEnRondas that ends the moment timbre rings, or at once when it
    // already has. A platform where a wait suspends its routine resumes it
    // from TocaTimbre instead of checking between rounds.
    virtual void EsperaTimbre(Timbre& timbre, int rondas, int paso)
    {
        for (; rondas > 0 && !timbre.tocado; --rondas) {
            ProcesaEventos();
            if (timbre.tocado) return;
            Duerme(paso);
        }
    }
    virtual void TocaTimbre(Timbre& timbre)
    {
        timbre.tocado = true;
        if (timbre.despierta) timbre.despierta();
    }

    // Which of the program's routines is running: a platform where a wait
    // suspends only its own routine (the desktop) tells them apart; with one
    // routine, as headless, it is always 0.
    virtual int RutinaActual() const { return 0; }

    // A periodic timer whose callback runs from ProcesaEventos. Returns its id.
    virtual int CreaTemporizador(int periodoMs, std::function<void()> alVencer) = 0;
    // The same, for a timer most of whose ticks only move its counts:
    // cuentaVacios(maximo) counts as done the next of them, at most maximo,
    // that would change nothing else, and says how many. A platform whose time
    // is its own may count those instead of running them one by one; the
    // others run every tick.
    virtual int CreaTemporizadorContable(int periodoMs, std::function<void()> alVencer,
                                         std::function<int(int)> /*cuentaVacios*/)
    {
        return CreaTemporizador(periodoMs, std::move(alVencer));
    }
    virtual void ParaTemporizador(int id) = 0;

    virtual void PonPuntero(TipoPuntero tipo) = 0;

    // Folder the desktop's shell knows under a standard identifier, without a
    // trailing "/"; empty when the system has none.
    virtual std::string CarpetaDelSistema(int identificador) const = 0;

    // Size of the screen the program shows on, in pixels.
    virtual TamanoPantalla Pantalla() const = 0;

    // Ends the program: the calling routine unwinds through ProgramaTerminado
    // (or the process ends at once); never returns.
    [[noreturn]] virtual void TerminaPrograma(int codigo) = 0;
};
