// The real table window on an X server of its own: it covers the screen, and
// a click and a key sent through the server reach the table's entry through
// the window's own hit-testing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "AplicacionEnX.h"
#include "comun_qt/Servidores.h"
#include "presentation/qt/MesaDibujadaQt.h"

namespace {

// The shell sets DISPLAY for this one command, so the test's own environment stays as it was. The
// order goes in unquoted and the shell splits it into words; 0 means xdotool ended well.
int Xdotool(const std::string& pantalla, const std::string& orden)
{
    return std::system(("DISPLAY=" + pantalla + " xdotool " + orden).c_str());
}

// Runs Qt's events until `hecho` or two seconds pass: what comes through the
// X server comes in real time.
template <class F>
bool Espera(F hecho)
{
    QElapsedTimer reloj;
    reloj.start();
    // Qt only hears of the server's clicks and keys while its events run, and the short sleep
    // keeps the loop from spinning when nothing is waiting.
    while (!hecho() && reloj.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return hecho();
}

}  // namespace

using VentanaXvfb = AplicacionEnX;

TEST_F(VentanaXvfb, UnClicYUnaTeclaLleganALaEntrada)
{
    if (!HayPrograma("xdotool")) GTEST_SKIP() << "sin xdotool";
    const ServidorX& servidor = *servidor_;

    MesaDibujadaQt mesa;
    // -1 and 0 stand for "nothing yet": options count from 0, so 0 could not mark a missing click.
    int opcion = -1;
    int tecla = 0;
    EntradaMesa entrada;
    entrada.clicOpcion = [&](int i) { opcion = i; };
    entrada.tecla = [&](int c) { tecla = c; };
    mesa.ConectaEntradaMesa(entrada);
    mesa.MuestraPanelOpciones({"  Quiero  ", "  No quiero  "}, 7, false);
    VentanaMesa& ventana = mesa.Ventana();
    mesa.PonEstadoVentanaMesa(EstadoVentana::Maximizada);
    // The button's place is worked out from the window's size, so the test stops here unless the
    // window has grown to the server's 1024.
    ASSERT_TRUE(Espera([&] { return ventana.isVisible() && ventana.width() == 1024; }));
    EXPECT_EQ(ventana.height(), 768);
    EXPECT_EQ(mesa.EstadoVentanaMesa(), EstadoVentana::Maximizada);

    const FactoresEscala f = FactoresDeVentana(ventana.width(), ventana.height());
    const Rectangulo boton = ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 1), f);
    // xdotool moves the pointer in screen coordinates, so the button's centre goes from window to
    // screen before the click.
    const QPoint enPantalla = ventana.mapToGlobal(
        QPoint(boton.izquierda + boton.ancho / 2, boton.arriba + boton.alto / 2));
    ASSERT_EQ(Xdotool(servidor.Display(), "mousemove " + std::to_string(enPantalla.x()) + " " +
                                              std::to_string(enPantalla.y()) + " click 1"),
              0);
    EXPECT_TRUE(Espera([&] { return opcion >= 0; }));
    EXPECT_EQ(opcion, 1);

    const std::string id = std::to_string(ventana.winId());
    // A key goes to the window that holds the focus; --sync waits until this one has it.
    ASSERT_EQ(Xdotool(servidor.Display(), "windowfocus --sync " + id + " key n"), 0);
    EXPECT_TRUE(Espera([&] { return tecla != 0; }));
    EXPECT_EQ(tecla, 'n');
}
