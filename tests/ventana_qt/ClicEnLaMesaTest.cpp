// The panel's wait on the desktop's clock, in the real table window on an X
// server of its own: a click sent through the server answers the prompt that
// waits, at the same moment of game time as its handler ran.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "AplicacionEnX.h"
#include "base/Juego.h"
#include "comun_qt/SegundosSeguidos.h"
#include "headless/PlataformaSinVentanas.h"
#include "human/PanelOpciones.h"
#include "human/Preguntas.h"
#include "presentation/qt/MesaDibujadaQt.h"
#include "presentation/qt/RelojQt.h"
#include "rules/Lances.h"

namespace {

using ClicEnLaMesa = AplicacionEnX;

TEST_F(ClicEnLaMesa, ElClicContestaALaPreguntaQueEsperaEnElMismoMomento)
{
    if (!HayPrograma("xdotool")) GTEST_SKIP() << "sin xdotool";
    RelojQt reloj(RelojQt::kTiempoVirtual);
    // The routine still waiting at a failed check unwinds while the game lives.
    struct Termina {
        RelojQt& reloj;
        ~Termina() { reloj.TerminaRutinas(0); }
    };
    PlataformaSinVentanas sinVentanas;
    MesaDibujadaQt mesa;
    Plataforma plataforma{reloj, sinVentanas.cajas, mesa, sinVentanas.sonido, sinVentanas.escena};
    Juego juego{plataforma, 1};
    juego.registro.historialEnFichero = false;
    const Termina termina{reloj};
    // Without the table's timer the reminders do not come while the click
    // travels through the server: game time runs on while everything waits.
    const auto ms = [&reloj, inicio = SegundosSeguidos(reloj.Ahora())] {
        return static_cast<long>((SegundosSeguidos(reloj.Ahora()) - inicio) * 1000 + 0.5);
    };
    EntradaMesa entrada = EntradaHumano(juego);
    long soltada = -1;
    entrada.sueltaOpcion = [&, suelta = entrada.sueltaOpcion] {
        soltada = ms();
        suelta();
    };
    mesa.ConectaEntradaMesa(entrada);
    VentanaMesa& ventana = mesa.Ventana();
    mesa.PonEstadoVentanaMesa(EstadoVentana::Maximizada);

    std::optional<int> apertura;
    long contestada = -1;
    reloj.Lanza(
        [&] {
            apertura = PreguntaApertura(juego, kGrande);
            contestada = ms();
        },
        "partida");
    QElapsedTimer limite;
    limite.start();
    const auto lista = [&] {
        return ventana.isVisible() && ventana.width() == 1024 && mesa.Dibujo().panel.visible;
    };
    while (!lista() && limite.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(lista());

    const FactoresEscala f = FactoresDeVentana(ventana.width(), ventana.height());
    const Rectangulo meto5 = ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 3), f);
    const QPoint punto = ventana.mapToGlobal(
        QPoint(meto5.izquierda + meto5.ancho / 2, meto5.arriba + meto5.alto / 2));
    const std::string orden = "DISPLAY=" + servidor_->Display() + " xdotool mousemove " +
                              std::to_string(punto.x()) + " " + std::to_string(punto.y()) +
                              " click 1";
    ASSERT_EQ(std::system(orden.c_str()), 0);
    limite.restart();
    while (!apertura && limite.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(apertura, 3);  // "Meto 5"
    EXPECT_GE(soltada, 0);
    EXPECT_EQ(contestada, soltada);
    EXPECT_FALSE(mesa.Dibujo().panel.visible);
}

}  // namespace
