// The real program on an X server of its own, in a home of its own and with
// no sound server, driven from outside with xdotool as a person would.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "ComunPruebas.h"
#include "comun_qt/RegistrosCasa.h"
#include "comun_qt/Servidores.h"
#include "presentation/DisenoMesa.h"
#include "presentation/Escala.h"
#include "shell/AspectoMenu.h"
#include "shell/AspectoOpciones.h"
#include "shell/PantallaOpciones.h"
#include "shell/TituloPrograma.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicheroOpciones.h"

namespace ruta {

namespace fs = std::filesystem;

constexpr const char* kTituloCajas = "Información del MUS";

class Ruta : public ::testing::Test {
  protected:
    // The screen, and the panels a window manager keeps at its top and
    // bottom (none: a bare X server).
    struct Escritorio {
        int ancho = 1024;
        int alto = 768;
        bool gestor = false;
        int panelArriba = 0;
        int panelAbajo = 0;
    };
    Ruta() = default;
    explicit Ruta(Escritorio escritorio) : escritorio_(escritorio) {}

    void SetUp() override
    {
        programa_ = fs::path(BORINDA_RECURSOS_CONSTRUIDOS).parent_path() / "bin" / "borinda";
        if (!fs::is_regular_file(programa_)) GTEST_SKIP() << "sin el programa";
        if (!HayPrograma("xdotool")) GTEST_SKIP() << "sin xdotool";
        servidor_ = std::make_unique<ServidorX>(escritorio_.ancho, escritorio_.alto);
        if (!servidor_->Arrancado()) GTEST_SKIP() << "sin Xvfb";
        if (escritorio_.gestor) {
            gestor_ = std::make_unique<GestorVentanas>(
                servidor_->Display(), escritorio_.panelArriba, escritorio_.panelAbajo);
            if (!gestor_->Arrancado()) GTEST_SKIP() << "sin openbox";
        }
        casa_ = CarpetaNuevaTemporal("borinda-ruta-");
        fs::create_directories(casa_ / "run");
        fs::permissions(casa_ / "run", fs::perms::owner_all);
    }
    void TearDown() override
    {
        // What the screen showed when a step failed, kept with the home.
        if (HasFailure() && HayPrograma("import"))
            ::waitpid(::Lanza({"import", "-display", servidor_->Display(), "-window", "root",
                               (casa_ / "pantalla.png").string()}),
                      nullptr, 0);
        if (juego_ && juego_->state() != QProcess::NotRunning) {
            juego_->kill();
            juego_->waitForFinished(5000);
        }
        juego_.reset();
        aplicacion_.reset();
        gestor_.reset();
        servidor_.reset();
        if (!casa_.empty() && !HasFailure()) fs::remove_all(casa_);
    }

    void Lanza()
    {
        static int argc = 1;
        static char nombre[] = "pruebas";
        static char* argv[] = {nombre, nullptr};
        aplicacion_ = std::make_unique<QCoreApplication>(argc, argv);
        QProcessEnvironment entorno;
        entorno.insert("PATH", qEnvironmentVariable("PATH"));
        entorno.insert("HOME", QString::fromStdString(casa_.string()));
        entorno.insert("XDG_RUNTIME_DIR", QString::fromStdString((casa_ / "run").string()));
        entorno.insert("PULSE_SERVER", "unix:/nonexistent");
        entorno.insert("DISPLAY", QString::fromStdString(servidor_->Display()));
        entorno.insert("QT_QPA_PLATFORM", "xcb");
        // The sanitizer build's options reach the program it runs.
        for (const char* opciones : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(opciones))
                entorno.insert(opciones, qEnvironmentVariable(opciones));
        juego_ = std::make_unique<QProcess>();
        juego_->setProcessEnvironment(entorno);
        juego_->setProcessChannelMode(QProcess::ForwardedChannels);
        juego_->start(QString::fromStdString(programa_.string()), {});
        ASSERT_TRUE(juego_->waitForStarted(10000));
    }

    // xdotool with its arguments, never through a shell; what it printed.
    std::string Xdotool(const QStringList& argumentos) const
    {
        return EnLaPantalla("xdotool", argumentos);
    }
    // What an X client prints, run on the test's display.
    std::string EnLaPantalla(const QString& programa, const QStringList& argumentos) const
    {
        QProcess x;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("DISPLAY", QString::fromStdString(servidor_->Display()));
        x.setProcessEnvironment(entorno);
        x.start(programa, argumentos);
        x.waitForFinished(10000);
        return x.readAllStandardOutput().trimmed().toStdString();
    }
    // The visible window of the program with this title, or empty. xdotool
    // matches a POSIX pattern against the title as X keeps it, where an
    // accented letter comes as several bytes of another encoding: any run
    // of characters stands for it.
    std::string Ventana(const char* titulo) const
    {
        QString patron = QStringLiteral("^");
        for (const QChar c : QString::fromUtf8(titulo)) {
            if (c.unicode() > 127) {
                patron += QStringLiteral(".*");
                continue;
            }
            if (QStringLiteral(".[]{}()\\*+?^$|").contains(c)) patron += QLatin1Char('\\');
            patron += c;
        }
        const std::string ventanas = Xdotool({"search", "--onlyvisible", "--name", patron + "$"});
        return ventanas.substr(0, ventanas.find('\n'));
    }
    // Waits until the condition holds, or `segundos` pass, trying again (and
    // running `reintento`, if any) every 200 ms: on the wall clock, as the
    // real program runs.
    static bool Espera(const std::function<bool()>& condicion, double segundos,
                       const std::function<void()>& reintento = {})
    {
        const auto fin = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<int>(segundos * 1000));
        while (std::chrono::steady_clock::now() < fin) {
            if (condicion()) return true;
            if (reintento) reintento();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return condicion();
    }
    void Clic(QPoint p) const
    {
        Xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }
    // A window's place on the screen.
    // xwininfo's, not xdotool's: xdotool counts a window manager's frame
    // twice in the place of a window inside one.
    QRect Geometria(const std::string& ventana) const
    {
        std::istringstream lineas(
            EnLaPantalla("xwininfo", {"-id", QString::fromStdString(ventana)}));
        QRect r;
        for (std::string linea; std::getline(lineas, linea);) {
            const auto dos = linea.find(':');
            if (dos == std::string::npos) continue;
            const int valor = std::atoi(linea.c_str() + dos + 1);
            const std::string clave = linea.substr(linea.find_first_not_of(' '), dos);
            if (clave.starts_with("Absolute upper-left X")) r.moveLeft(valor);
            if (clave.starts_with("Absolute upper-left Y")) r.moveTop(valor);
            if (clave.starts_with("Width")) r.setWidth(valor);
            if (clave.starts_with("Height")) r.setHeight(valor);
        }
        return r;
    }
    void Teclas(const std::string& ventana, const QStringList& teclas) const
    {
        Xdotool({"windowfocus", "--sync", QString::fromStdString(ventana)});
        for (const QString& tecla : teclas) {
            Xdotool({"key", tecla});
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
    }
    // The centre on the screen of a place of the design, in a window whose
    // top left corner is `origen`; the windows that cover the screen start at
    // its corner.
    QPoint Centro(const Rectangulo& lugar, QPoint origen = {}) const
    {
        const Rectangulo r = ControlAPixeles(lugar, Factores());
        return origen + QPoint(r.izquierda + r.ancho / 2, r.arriba + r.alto / 2);
    }
    QPoint OrigenOpciones() const
    {
        const Rectangulo v = ControlAPixeles(kVentanaOpciones, Factores());
        return {(escritorio_.ancho - v.ancho) / 2, (escritorio_.alto - v.alto) / 2};
    }
    FactoresEscala Factores() const
    {
        return FactoresDeVentana(escritorio_.ancho, escritorio_.alto);
    }
    static Rectangulo LugarRotulo(OrdenMenu orden)
    {
        for (const ComandoMenu& c : kComandosMenu)
            if (c.orden == orden) return c.lugarRotulo;
        return {};
    }
    static Rectangulo LugarIcono(OrdenMenu orden)
    {
        for (const ComandoMenu& c : kComandosMenu)
            if (c.orden == orden) return c.lugarIcono;
        return {};
    }
    static Rectangulo LugarRotulo(OpcionPantalla opcion)
    {
        for (const LugarOpcionPantalla& l : kLugaresOpciones)
            if (l.opcion == opcion) return l.rotulo;
        return {};
    }

    // The human's seat at the table mesa_: the highlighted option by the space
    // bar; at a discard, the first card and Enter. A box is read and closed by
    // Escape (a question would take it as CANCELAR).
    void JuegaUnPoco() const
    {
        if (const std::string caja = Ventana(kTituloCajas); !caja.empty())
            Teclas(caja, {"Escape"});
        else
            Teclas(mesa_, {"1", "Return", "space"});
    }

    bool Termina(int segundos) { return juego_->waitForFinished(segundos * 1000); }
    // The options file's line of a key, as the program left it.
    std::string LineaOpciones(const std::string& clave) const
    {
        for (const std::string& linea : LineasAnsi(FicheroEnCasa(casa_, kFicheroOpciones)))
            if (linea.starts_with(clave + "=")) return linea;
        return {};
    }

    std::string Registro(const std::string& nombre) const { return RegistroEnCasa(casa_, nombre); }

    Escritorio escritorio_;
    fs::path programa_;
    fs::path casa_;
    std::string mesa_;  // the table window, once a match shows it
    std::unique_ptr<ServidorX> servidor_;
    std::unique_ptr<GestorVentanas> gestor_;
    std::unique_ptr<QCoreApplication> aplicacion_;
    std::unique_ptr<QProcess> juego_;
};

}  // namespace ruta
