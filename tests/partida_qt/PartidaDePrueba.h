// What the tests that play through the real windows share: a home and a
// display of their own for the program, the files it leaves, and events
// posted to a window as a person's clicks and keys would arrive.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ComunPruebas.h"
#include "base/Juego.h"
#include "comun_qt/EnRutina.h"
#include "comun_qt/RegistrosCasa.h"
#include "comun_qt/Servidores.h"
#include "presentation/DisenoMesa.h"
#include "presentation/qt/PlataformaQt.h"
#include "presentation/qt/RegistroVentanas.h"
#include "presentation/qt/VentanaCaja.h"
#include "presentation/qt/VentanaMesa.h"
#include "shell/MenuPrincipal.h"
#include "shell/qt/ProgramaQt.h"
#include "storage/Instalacion.h"

namespace partida_de_prueba {

namespace fs = std::filesystem;

// Its header would clash with the picture names the table includes.
constexpr const char* kTituloMenuAyuda = "Ayuda del escenario del juego";

// Posted, not sent: a handler that waits must not run inside the driver's tick.
inline void Clic(QWidget& w, QPoint p)
{
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &w, new QMouseEvent(tipo, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::LeftButton,
                                tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
}
inline void Tecla(QWidget& w, int tecla, const QString& texto = {})
{
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, texto));
}

// A click at the centre of a control of the table.
inline void ClicControl(VentanaMesa& mesa, const Rectangulo& control)
{
    const Rectangulo px = ControlAPixeles(control, mesa.Lienzo().Factores());
    Clic(mesa,
         mesa.Lienzo().Origen() + QPoint(px.izquierda + px.ancho / 2, px.arriba + px.alto / 2));
}

// The clicks and keys that reached no command in any window of ours so far,
// and the last of them.
struct EntradasPerdidas {
    int cuantas = 0;
    std::string ultima;
};
inline EntradasPerdidas Perdidas()
{
    EntradasPerdidas p;
    for (GrupoVentana grupo :
         {GrupoVentana::Menu, GrupoVentana::Mesa, GrupoVentana::Otras, GrupoVentana::Cajas})
        for (const VentanaPrograma* ventana : VentanasDelGrupo(grupo))
            if (ventana->EntradasPerdidas() > 0) {
                p.cuantas += ventana->EntradasPerdidas();
                p.ultima = ventana->UltimaPerdida() + " en \"" +
                           ventana->windowTitle().toStdString() + "\"";
            }
    return p;
}

// Every action of a driver is taken and answered the first time: the click
// or key must reach a command of its window, and what shows the answer must
// come within a few ticks. Otherwise the run stops at once with "entrada
// perdida" or "sin respuesta" and what was awaited in the report. No action
// is repeated.
class PrimeraVez {
  public:
    explicit PrimeraVez(std::string informe) : informe_(std::move(informe)) {}
    // After an action: respondida must turn true within kTicks ticks.
    void Espera(std::string que, std::function<bool()> respondida)
    {
        que_ = std::move(que);
        respondida_ = std::move(respondida);
        ticks_ = 0;
    }
    // First thing each tick: true while an answer is still awaited.
    bool Esperando()
    {
        if (const EntradasPerdidas p = Perdidas(); p.cuantas > 0)
            Para(5, "entrada perdida tras " + que_ + ": " + p.ultima);
        if (!respondida_ || respondida_()) {
            respondida_ = nullptr;
            return false;
        }
        if (++ticks_ > kTicks) Para(4, "sin respuesta: " + que_);
        return true;
    }

    // For a driver with no pacing of its own: its turn to act once the last
    // action was answered and, after each turn, three ticks as a person's pause.
    bool Toca()
    {
        if (pausa_ > 0) {
            --pausa_;
            return false;
        }
        if (Esperando()) return false;
        pausa_ = 3;
        return true;
    }

  private:
    [[noreturn]] void Para(int codigo, const std::string& motivo) const
    {
        std::ofstream(informe_, std::ios::app) << motivo << '\n';
        std::fprintf(stderr, "%s\n", motivo.c_str());
        ::_exit(codigo);
    }

    static constexpr int kTicks = 40;  // 10 s of game time
    std::string informe_;
    std::string que_;
    std::function<bool()> respondida_;
    int ticks_ = 0;
    int pausa_ = 0;
};

// The table's prompt shown now is answered once it goes, or another takes its place.
inline std::function<bool()> PanelRespondido(const MesaDibujada& dibujo)
{
    return [&dibujo, vez = dibujo.panel.vez] {
        return !dibujo.panel.visible || dibujo.panel.vez != vez;
    };
}

// A box answered: it went, or another took its place.
inline std::function<bool()> CajaRespondida(const VentanaCaja& caja)
{
    return [&caja, vez = caja.Veces()] { return !caja.isVisible() || caja.Veces() != vez; };
}

// A plain player's turn by the keyboard: a discard of the first card, or the
// highlighted option by the space bar, each awaited until it is answered.
// False when the table asks nothing.
inline bool JuegaConTeclas(VentanaMesa& mesa, const MesaDibujada& m, PrimeraVez& primera)
{
    if (m.controlDescarte) {
        Tecla(mesa, Qt::Key_1, "1");
        Tecla(mesa, Qt::Key_Return);
        primera.Espera("el descarte", [&m] { return !m.controlDescarte; });
        return true;
    }
    if (m.panel.visible && !m.panel.rotulos.empty() && !m.pausaVisible) {
        Tecla(mesa, Qt::Key_Space, " ");
        primera.Espera("el panel", PanelRespondido(m));
        return true;
    }
    return false;
}

// The visible window of ours with this title, or none.
inline QWidget* VentanaVisible(const char* titulo)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromUtf8(titulo)) return w;
    return nullptr;
}

// What the child process runs: the desktop program's application, platform
// (on virtual time unless `rapidez` says otherwise) and game, from this
// installation.
struct ProgramaDePrueba {
    explicit ProgramaDePrueba(double rapidez = RelojQt::kTiempoVirtual)
        : plataforma(rapidez), juego(plataforma, 20261213)
    {
        juego.carpetas.instalacionElegida = BuscaCarpetaInstalacion("/proc/self/exe");
    }
    // The program's startup as the desktop runs it, a routine of the clock;
    // returns once it has ended, the loop running meanwhile.
    void Arranca(ProgramaQt& programa)
    {
        EnRutina(plataforma.RelojEscritorio(), [&] { programa.Arranca(); });
    }
    // Qt's loop until the program leaves it; the child process ends with its
    // code, or with 5 when a click or key of the driver reached no command.
    [[noreturn]] void Bucle()
    {
        const int codigo = QApplication::exec();
        plataforma.RelojEscritorio().TerminaRutinas(codigo);
        if (const EntradasPerdidas p = Perdidas(); p.cuantas > 0) {
            std::fprintf(stderr, "%d entradas perdidas, la última %s\n", p.cuantas,
                         p.ultima.c_str());
            std::exit(5);
        }
        std::exit(codigo);
    }
    // After startup: a match of 40-stone games at `nivel`, of one game
    // (`vacas` 0) or of cows, started from the menu's icon, with `paso` every
    // 250 ms of game time. Only the program's own exit ends it; back at the
    // menu is a failure.
    [[noreturn]] void Juega(int nivel, int vacas, const std::function<void()>& paso)
    {
        juego.opciones.NivelJuego = static_cast<std::int16_t>(nivel);
        juego.opciones.VacasPorPartida = static_cast<std::int16_t>(vacas);
        juego.opciones.PiedrasPorJuego = 40;
        plataforma.RelojEscritorio().Lanza(
            [this] {
                OrdenDelMenu(juego, OrdenMenu::ComenzarPartidaIcono);
                QCoreApplication::exit(3);
            },
            "la partida");
        Conduce(paso);
    }
    // After startup, from the menu: `paso` every 250 ms of game time until the
    // program leaves.
    [[noreturn]] void Conduce(const std::function<void()>& paso)
    {
        plataforma.RelojEscritorio().CreaTemporizador(250, paso);
        Bucle();
    }

    int argc = 1;
    char nombre[8] = "borinda";
    char* argv[2] = {nombre, nullptr};
    QApplication aplicacion{argc, argv};
    PlataformaQt plataforma;
    Juego juego;
};

// A home of its own for the run (no sound server: the match must play on
// without one), and the display. The program runs in a child process.
class CasaPropia : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!fs::is_directory(BORINDA_RECURSOS_CONSTRUIDOS "/Imagenes"))
            GTEST_SKIP() << "sin recursos generados";
        casa_ = CarpetaNuevaTemporal("borinda-partida-");
        fs::create_directories(casa_ / "run");
        fs::permissions(casa_ / "run", fs::perms::owner_all);
        setenv("HOME", casa_.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        setenv("XDG_RUNTIME_DIR", (casa_ / "run").c_str(), 1);
        setenv("PULSE_SERVER", "unix:/nonexistent", 1);
        informe_ = (casa_ / "informe.txt").string();
        if (enWayland_) {
            wayland_ = std::make_unique<ServidorWayland>(1366, 768);
            if (!wayland_->Arrancado()) GTEST_SKIP() << "sin weston";
            // Its socket by its full path: the program keeps a runtime folder of its own.
            setenv("WAYLAND_DISPLAY", (wayland_->Carpeta() + ServidorWayland::kSocket).c_str(), 1);
            setenv("QT_QPA_PLATFORM", "wayland", 1);
            unsetenv("DISPLAY");
            return;
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        servidor_ =
            enGestor_ ? std::make_unique<ServidorX>(1366, 768) : std::make_unique<ServidorX>();
        if (!servidor_->Arrancado()) GTEST_SKIP() << "sin Xvfb";
        setenv("DISPLAY", servidor_->Display().c_str(), 1);
        if (enGestor_) {
            gestor_ = std::make_unique<GestorVentanas>(servidor_->Display(), 36, 40);
            if (!gestor_->Arrancado()) GTEST_SKIP() << "sin openbox";
        }
    }
    void TearDown() override
    {
        gestor_.reset();
        servidor_.reset();
        wayland_.reset();
        if (!casa_.empty() && !HasFailure()) fs::remove_all(casa_);
    }

    // Runs `partida`, which ends only by leaving the program, in a child
    // process with its output in the home; the program must leave with code
    // 0. A child still running after `segundos` is a hang: its threads'
    // stacks (when gdb is at hand) go to the failure, and it is killed.
    void JuegaEnHijo(const std::function<void()>& partida, int segundos = 180)
    {
        const std::string salida = (casa_ / "salida.txt").string();
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
            const int fd = ::open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            partida();
            ::_exit(2);
        }
        int estado = 0;
        for (int i = 0; i < segundos * 10; ++i) {
            if (::waitpid(hijo, &estado, WNOHANG) != hijo) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
                ADD_FAILURE() << "la partida acaba con estado " << estado << "\nsalida:\n"
                              << Lee(salida);
            return;
        }
        std::string pilas = "(sin gdb)";
        if (HayPrograma("gdb")) {
            const std::string fichero = (casa_ / "pilas.txt").string();
            ::waitpid(Lanza({"gdb", "-p", std::to_string(hijo), "-batch", "-ex",
                             "thread apply all bt 40"},
                            {}, fichero),
                      nullptr, 0);
            pilas = Lee(fichero);
        }
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
        ADD_FAILURE() << "la partida sigue tras " << segundos << " s\ninforme:\n"
                      << Informe() << "\nsalida:\n"
                      << Lee(salida) << "\npilas:\n"
                      << pilas;
    }

    // What the driver wrote down.
    std::string Informe() const { return Lee(informe_); }
    std::string Registro(const std::string& nombre) const { return RegistroEnCasa(casa_, nombre); }

    // Set by a test that plays on a Wayland desktop (weston) instead of X,
    // or under a window manager with panels at 1366 x 768.
    bool enWayland_ = false;
    bool enGestor_ = false;
    fs::path casa_;
    std::unique_ptr<ServidorX> servidor_;
    std::unique_ptr<GestorVentanas> gestor_;
    std::unique_ptr<ServidorWayland> wayland_;
    std::string informe_;
};

}  // namespace partida_de_prueba
