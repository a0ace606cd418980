// The desktop program: Qt platform, the windows registered, the startup that
// ends with the main menu shown, then Qt's event loop. Matches start from the
// menu and play inside its click; the exit routine ends the process.
#include <QApplication>
#include <QIcon>

#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/qt/ProgramaQt.h"
#include "shell/qt/VentanasAyuda.h"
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
    ConectaVentanasAyuda(juego);
    ProgramaQt programa(juego, plataforma);
    programa.Arranca();
    return QApplication::exec();
}
