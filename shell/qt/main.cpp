// The desktop program: Qt platform, then the startup sequence.
#include <QApplication>

#include "base/EsperaCajas.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/Arranque.h"
#include "shell/Salida.h"
#include "storage/Carpetas.h"
#include "storage/Instalacion.h"

int main(int argc, char* argv[])
{
    // Music goes through GStreamer: the ffmpeg backend crashes without a sound server.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Borinda"));
    PlataformaQt plataforma;
    Juego juego(plataforma);
    plataforma.sonido.ConectaSinSalida([&juego] {
        RegistroEventos(juego, std::string(kEvento) + "No hay salida de sonido: no se oirá nada");
    });
    juego.carpetas.instalacionElegida = BuscaCarpetaInstalacion("/proc/self/exe");
    MarcaInicioPrograma(juego);
    IniciaVariables(juego);
    CompruebaInstalacion(juego);
    CargaDatosDeArranque(juego);
    ConectaFicheros(juego);
    EsperaAviso(juego, TipoMensaje::Informacion,
                "El Borinda ha arrancado: carpetas, registros e instalación en orden.\n"
                "La mesa de juego todavía no está disponible en esta versión.");
    SalirPrograma(juego);
}
