// One full redraw of the table window in a mid-hand state, at 1920 x 1080 and 3840 x 2160:
// the scene, twelve cards, the faces, two bubbles, the score board, the
// panel with its signal bar and every label. Pictures are scaled and texts
// drawn before the timing starts, as they are once per size and per change
// in the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "presentation/DibujoCartas.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/ComposicionEscena.h"
#include "presentation/qt/LienzoMesa.h"
#include "presentation/qt/MesaDibujadaQt.h"

namespace {

void Redibujo(benchmark::State& estado)
{
    static int argc = 1;
    static char nombre[] = "borinda-bench-mesa";
    static char* argv[] = {nombre, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own statics go first at exit.
    [[maybe_unused]] static QApplication* aplicacion = new QApplication(argc, argv);

    const std::string recursos = BORINDA_RECURSOS_CONSTRUIDOS "/";
    // A folder of this run's own: two runs at once never share the picture.
    const QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/borinda-bench-mesa-XXXXXX"));
    const std::string fondo = carpeta.filePath(QStringLiteral("escena.bmp")).toStdString();
    GuardaEscenaCompuesta(recursos + kCarpetaImagenes, Alineacion{4, {1, 2, 3}, 1}, fondo);

    MesaDibujadaQt mesa;
    for (int asiento = 0; asiento < 4; ++asiento)
        for (int h = 0; h < 4; ++h)
            mesa.DibujaCarta(asiento, h,
                             CartaEnMesa{asiento * 4 + h,
                                         asiento == 0 ? (h == 1 ? kCartaMarcada : kCartaBocaArriba)
                                                      : kCartaBocaAbajo,
                                         {},
                                         {},
                                         true});
    mesa.MuestraBaraja(AspectoBaraja(1, 0));
    for (int asiento = 1; asiento <= 3; ++asiento)
        mesa.DibujaCara(asiento, CaraDibujada{asiento % 5, asiento % 5, asiento % 3, 2, 3, 3, 1});
    mesa.MuestraBurbuja(1, "Envido");
    mesa.MuestraBurbuja(2, "¡Venga, que estamos aquí para jugar!");
    MarcadorTanteo marcador;
    marcador.pareja[0] = {17, 0.55, ColorMarcador::DeLaPareja, 1, 0};
    marcador.pareja[1] = {24, 0.8, ColorMarcador::Amarillo, 2, 1};
    mesa.PintaTanteo(marcador);
    mesa.MuestraEstado("Decidiendo MUS");
    mesa.PintaRelojes("21:07", "00:12");
    mesa.MuestraPanelOpciones({"  Mus  ", "  No hay mus  ", "  Seña de 31  ", "  Duples  "}, 0,
                              true);
    mesa.PonBarraSenas(0.4);
    mesa.MuestraBotonesSena(true);

    LienzoMesa lienzo(recursos);
    DatosPartidaMesa datos;
    datos.nombres = {"Tu nombre", "Uno", "Dos", "Tres"};
    datos.version = "Borinda 2025.1";
    datos.fondo = fondo;
    lienzo.PonDatos(datos);
    const QSize tamano(static_cast<int>(estado.range(0)), static_cast<int>(estado.range(1)));
    lienzo.PonTamano(tamano);
    QImage imagen(tamano, QImage::Format_RGB32);
    {
        QPainter p(&imagen);
        lienzo.Pinta(p, mesa.Dibujo(), {});
    }
    // With BORINDA_REDIBUJO set, what is drawn goes to that folder as a PNG,
    // to compare two versions pixel by pixel.
    if (const char* carpeta = std::getenv("BORINDA_REDIBUJO"))
        imagen.save(QString::fromStdString(std::string(carpeta) + "/redibujo-" +
                                           std::to_string(tamano.width()) + "x" +
                                           std::to_string(tamano.height()) + ".png"));
    for (auto _ : estado) {
        QPainter p(&imagen);
        lienzo.Pinta(p, mesa.Dibujo(), {});
        p.end();
        benchmark::DoNotOptimize(imagen.constBits());
    }
}
BENCHMARK(Redibujo)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
