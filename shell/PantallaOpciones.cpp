/*
 * Drives the match options screen: opening it runs the option routines in their show-only mode,
 * and a click on an option or on the scene runs the same routine in its changing mode. The values
 * stay in juego, where the routines, the screen and the final save all find them. Most of the work
 * runs under Protegido with one shared tag, while a portrait click goes straight to OpcionJugador.
 * Saving waits for the command that closes the screen.
 */
#include "shell/PantallaOpciones.h"

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "presentation/Efectos.h"
#include "presentation/LiberaDialogos.h"
#include "presentation/ServiciosMesa.h"
#include "shell/CajaNombre.h"
#include "shell/DescripcionEscenario.h"
#include "shell/OpcionJugador.h"
#include "shell/RutinasOpciones.h"
#include "shell/VistaOpciones.h"
#include "storage/FicheroOpciones.h"

namespace {

// By OpcionPantalla.
constexpr void (*kRutinas[])(Juego&, ModoOpcion) = {
    OpcionPiedrasPorJuego, OpcionVacasPorPartida, OpcionReyesPitos4,     OpcionNivelJuego,
    OpcionTreintaYUnaReal, OpcionVocesActivadas,  OpcionLenguajeTaberna, OpcionCompaneroMaestro,
    OpcionRivalesMaestros, OpcionConsejoMaestro,
};

// The clicks have already changed the values in juego, so closing only shows them on the menu and
// saves them. The view is closed last, and with none registered the options are saved all the
// same.
void GuardaYCierra(Juego& juego)
{
    LiberaDialogos(juego);
    AplicaOpciones(juego);
    GuardaOpciones(juego);
    EfectoSonido(juego, Efecto::Pulsacion);
    if (juego.programa.opciones) juego.programa.opciones->Cierra();
}

}  // namespace

void AbrePantallaOpciones(Juego& juego)
{
    Protegido(juego, "CFOP", [&] {
        OpcionVacasPorPartida(juego, MostrarEnOpciones);
        OpcionLenguajeTaberna(juego, MostrarEnOpciones);
        OpcionNivelJuego(juego, MostrarEnOpciones);
        OpcionPiedrasPorJuego(juego, MostrarEnOpciones);
        OpcionReyesPitos4(juego, MostrarEnOpciones);
        OpcionVocesActivadas(juego, MostrarEnOpciones);
        OpcionTreintaYUnaReal(juego, MostrarEnOpciones);
        OpcionCompaneroMaestro(juego, MostrarEnOpciones);
        OpcionRivalesMaestros(juego, MostrarEnOpciones);
        OpcionConsejoMaestro(juego, MostrarEnOpciones);
        // With a screen registered, OpcionNivelJuego has already shown the three characters; this
        // pass runs their routine even when there is none.
        for (int asiento = 1; asiento <= 3; ++asiento)
            OpcionJugador(juego, asiento, MostrarEnOpciones);
        if (VistaOpciones* v = juego.programa.opciones) {
            v->PonVersion(TextoVersion(juego));
            v->PonCajaNombre(juego.opciones.NombreJugador);
            v->Muestra();
        }
        // The screen is up and its pending events are handled before the scene is put, so the
        // scene is the last thing to appear.
        juego.plataforma.sistema.ProcesaEventos();
        OpcionLugarDeLaPartida(juego, MostrarEnOpciones);
    });
    // Outside the protected block, so the startup flag is cleared even if a step above fails.
    juego.programa.arrancando = false;
}

void ClicOpcion(Juego& juego, OpcionPantalla opcion)
{
    Protegido(juego, "CFOP", [&] {
        // The option's number is the index into kRutinas, so the table must keep OpcionPantalla's
        // order: a new option needs its entry at the same position.
        kRutinas[static_cast<int>(opcion)](juego, CambiarEnOpciones);
        EfectoSonido(juego, Efecto::Pulsacion);
    });
}

void OrdenDeOpciones(Juego& juego, OrdenOpciones orden)
{
    Protegido(juego, "CFOP", [&] {
        switch (orden) {
            case OrdenOpciones::Escenario:
                OpcionLugarDeLaPartida(juego, CambiarEnOpciones);
                break;
            case OrdenOpciones::RotuloNombre:
                MuestraInformacion(juego, kPideNombre);
                break;
            case OrdenOpciones::ExperienciaCompanero:
                // Starts from the description that OpcionLugarDeLaPartida stored, and stores
                // nothing back.
                MuestraInformacion(juego,
                                   DescripcionEscenario(juego.opciones.LugarDeLaPartida,
                                                        juego.programa.descripcionEscenario));
                break;
            case OrdenOpciones::Ayuda:
                if (juego.programa.servicios.AbreAyuda) juego.programa.servicios.AbreAyuda(juego);
                break;
            case OrdenOpciones::GuardarYCerrar:
                GuardaYCierra(juego);
                break;
        }
    });
}

void ClicJugadorOpciones(Juego& juego, int asiento)
{
    OpcionJugador(juego, asiento, CambiarEnOpciones);
}
