// Random clicks and keys anywhere on the real program, from a seed, under a
// window manager: whenever the program leaves (a click may well find its
// exit) it must have left cleanly, and it starts again. At the end it must
// still answer: closing its windows through the window manager ends it
// cleanly. No error line may reach its event log. BORINDA_AZAR_SEGUNDOS and
// BORINDA_AZAR_SEMILLA change the length (five minutes) and the seed. It runs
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

namespace {

using namespace ruta;

int Entorno(const char* nombre, int porDefecto)
{
    const char* valor = std::getenv(nombre);
    return valor != nullptr ? std::atoi(valor) : porDefecto;
}

class EntradaAlAzar : public Ruta {
  protected:
    EntradaAlAzar() : Ruta(Escritorio{1024, 768, true, 0, 0}) {}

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
};

}  // namespace

TEST_F(EntradaAlAzar, ClicsYTeclasAlAzarNiLoRompenNiLoDejanSinResponder)
{
    const int segundos = Entorno("BORINDA_AZAR_SEGUNDOS", 300);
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

    // Still answering: every window it shows is closed through the window
    // manager (Escape first: a box or the exit dialog ignores the close box),
    // and the program leaves within a minute.
    QStringList vistas;
    const bool salio =
        Espera([&] { return !Vivo(); }, 60,
               [&] {
                   vistas.clear();
                   for (const QString& ventana : Ventanas()) {
                       vistas << QString::fromStdString(Xdotool({"getwindowname", ventana}));
                       Xdotool({"windowactivate", ventana});
                       std::this_thread::sleep_for(std::chrono::milliseconds(200));
                       Xdotool({"key", "Escape", "alt+F4"});
                   }
               });
    EXPECT_TRUE(salio) << "no responde al cierre; ventanas: " << vistas.join(", ").toStdString();
    if (salio) SalioBien("al final");
    RecordProperty("arranques", arranques);
    RecordProperty("clics", clics);
    RecordProperty("teclas", pulsaciones);
    std::printf("arranques %d, clics %d, teclas %d\n", arranques, clics, pulsaciones);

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
