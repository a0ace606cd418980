// Random clicks and keys anywhere on the real program, from a seed, once on a
// bare X server and once under a window manager: whenever the program leaves
// (a click may well find its exit) it must have left cleanly, and it starts
// again. At the end it must still answer: closing its windows (through the
// window manager, or through its own commands where there is none) ends it
// cleanly. No error line may reach its event log. Each run says how many
// hands were played. BORINDA_AZAR_SEGUNDOS (five minutes, split between the
// two runs) and BORINDA_AZAR_SEMILLA change the length and the seed. It runs
// on the wall clock: it is the real program, fed as a person would.
#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "base/Registro.h"
#include "ruta_qt/Ruta.h"
#include "shell/DialogoSalir.h"
#include "shell/TituloPrograma.h"

namespace {

using namespace ruta;

int Entorno(const char* nombre, int porDefecto)
{
    const char* valor = std::getenv(nombre);
    return valor != nullptr ? std::atoi(valor) : porDefecto;
}

// The parameter: under a window manager.
class EntradaAlAzar : public Ruta, public ::testing::WithParamInterface<bool> {
  protected:
    EntradaAlAzar() : Ruta(Escritorio{1024, 768, GetParam(), 0, 0}) {}

    bool Vivo() { return !juego_->waitForFinished(0) && juego_->state() != QProcess::NotRunning; }
    // Whether it left with code 0 on its own; what it said, when not.
    void SalioBien(const std::string& cuando)
    {
        EXPECT_EQ(juego_->exitStatus(), QProcess::NormalExit) << cuando;
        EXPECT_EQ(juego_->exitCode(), 0) << cuando;
    }
    // The program's windows on the screen, and its main ones even when
    // minimised (a click may have hidden the program).
    QStringList Ventanas() const
    {
        const QString pid = QString::number(juego_->processId());
        const std::string ids = Xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "."}) +
                                "\n" + Xdotool({"search", "--pid", pid, "--name", "^Borinda"});
        QStringList ventanas = QString::fromStdString(ids).split('\n', Qt::SkipEmptyParts);
        ventanas.removeDuplicates();
        return ventanas;
    }
    // One try at closing the program: through the window manager (Escape
    // first: a box or the exit dialog ignores the close box), or, with none,
    // as a person would: Escape on the windows over the menu and the table, a
    // question answered CANCELAR, the pause box answered, the table's close
    // button and the exit dialog's way out, the menu's exit. What it saw.
    QStringList IntentaCerrar()
    {
        QStringList vistas;
        for (const QString& ventana : Ventanas()) {
            const std::string nombre = Xdotool({"getwindowname", ventana});
            vistas << QString::fromStdString(nombre);
            if (escritorio_.gestor) {
                Xdotool({"windowactivate", ventana});
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                Xdotool({"key", "Escape", "alt+F4"});
            } else if (nombre != kTituloMenu && nombre != kTituloPrograma &&
                       nombre != kTituloDialogoSalir) {
                Teclas(ventana.toStdString(), {"Escape"});
            }
        }
        if (escritorio_.gestor) return vistas;
        if (const std::string dialogo = Ventana(kTituloDialogoSalir); !dialogo.empty()) {
            Teclas(dialogo, {"shift+Tab", "Return"});
        } else if (!Ventana(kTituloPrograma).empty()) {
            Clic(Centro(LugarCajaPausa()));
            Clic(Centro(LugarIconoBarra(1, 3)));
        } else if (!Ventana(kTituloMenu).empty()) {
            Clic(Centro(LugarRotulo(OrdenMenu::Salir)));
        }
        return vistas;
    }
};

}  // namespace

TEST_P(EntradaAlAzar, ClicsYTeclasAlAzarNiLoRompenNiLoDejanSinResponder)
{
    const int segundos = Entorno("BORINDA_AZAR_SEGUNDOS", 300) / 2;
    std::mt19937 azar(static_cast<unsigned>(Entorno("BORINDA_AZAR_SEMILLA", 1)));
    const QStringList teclas = {"Escape", "Return", "space", "Tab", "shift+Tab", "Up",
                                "Down",   "Left",   "Right", "1",   "2",         "3",
                                "4",      "a",      "s",     "m",   "p",         "BackSpace"};
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";

    int arranques = 1, clics = 0, pulsaciones = 0;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    while (std::chrono::steady_clock::now() < fin) {
        if (!Vivo()) {
            SalioBien("tras " + std::to_string(clics) + " clics y " + std::to_string(pulsaciones) +
                      " teclas");
            if (HasFailure()) return;
            juego_->start(QString::fromStdString(programa_.string()), {});
            ASSERT_TRUE(juego_->waitForStarted(10000));
            ++arranques;
            ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30))
                << "sin menú al volver a arrancar";
            continue;
        }
        if (azar() % 4 != 0) {
            Clic({static_cast<int>(azar() % escritorio_.ancho),
                  static_cast<int>(azar() % escritorio_.alto)});
            ++clics;
        } else {
            Xdotool({"key", teclas[static_cast<int>(azar() % teclas.size())]});
            ++pulsaciones;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + azar() % 120));
    }

    // Still answering: it leaves within a minute of being closed.
    QStringList vistas;
    const bool salio = Espera([&] { return !Vivo(); }, 60, [&] { vistas = IntentaCerrar(); });
    EXPECT_TRUE(salio) << "no responde al cierre; ventanas: " << vistas.join(", ").toStdString();
    if (salio) SalioBien("al final");
    // Every start writes to the same history: a hand ends in its count, or
    // in an órdago won.
    const std::string historial = Registro(kFicheroHistorial);
    const auto manos =
        static_cast<int>(Cuenta(historial, "---Recuento ---") + Cuenta(historial, ": Gana órdago"));
    RecordProperty("arranques", arranques);
    RecordProperty("clics", clics);
    RecordProperty("teclas", pulsaciones);
    RecordProperty("manos", manos);
    std::printf("%s: arranques %d, clics %d, teclas %d, manos %d\n",
                escritorio_.gestor ? "con gestor de ventanas" : "sin gestor de ventanas", arranques,
                clics, pulsaciones, manos);

    std::istringstream eventos(Registro(kFicheroEventos));
    // A help page or the file explorer a click opens finds no desktop
    // program on a test machine: those reports are the program telling the truth.
    for (std::string linea; std::getline(eventos, linea);) {
        if (linea.find("No pudo abrir el acceso directo") == std::string::npos &&
            linea.find("No encontrado explorador de archivos") == std::string::npos) {
            EXPECT_EQ(linea.find("*** ERROR ***"), std::string::npos) << linea;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Escritorios, EntradaAlAzar, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ConGestor" : "SinGestor"; });
