// The desktop program: its command line read and the screen checked before
// Qt starts, then the Qt platform, the windows registered, the startup that
// ends with the main menu shown, then Qt's one event loop. The startup,
// every match (started from the menu) and every command that may wait run as
// routines of the clock; the exit routine ends the loop, and what still
// waits unwinds here, before anything it uses goes.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/LineaDeOrdenes.h"
#include "shell/qt/ArranquePantalla.h"
#include "shell/qt/ProgramaQt.h"
#include "shell/qt/VentanasAyuda.h"
#include "storage/Instalacion.h"

int main(int argc, char* argv[])
{
    const OrdenPrograma orden =
        LeeLineaDeOrdenes(std::vector<std::string>(argv + 1, argv + argc), std::getenv);
    if (orden.tipo != OrdenPrograma::Jugar) {
        std::fputs(orden.texto.c_str(), orden.tipo == OrdenPrograma::Error ? stderr : stdout);
        return orden.codigo;
    }
    // Music goes through GStreamer: the ffmpeg backend crashes without a sound server.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    std::optional<ArranquePantalla> arranque(std::in_place, orden.plataforma);
    QApplication aplicacion(argc, argv);
    arranque.reset();
    QApplication::setApplicationName(QStringLiteral("Borinda"));
    PlataformaQt plataforma;
    plataforma.SonidoEscritorio().PreparaMusica();
    Juego juego(plataforma);
    juego.asientos.AsientoHumano = static_cast<std::int16_t>(orden.asientoHumano);
    plataforma.sonido.ConectaSinSalida([&juego] {
        RegistroEventos(juego, std::string(kEvento) + "No hay salida de sonido: no se oirá nada");
    });
    juego.carpetas.instalacionElegida = BuscaCarpetaInstalacion("/proc/self/exe");
    // A player keeps these files: each one replaced waits for the disk.
    juego.carpetas.escritura.durable = true;
    QApplication::setDesktopFileName(QStringLiteral("borinda"));
    QApplication::setWindowIcon(QIcon(QString::fromStdString(
        juego.carpetas.instalacionElegida + kCarpetaImagenes + ImagenIconoPrograma())));
    ConectaVentanasAyuda(juego);
    ProgramaQt programa(juego, plataforma);
    RelojQt& reloj = plataforma.RelojEscritorio();
    reloj.Lanza([&programa] { programa.Arranca(); }, "el arranque");
    const int codigo = QApplication::exec();
    reloj.TerminaRutinas(codigo);
    return codigo;
}
