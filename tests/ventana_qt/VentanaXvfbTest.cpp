// The real table window on an X server of its own: it covers the screen, and
// a click and a key sent through the server reach the table's entry through
// the window's own hit-testing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "presentation/qt/MesaQt.h"

namespace {

// This test's own display: a number no server holds, picked from the pid
// so that runs side by side do not meet.
int PantallaLibre()
{
    for (int i = 0; i < 200; ++i) {
        const int n = 200 + (static_cast<int>(getpid()) + i) % 200;
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            return n;
    }
    return 399;
}
const int kPantalla = PantallaLibre();

class ServidorX {
  public:
    ServidorX()
    {
        pid_ = fork();
        if (pid_ == 0) {
            const std::string pantalla = ":" + std::to_string(kPantalla);
            execlp("Xvfb", "Xvfb", pantalla.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(kPantalla);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~ServidorX()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Listo() const
    {
        return pid_ > 0 && std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(kPantalla));
    }

  private:
    pid_t pid_ = -1;
};

int Xdotool(const std::string& orden)
{
    return std::system(("DISPLAY=:" + std::to_string(kPantalla) + " xdotool " + orden).c_str());
}

// Runs Qt's events until `hecho` or two seconds pass.
template <class F>
bool Espera(F hecho)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return hecho();
}

}  // namespace

TEST(VentanaXvfb, UnClicYUnaTeclaLleganALaEntrada)
{
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "sin Xvfb o xdotool";
    ServidorX servidor;
    ASSERT_TRUE(servidor.Listo());
    setenv("DISPLAY", (":" + std::to_string(kPantalla)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char nombre[] = "pruebas";
    char* argv[] = {nombre, nullptr};
    QApplication aplicacion(argc, argv);

    MesaQt mesa;
    int opcion = -1;
    int tecla = 0;
    EntradaMesa entrada;
    entrada.clicOpcion = [&](int i) { opcion = i; };
    entrada.tecla = [&](int c) { tecla = c; };
    mesa.ConectaEntradaMesa(entrada);
    mesa.MuestraPanelOpciones({"  Quiero  ", "  No quiero  "}, 7, false);
    VentanaMesa& ventana = mesa.Ventana();
    mesa.PonEstadoVentanaMesa(EstadoVentana::Maximizada);
    ASSERT_TRUE(Espera([&] { return ventana.isVisible() && ventana.width() == 1024; }));
    EXPECT_EQ(ventana.height(), 768);
    EXPECT_EQ(mesa.EstadoVentanaMesa(), EstadoVentana::Maximizada);

    const FactoresEscala f = FactoresDeVentana(ventana.width(), ventana.height());
    const Rectangulo boton = ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 1), f);
    const QPoint enPantalla = ventana.mapToGlobal(
        QPoint(boton.izquierda + boton.ancho / 2, boton.arriba + boton.alto / 2));
    ASSERT_EQ(Xdotool("mousemove " + std::to_string(enPantalla.x()) + " " +
                      std::to_string(enPantalla.y()) + " click 1"),
              0);
    EXPECT_TRUE(Espera([&] { return opcion >= 0; }));
    EXPECT_EQ(opcion, 1);

    const std::string id = std::to_string(ventana.winId());
    ASSERT_EQ(Xdotool("windowfocus --sync " + id + " key n"), 0);
    EXPECT_TRUE(Espera([&] { return tecla != 0; }));
    EXPECT_EQ(tecla, 'n');
}
