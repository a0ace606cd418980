/*
 * Turns waits, periodic timers and the game clock into work for the Qt event loop. A wait first
 * posts its own resumption through ProgramaEnElBucle and then suspends the running routine, so the
 * order of those two steps matters. In real or scaled time the posting is a QTimer; in virtual
 * time it is an entry in agenda_, which avance_ moves on step by step. Timer ticks start routines
 * through Lanza, and the destructor unwinds waiting routines before the timers go.
 */
#include "presentation/qt/RelojQt.h"

#include <QApplication>
#include <QDateTime>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "presentation/qt/ManejadorProtegido.h"
#include "storage/CarpetasSistema.h"

// A speed that is zero, negative or not a number becomes 1.0, so ARealMs never divides by zero.
// inicio_ is the origin that scaled and virtual time are counted from.
RelojQt::RelojQt(double rapidez)
    : rapidez_(rapidez > 0 ? rapidez : 1.0), inicio_(QDateTime::currentDateTime())
{
    transcurrido_.start();
    if (rapidez_ == kTiempoVirtual) {
        agenda_.emplace();
        // A zero timer runs once the loop has delivered what was pending, so a
        // click posted by one routine lands before time moves on.
        avance_.setSingleShot(true);
        avance_.setInterval(0);
        // One step per firing: the loop can deliver new events between two steps of the agenda.
        QObject::connect(&avance_, &QTimer::timeout, &contexto_, [this] {
            agenda_->Avanza();
            ArmaAvance();
        });
    }
    PonRelojDeManejadores(this);
}

// At speed 4, 1000 ms become 250. At speed 10, 3 ms would truncate to 0 and are raised to 1, so a
// repeating timer does not fire without pause.
int RelojQt::ARealMs(int ms) const
{
    return rapidez_ == 1.0 ? ms : std::max(1, static_cast<int>(ms / rapidez_));
}

RelojQt::~RelojQt()
{
    PonRelojDeManejadores(nullptr);
    // Routines unwind before the timers are deleted, since their cleanup may still call
    // ParaTemporizador, which looks in the map.
    fibras_.Termina(0);
    for (auto& [id, temporizador] : temporizadores_)
        delete temporizador;
}

MomentoLocal RelojQt::Ahora() const
{
    // Virtual time reads the agenda, real time the system clock, and scaled time stretches what
    // has elapsed: 2000 ms at speed 10 give inicio_ plus 20 s.
    const QDateTime ahora =
        agenda_ ? inicio_.addMSecs(agenda_->Ahora())
        : rapidez_ == 1.0
            ? QDateTime::currentDateTime()
            : inicio_.addMSecs(static_cast<qint64>(transcurrido_.elapsed() * rapidez_));
    const QDate d = ahora.date();
    const QTime t = ahora.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void RelojQt::ProcesaEventos()
{
    // Long computations call this often; a turn of the loop each time would
    // cost more than the work.
    constexpr int kTurnoMs = 5;
    // desdeElBucle_ is invalid until a first wait has ended, so the first call inside a routine
    // yields at once.
    if (!fibras_.EnFibra() || (desdeElBucle_.isValid() && desdeElBucle_.elapsed() < kTurnoMs))
        return;
    SuspendeDurante(0);
}

void RelojQt::Duerme(int ms)
{
    // Every way into the game runs as a routine; a wait outside one could only
    // spin, so it is a fault of the program that stops it.
    if (!fibras_.EnFibra()) {
        std::fputs("borinda: una espera fuera de una rutina\n", stderr);
        std::abort();
    }
    SuspendeDurante(ms);
}

void RelojQt::ProgramaEnElBucle(int ms, std::function<void()> accion)
{
    // The agenda does not move by itself, so each posting also arms avance_.
    if (agenda_) {
        agenda_->Programa(ms, std::move(accion));
        ArmaAvance();
    } else {
        // Zero skips ARealMs, which would raise it to 1 at other speeds. With contexto_ as
        // receiver, a pending action is dropped once the clock is gone.
        QTimer::singleShot(ms <= 0 ? 0 : ARealMs(ms), Qt::PreciseTimer, &contexto_,
                           std::move(accion));
    }
}

void RelojQt::SuspendeDurante(int ms)
{
    // The id is taken now because the action runs later from the loop, outside this routine.
    const Fibras::Id yo = fibras_.Actual();
    ProgramaEnElBucle(ms, [this, yo] { fibras_.Reanuda(yo); });
    fibras_.Suspende();
    desdeElBucle_.start();
}

void RelojQt::EsperaTimbre(Timbre& timbre, int rondas, int paso)
{
    // A bell already rung needs no wait, so this returns even outside a routine.
    if (timbre.tocado) return;
    if (!fibras_.EnFibra()) {
        std::fputs("borinda: una espera fuera de una rutina\n", stderr);
        std::abort();
    }
    // Whichever comes first, the time or the bell, resumes the routine; the
    // other finds it resumed already and does nothing.
    const Fibras::Id yo = fibras_.Actual();
    // Both callbacks share the flag. If the bell rings at 300 ms of a 1000 ms wait, the callback
    // due at 1000 finds it false; otherwise it could resume the same routine in the middle of a
    // later wait.
    auto pendiente = std::make_shared<bool>(true);
    const auto reanuda = [this, yo, pendiente] {
        if (!*pendiente) return;
        *pendiente = false;
        fibras_.Reanuda(yo);
    };
    ProgramaEnElBucle(rondas * paso, reanuda);
    // The bell posts the resumption instead of resuming here, so the routine does not run inside
    // the code that rang it.
    timbre.despierta = [this, reanuda] { ProgramaEnElBucle(0, reanuda); };
    // A destructor clears the hook so that it also goes when the routine is unwound while
    // suspended.
    struct Olvida {
        Timbre& timbre;
        ~Olvida() { timbre.despierta = nullptr; }
    } olvida{timbre};
    fibras_.Suspende();
    desdeElBucle_.start();
}

// Needs agenda_ to exist. An empty agenda leaves the loop at rest until something is posted.
void RelojQt::ArmaAvance()
{
    if (!agenda_->Vacia() && !avance_.isActive()) avance_.start();
}

void RelojQt::Lanza(std::function<void()> rutina, const char* donde)
{
    fibras_.Lanza(std::move(rutina), donde);
}

int RelojQt::CreaTemporizador(int periodoMs, std::function<void()> alVencer)
{
    // Both kinds of timer take ids from one counter, so ParaTemporizador can look an id up in both
    // containers.
    const int id = siguienteId_++;
    if (agenda_) {
        temporizadoresVirtuales_.insert(id);
        ProgramaVencimiento(id, periodoMs,
                            std::make_shared<const std::function<void()>>(std::move(alVencer)));
        return id;
    }
    auto* temporizador = new QTimer(&contexto_);
    QObject::connect(
        temporizador, &QTimer::timeout, &contexto_,
        [this, alVencer = std::move(alVencer)] { Lanza(alVencer, "un temporizador"); });
    temporizador->start(ARealMs(periodoMs));
    temporizadores_[id] = temporizador;
    return id;
}

void RelojQt::ProgramaVencimiento(int id, int periodoMs,
                                  std::shared_ptr<const std::function<void()>> alVencer)
{
    // A period of 0 becomes 1: otherwise the ticks would pile up at one moment and virtual time
    // could not pass it.
    agenda_->Programa(std::max(periodoMs, 1), [this, id, periodoMs, alVencer] {
        // Stopping a virtual timer just erases its id; the entry already in the agenda comes due,
        // finds no id and ends the chain.
        if (temporizadoresVirtuales_.count(id) == 0) return;
        ProgramaVencimiento(id, periodoMs, alVencer);
        Lanza(*alVencer, "un temporizador");
    });
    ArmaAvance();
}

void RelojQt::ParaTemporizador(int id)
{
    temporizadoresVirtuales_.erase(id);
    const auto it = temporizadores_.find(id);
    if (it == temporizadores_.end()) return;
    it->second->stop();
    // A timer may be stopped from its own timeout, where deleting it at once would destroy the
    // sender of the signal being delivered.
    it->second->deleteLater();
    temporizadores_.erase(it);
}

void RelojQt::PonPuntero(TipoPuntero tipo)
{
    // Qt stacks override cursors, so ours is popped before another is pushed. The plain arrow
    // pushes none.
    if (punteroCambiado_) QApplication::restoreOverrideCursor();
    punteroCambiado_ = tipo != PunteroFlecha;
    switch (tipo) {
        case PunteroFlechaReloj:
            QApplication::setOverrideCursor(Qt::BusyCursor);
            break;
        case PunteroReloj:
        case PunteroReloj2:
            QApplication::setOverrideCursor(Qt::WaitCursor);
            break;
        case PunteroInterrogacion:
            QApplication::setOverrideCursor(Qt::WhatsThisCursor);
            break;
        case PunteroFlecha:
            break;
    }
}

std::string RelojQt::CarpetaDelSistema(int identificador) const
{
    return CarpetaXdg(identificador);
}

TamanoPantalla RelojQt::Pantalla() const
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (pantalla == nullptr) return TamanoPantalla{};
    const QSize tamano = pantalla->size();
    return TamanoPantalla{tamano.width(), tamano.height()};
}

void RelojQt::TerminaPrograma(int codigo)
{
    // exit takes effect when control returns to the loop, so the routines can still be unwound
    // here; the throw then leaves the caller's own stack.
    QCoreApplication::exit(codigo);
    fibras_.Termina(codigo);
    throw ProgramaTerminado{codigo};
}
