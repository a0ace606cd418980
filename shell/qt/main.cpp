// The desktop program: Qt platform, then the startup sequence.
#include <QApplication>

#include "base/Juego.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/Arranque.h"
#include "shell/Salida.h"
#include "storage/Carpetas.h"
#include "storage/Instalacion.h"

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Borinda"));
    PlataformaQt plataforma;
    Juego juego(plataforma);
    juego.carpetas.instalacionElegida = BuscaCarpetaInstalacion("/proc/self/exe");
    MarcaInicioPrograma(juego);
    IniciaVariables(juego);
    CompruebaInstalacion(juego);
    CargaDatosDeArranque(juego);
    ConectaFicheros(juego);
    plataforma.cajas.Aviso(TipoMensaje::Informacion,
                           "El Borinda ha arrancado: carpetas, registros e instalación en orden.\n"
                           "La mesa de juego todavía no está disponible en esta versión.");
    SalirPrograma(juego);
}
