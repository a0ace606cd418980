// The real program on an X server of its own, driven from outside with
// xdotool as a person would: the menu, the options screen and a change saved,
// a match started from the menu and left by the exit dialog, or the menu's
// exit reached with the keyboard alone. Each run must end with code 0 and the
// change in the options file. A home of its own, no sound server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "comun_qt/Servidores.h"
#include "presentation/DisenoMesa.h"
#include "presentation/Escala.h"
#include "shell/AspectoMenu.h"
#include "shell/AspectoOpciones.h"
#include "shell/DialogoSalir.h"
#include "shell/PantallaOpciones.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicheroOpciones.h"
#include "storage/NumeroImpreso.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAncho = 1024;
constexpr int kAlto = 768;

class Ruta : public ::testing::Test {
  protected:
    void SetUp() override
    {
        programa_ = fs::path(BORINDA_RECURSOS_CONSTRUIDOS).parent_path() / "bin" / "borinda";
        if (!fs::is_regular_file(programa_)) GTEST_SKIP() << "sin el programa";
        if (!HayPrograma("xdotool")) GTEST_SKIP() << "sin xdotool";
        servidor_ = std::make_unique<ServidorX>(kAncho, kAlto);
        if (!servidor_->Arrancado()) GTEST_SKIP() << "sin Xvfb";
        casa_ = fs::temp_directory_path() / ("borinda-ruta-" + std::to_string(::getpid()));
        fs::remove_all(casa_);
        fs::create_directories(casa_ / "run");
        fs::permissions(casa_ / "run", fs::perms::owner_all);
    }
    void TearDown() override
    {
        if (juego_ && juego_->state() != QProcess::NotRunning) {
            juego_->kill();
            juego_->waitForFinished(5000);
        }
        juego_.reset();
        aplicacion_.reset();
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
        juego_ = std::make_unique<QProcess>();
        juego_->setProcessEnvironment(entorno);
        juego_->setProcessChannelMode(QProcess::ForwardedChannels);
        juego_->start(QString::fromStdString(programa_.string()), {});
        ASSERT_TRUE(juego_->waitForStarted(10000));
    }

    // xdotool with its arguments, never through a shell; what it printed.
    std::string Xdotool(const QStringList& argumentos) const
    {
        QProcess x;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("DISPLAY", QString::fromStdString(servidor_->Display()));
        x.setProcessEnvironment(entorno);
        x.start("xdotool", argumentos);
        x.waitForFinished(10000);
        return x.readAllStandardOutput().trimmed().toStdString();
    }
    // The visible window of the program with this title, or empty.
    std::string Ventana(const char* titulo) const
    {
        const std::string ventanas =
            Xdotool({"search", "--onlyvisible", "--name",
                     "^" + QRegularExpression::escape(QString::fromUtf8(titulo)) + "$"});
        return ventanas.substr(0, ventanas.find('\n'));
    }
    // Waits until the condition holds, or `segundos` pass, trying again (and
    // running `reintento`, if any) every 200 ms.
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
    void Teclas(const std::string& ventana, const QStringList& teclas) const
    {
        Xdotool({"windowfocus", "--sync", QString::fromStdString(ventana)});
        for (const QString& tecla : teclas) {
            Xdotool({"key", tecla});
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
    }
    // The centre on the screen of a place of the design, in a window whose
    // top left corner is `origen`.
    static QPoint Centro(const Rectangulo& lugar, QPoint origen = {})
    {
        const Rectangulo r = ControlAPixeles(lugar, FactoresDeVentana(kAncho, kAlto));
        return origen + QPoint(r.izquierda + r.ancho / 2, r.arriba + r.alto / 2);
    }
    static QPoint OrigenOpciones()
    {
        const Rectangulo v = ControlAPixeles(kVentanaOpciones, FactoresDeVentana(kAncho, kAlto));
        return {(kAncho - v.ancho) / 2, (kAlto - v.alto) / 2};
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

    bool Termina(int segundos) { return juego_->waitForFinished(segundos * 1000); }
    // The options file's line of a key, as the program left it.
    std::string LineaOpciones(const std::string& clave) const
    {
        for (const auto& e : fs::recursive_directory_iterator(casa_)) {
            if (e.path().filename() != kFicheroOpciones) continue;
            std::ifstream f(e.path(), std::ios::binary);
            std::stringstream s;
            s << f.rdbuf();
            for (const std::string& linea : LineasAnsi(s.str()))
                if (linea.starts_with(clave + "=")) return linea;
        }
        return {};
    }

    fs::path programa_;
    fs::path casa_;
    std::unique_ptr<ServidorX> servidor_;
    std::unique_ptr<QCoreApplication> aplicacion_;
    std::unique_ptr<QProcess> juego_;
};

const std::string kTreintaYUnaCambiada = "TreintaYUnaReal=" + BooleanoImpreso(false);

TEST_F(Ruta, ConElRatonOpcionesPartidaYSalidaPorElDialogo)
{
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";

    Clic(Centro(LugarRotulo(OrdenMenu::OpcionesAvanzadas)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloOpciones).empty(); }, 10)) << "sin opciones";
    Clic(Centro(LugarRotulo(OpcionPantalla::TreintaYUna), OrigenOpciones()));
    Clic(Centro(kLugarRotuloGuardar, OrigenOpciones()));
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloOpciones).empty(); }, 10));

    // The start icon: no question. The menu goes; the table's close button
    // brings the exit dialog once the table takes clicks.
    Clic(Centro(LugarIcono(OrdenMenu::ComenzarPartida)));
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloMenu).empty(); }, 15)) << "sin partida";
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloDialogoSalir).empty(); }, 60,
                       [&] { Clic(Centro(LugarIconoBarra(1, 3))); }))
        << "sin diálogo de salida";
    // The dialog opens on " Quiero seguir jugando"; the way out is above it.
    Teclas(Ventana(kTituloDialogoSalir), {"shift+Tab", "Return"});
    ASSERT_TRUE(Termina(30));
    EXPECT_EQ(juego_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(juego_->exitCode(), 0);
    EXPECT_EQ(LineaOpciones("TreintaYUnaReal"), kTreintaYUnaCambiada);
}

TEST_F(Ruta, ConElTecladoSoloOpcionesYSalirDelBorinda)
{
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";

    // From " Comenzar una partida nueva de MUS ": loading, then the options.
    Teclas(Ventana(kTituloMenu), {"Tab", "Tab", "Return"});
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloOpciones).empty(); }, 10)) << "sin opciones";
    // From the stones: length, kings, level, 31 real; then Escape saves.
    Teclas(Ventana(kTituloOpciones), {"Tab", "Tab", "Tab", "Tab", "space", "Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloOpciones).empty(); }, 10));
    // Back on the options' label: records, help, about, system, hide, exit.
    Teclas(Ventana(kTituloMenu), {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
    ASSERT_TRUE(Termina(30));
    EXPECT_EQ(juego_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(juego_->exitCode(), 0);
    EXPECT_EQ(LineaOpciones("TreintaYUnaReal"), kTreintaYUnaCambiada);
}

}  // namespace
