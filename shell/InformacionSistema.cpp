/*
 * Builds the coloured lines that describe the computer and runs the opening and closing of the
 * window that shows them. LineasInformacionSistema puts the verdict on the screen last, and
 * InformacionSistema reads that line's colour to decide whether a box and a history note follow.
 * The window is up while estado.abierta is true, whereas the guard in juego.mesa covers only the
 * opening routine. CierraInformacionSistema must follow a shown window, since it clears abierta
 * and gives the match back.
 */
#include "shell/InformacionSistema.h"

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/ServiciosMesa.h"
#include "shell/PausaDeVentana.h"
#include "shell/TituloPrograma.h"
#include "storage/InfoSistema.h"
#include "storage/RegistrosDelUsuario.h"

namespace {

// Widths in pixels, lower bounds included: 900 or more is green, 750 to 899 amber, less is red. So
// 800 x 600 gets amber and 640 x 480 red; the height is printed but not judged.
constexpr int kAnchoPerfecto = 900;
constexpr int kAnchoAceptable = 750;

std::string Resolucion(const InfoSistema& s)
{
    return std::to_string(s.anchoPantalla) + " x " + std::to_string(s.altoPantalla) + ". ";
}

}  // namespace

std::vector<LineaInformacion> LineasInformacionSistema(Juego& juego)
{
    const InfoSistema& s = juego.sistema;
    const std::string titulo = kTituloPrograma;
    std::vector<LineaInformacion> lineas = {
        {"Sistema: " + s.tipoSistema},
        {"Fabricante: " + s.fabricantePC},
        {"Modelo: " + s.modeloPC},
        {"Procesador: " + s.descripcionProcesador},
        {"Disco C: " + TextoDisco(juego)},
        {"Carpeta trabajo:   " + juego.carpetas.trabajo},
        {s.tipoPantalla},
        {"Sistema de gráficos correcto", ColorLinea::Verde},
        {"Velocidad de los sonidos del sistema correcta", ColorLinea::Verde},
    };
    const std::string pantalla = "La resolución de pantalla es " + Resolucion(s);
    // Whichever branch runs, its line must stay the last of the list, because InformacionSistema
    // takes it with back().
    if (s.anchoPantalla >= kAnchoPerfecto)
        lineas.push_back({pantalla + "Perfecto para el " + titulo, ColorLinea::Verde});
    else if (s.anchoPantalla >= kAnchoAceptable)
        lineas.push_back({pantalla + "El " + titulo +
                              " se ve mejor con 1024 x 768 o mejor resolución de pantalla, pero no "
                              "se preocupe, la calidad de los gráficos es adecuada.",
                          ColorLinea::Amarillo});
    else
        lineas.push_back({pantalla + "El " + titulo +
                              " se ve mal con 640 x 480 de resolución de pantalla. Necesita al "
                              "menos 800 x 600.",
                          ColorLinea::Rojo});
    return lineas;
}

void InformacionSistema(Juego& juego, VistaInformacionSistema& vista,
                        EstadoInformacionSistema& estado)
{
    // A reference to the shared guard, which TicMenu also clears every 30 ticks; abierta is tested
    // too, so a second window stays out after that.
    bool& ocupada = juego.mesa.guardaInfoSistema;
    if (estado.abierta || ocupada) return;
    estado.abierta = ocupada = true;
    bool mostrada = false;
    Protegido(juego, "IS", [&] {
        const auto lineas = LineasInformacionSistema(juego);
        vista.Muestra(lineas);
        // Set only once Muestra has returned: if a later step fails, abierta stays true for the
        // window that is already up.
        mostrada = true;
        const LineaInformacion& pantalla = lineas.back();
        const InfoSistema& s = juego.sistema;
        const std::string aviso = std::string("!!! AVISO !!! ") +
                                  "Resolución de pantalla = " + std::to_string(s.anchoPantalla) +
                                  "x" + std::to_string(s.altoPantalla);
        if (pantalla.color == ColorLinea::Amarillo) {
            MuestraInformacion(juego, pantalla.texto);
            Historial(juego, aviso);
        } else if (pantalla.color == ColorLinea::Rojo) {
            Aviso(juego, TipoMensaje::Atencion, pantalla.texto);
            Historial(juego, aviso);
        }
        EfectoSonido(juego, Efecto::NuevaPartida);
        OcultaMensaje(juego);
        PausaSiHayMesa(juego);
    });
    // Outside the protected steps, so the guard does not depend on how far they got.
    ocupada = false;
    if (!mostrada) estado.abierta = false;  // nothing to close: it may open again
}

void CopiaDiagnosisAlEscritorio(Juego& juego)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    CopiaLogsEscritorio(juego);
}

void CierraInformacionSistema(Juego& juego, VistaInformacionSistema& vista,
                              EstadoInformacionSistema& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    vista.Cierra();
    estado.abierta = false;
    DevuelveLaPartida(juego);
}
