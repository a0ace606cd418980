/*
 * Asks the platform's ServiciosEscritorio to launch something and turns its yes or no into
 * event-log lines and boxes. Each opener is fenced by its own flag in Juego. OcultaYParaBorinda
 * goes through AbreExplorador and so shares that flag.
 */
#include "presentation/ServiciosEscritorio.h"

#include <string>

#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/ServiciosMesa.h"

void AbreMezclador(Juego& juego, ServiciosEscritorio& escritorio)
{
    bool& guarda = juego.mesa.guardaMezclador;
    if (guarda) return;
    guarda = true;
    if (!escritorio.LanzaMezclador()) {
        RegistroEventos(juego, "*** ERROR ***  No encontrado mezclador de audio");
        Aviso(juego, TipoMensaje::Atencion, "No se ha encontrado el Mezclador de audio");
    }
    // Released after Aviso returns, so a request arriving while the alert is up is ignored.
    guarda = false;
}

void AbreExplorador(Juego& juego, ServiciosEscritorio& escritorio)
{
    bool& guarda = juego.escritorio.guardaExplorador;
    if (guarda) return;
    // Left set on both ways out, unlike the mixer's.
    guarda = true;
    if (escritorio.AbreCarpetaPersonal()) {
        RegistroEventos(juego, std::string(kEvento) + "Abierto el explorador de archivos");
        return;
    }
    RegistroEventos(juego, "*** ERROR ***  No encontrado explorador de archivos");
    MuestraInformacion(juego, "No se ha podido abrir el explorador de archivos");
}

void OcultaYParaBorinda(Juego& juego, ServiciosEscritorio& escritorio)
{
    escritorio.MinimizaPrograma();
    AbreExplorador(juego, escritorio);
}
