// The desktop program: Qt platform, the startup sequence, then matches in the
// table window one after another until the player leaves.
#include <QApplication>
#include <QIcon>

#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/Arranque.h"
#include "shell/qt/PartidaEnVentana.h"
#include "shell/qt/VentanasAyuda.h"
#include "storage/Carpetas.h"
#include "storage/Instalacion.h"

int main(int argc, char* argv[])
{
    // Music goes through GStreamer: the ffmpeg backend crashes without a sound server.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Borinda"));
    PlataformaQt plataforma;
    plataforma.SonidoEscritorio().PreparaMusica();
    Juego juego(plataforma);
    plataforma.sonido.ConectaSinSalida([&juego] {
        RegistroEventos(juego, std::string(kEvento) + "No hay salida de sonido: no se oirá nada");
    });
    juego.carpetas.instalacionElegida = BuscaCarpetaInstalacion("/proc/self/exe");
    QApplication::setDesktopFileName(QStringLiteral("borinda"));
    QApplication::setWindowIcon(QIcon(QString::fromStdString(
        juego.carpetas.instalacionElegida + kCarpetaImagenes + ImagenIconoPrograma())));
    MarcaInicioPrograma(juego);
    IniciaVariables(juego);
    plataforma.CajasEscritorio().PonCarpetaImagenes(juego.carpetas.instalacion + kCarpetaImagenes);
    CompruebaInstalacion(juego);
    CargaDatosDeArranque(juego);
    ConectaVentanasAyuda(juego);
    PartidaEnVentana partida(juego, plataforma);
    partida.JuegaHastaSalir();
}
