// The desktop program: Qt platform, the startup sequence, then matches in the
// table window one after another until the player leaves.
#include <QApplication>
#include <QIcon>
#include <array>

#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/PlataformaQt.h"
#include "rules/Asientos.h"
#include "rules/Partida.h"
#include "shell/Arranque.h"
#include "shell/MesaDeJuego.h"
#include "shell/Salida.h"
#include "storage/Carpetas.h"
#include "storage/Instalacion.h"

namespace {

// The table's background and labels for the match about to start. Until the
// core composes the scene itself, the scene of the options is composed here
// with the furniture that goes with it.
void PreparaVentana(Juego& juego, PlataformaQt& plataforma)
{
    std::array<int, 3> personajes{};
    DatosPartidaMesa datos;
    for (int asiento = 1; asiento <= 3; ++asiento) {
        const int personaje = juego.opciones.JugadorGlobalQueJuega[asiento];
        personajes[asiento - 1] = personaje;
        datos.personajes[asiento] = personaje;
    }
    for (int asiento = 0; asiento < 4; ++asiento)
        datos.nombres[asiento] = NombreAsiento(juego, asiento);
    datos.version = TextoVersion(juego);
    datos.fondo = juego.carpetas.datos + "Escenario_temp.bmp";
    const int escena = juego.opciones.LugarDeLaPartida;
    if (!plataforma.escena.ComponeEscena(juego.carpetas.instalacion + kCarpetaImagenes, escena,
                                         personajes, escena % 3, datos.fondo))
        datos.fondo.clear();
    MesaQt& mesa = plataforma.MesaEscritorio();
    mesa.Ventana().Lienzo().PonDatos(datos);
    mesa.PonEstadoVentanaMesa(EstadoVentana::Maximizada);
}

}  // namespace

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
    CompruebaInstalacion(juego);
    CargaDatosDeArranque(juego);
    MesaDeJuego mesa(juego);
    plataforma.MesaEscritorio().PonCarpetaInstalacion(juego.carpetas.instalacion);
    VentanaMesa& ventana = plataforma.MesaEscritorio().Ventana();
    ventana.alCerrar = [&juego] { SalirPrograma(juego); };
    ventana.alResaltar = [&juego] { EfectoSonido(juego, Efecto::Opcion); };
    juego.servicios.PreparaVentanaMesa = [&plataforma](Juego& j) { PreparaVentana(j, plataforma); };
    while (!juego.partida.SalirDelPrograma) {
        ReiniciaPartida(juego);
        BucleDePartida(juego);
    }
    SalirPrograma(juego);
}
