/*
 * Carries out what the main menu's window asks for: commands, quick icons, portraits, leaving and
 * the one-second tick. OrdenDelMenu filters a command by the state of the program and passes it to
 * Ejecuta, which calls the routine or the registered service. Starting a match blocks there until
 * the match is over, and TrasLaPartida then leaves the program or brings the menu back. Windows
 * are reached through juego.programa, whose view pointers and services may be unset, so they are
 * tested before use.
 */
#include "shell/MenuPrincipal.h"

#include <functional>

#include "base/Errores.h"
#include "base/Juego.h"
#include "presentation/CierraVentanas.h"
#include "presentation/Efectos.h"
#include "presentation/NombresImagenes.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Partida.h"
#include "shell/CajaNombre.h"
#include "shell/MesaDeJuego.h"
#include "shell/OpcionJugador.h"
#include "shell/PantallaOpciones.h"
#include "shell/RutinasOpciones.h"
#include "shell/Salida.h"
#include "shell/VistaMenu.h"

namespace {

// Counted in ticks of the one-second timer, not read from the clock.
constexpr int kSegundosGuardas = 30;

void Llama(Juego& juego, const std::function<void(Juego&)>& servicio)
{
    // A service nobody registered is skipped; calling an empty std::function would throw.
    if (servicio) servicio(juego);
}

// What a click can do while the program starts.
bool CallaAlArrancar(OrdenMenu orden)
{
    // True means the click is dropped. A command added to the enum is dropped while starting
    // unless it is listed here.
    switch (orden) {
        case OrdenMenu::OpcionesAvanzadas:
        case OrdenMenu::InfoSistema:
        case OrdenMenu::Ocultar:
        case OrdenMenu::PorcentajeDificultad:
        case OrdenMenu::Banner:
            return false;
        default:
            return true;
    }
}

// A match, new or loaded, runs in the routine of the command that started
// it, with the table seated around it; when it is over the menu comes back, unless the
// human chose to leave.
void TrasLaPartida(Juego& juego)
{
    if (juego.partida.SalirDelPrograma) {
        SalirPrograma(juego);
        return;
    }
    MuestraMenu(juego);
}

void JuegaPartida(Juego& juego)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    if (juego.programa.ventanas) CierraVentanas(juego, *juego.programa.ventanas, "inicio");
    {
        // The inner block destroys the table object before TrasLaPartida runs, so the menu is not
        // shown with it still in place.
        MesaDeJuego mesa(juego);
        ReiniciaPartida(juego);
        BucleDePartida(juego);
    }
    TrasLaPartida(juego);
}

// The load window may play a match or only close; between matches no match is
// over, so a finished one shows that it was played.
void CargaPartida(Juego& juego)
{
    // Both results are cleared first: left over from an earlier match, they would make a window
    // that was only closed look like a finished match, or like a wish to leave.
    juego.partida.PartidaTerminada = false;
    juego.partida.SalirDelPrograma = false;
    {
        MesaDeJuego mesa(juego);
        Llama(juego, juego.programa.servicios.AbreVentanaCarga);
    }
    if (juego.partida.PartidaTerminada) TrasLaPartida(juego);
}

void ComienzaPartida(Juego& juego)
{
    // Only the four-kings game asks. Refusing opens the options and starts nothing; the start icon
    // goes straight to JuegaPartida and skips this question.
    if (juego.opciones.ReyesPitos4 &&
        !Pregunta(juego, TipoMensaje::Pregunta, kPreguntaCuatroReyes)) {
        AbrePantallaOpciones(juego);
        return;
    }
    OcultaMensaje(juego);
    MuestraMensaje(juego, "Comenzando partida nueva...");
    JuegaPartida(juego);
}

void Ejecuta(Juego& juego, OrdenMenu orden)
{
    ServiciosVentanas& s = juego.programa.servicios;
    switch (orden) {
        case OrdenMenu::ComenzarPartida:
            ComienzaPartida(juego);
            break;
        case OrdenMenu::ComenzarPartidaIcono:
            JuegaPartida(juego);
            break;
        case OrdenMenu::CargarPartida:
            CargaPartida(juego);
            break;
        case OrdenMenu::OpcionesAvanzadas:
            EfectoSonido(juego, Efecto::Pulsacion);
            AbrePantallaOpciones(juego);
            break;
        case OrdenMenu::Ayuda:
            Llama(juego, s.AbreAyuda);
            break;
        case OrdenMenu::AcercaDe:
            EfectoSonido(juego, Efecto::Pulsacion);
            Llama(juego, s.MuestraAcercaDe);
            EfectoSonido(juego, Efecto::NuevaPartida);
            break;
        case OrdenMenu::Mejores:
            EfectoSonido(juego, Efecto::Pulsacion);
            Llama(juego, s.MuestraMejores);
            break;
        case OrdenMenu::InfoSistema:
            EfectoSonido(juego, Efecto::Pulsacion);
            Llama(juego, s.MuestraInfoSistema);
            break;
        case OrdenMenu::Ocultar:
            Llama(juego, s.OcultaYPara);
            break;
        case OrdenMenu::Salir:
            EfectoSonido(juego, Efecto::Pulsacion);
            SalirPrograma(juego);
            break;
        case OrdenMenu::RotuloNombre:
            EfectoSonido(juego, Efecto::Pulsacion);
            MuestraInformacion(juego, kPideNombre);
            break;
        case OrdenMenu::RotuloDificultad:
            EfectoSonido(juego, Efecto::Pulsacion);
            OpcionReyesPitos4(juego, CambiarEnOpciones);
            break;
        case OrdenMenu::PorcentajeDificultad:
            AbrePantallaOpciones(juego);
            break;
        case OrdenMenu::RotuloOpcionesRapidas:
            Llama(juego, s.AbreMezclador);
            break;
        case OrdenMenu::TextoExplicativo:
            EfectoSonido(juego, Efecto::Pulsacion);
            OpcionPiedrasPorJuego(juego, CambiarEnOpciones);
            // The quick icon of the stones shows the change too.
            OpcionPiedrasPorJuego(juego, MostrarEnMenu);
            break;
        case OrdenMenu::Banner:
            Llama(juego, s.AbreWeb);
            break;
    }
}

ImagenesReloj DigitosReloj(const MomentoLocal& ahora)
{
    // The separator alternates between images 10 and 11 on even and odd seconds, which makes it
    // blink. At 09:05:07 the images are 0 9 11 0 5 11 0 7.
    const std::string dosPuntos = ImagenDigitoReloj(ahora.segundo % 2 == 0 ? 10 : 11);
    return {ImagenDigitoReloj(ahora.hora / 10),    ImagenDigitoReloj(ahora.hora % 10),   dosPuntos,
            ImagenDigitoReloj(ahora.minuto / 10),  ImagenDigitoReloj(ahora.minuto % 10), dosPuntos,
            ImagenDigitoReloj(ahora.segundo / 10), ImagenDigitoReloj(ahora.segundo % 10)};
}

}  // namespace

void OrdenDelMenu(Juego& juego, OrdenMenu orden)
{
    // Both refusals come before Ejecuta, so a dropped click makes no sound and opens nothing.
    if (juego.programa.arrancando && CallaAlArrancar(orden)) return;
    // A match already running below this click keeps its table.
    if (juego.partida.PartidaEnMarcha &&
        (orden == OrdenMenu::ComenzarPartida || orden == OrdenMenu::ComenzarPartidaIcono ||
         orden == OrdenMenu::CargarPartida))
        return;
    Protegido(juego, "MENU", [&] { Ejecuta(juego, orden); });
}

void ClicIconoRapido(Juego& juego, int icono)
{
    // Numbers without a case, such as 2 or 5, do nothing. The option icons use the same routines
    // as the menu's refresh, in the mode that changes instead of the one that shows.
    switch (icono) {
        case 0:
            OpcionPiedrasPorJuego(juego, CambiarEnMenu);
            break;
        case 1:
            OpcionVacasPorPartida(juego, CambiarEnMenu);
            break;
        case 3:
            OpcionNivelJuego(juego, CambiarEnMenu);
            break;
        case 4:
            OpcionVocesActivadas(juego, CambiarEnMenu);
            break;
        case 6:
            OpcionLenguajeTaberna(juego, CambiarEnMenu);
            break;
        case 9:
            Protegido(juego, "MENU", [&] { Llama(juego, juego.programa.servicios.AbreMezclador); });
            break;
        default:
            break;
    }
}

void ClicRetratoMenu(Juego& juego, int asiento)
{
    OpcionJugador(juego, asiento, CambiarEnMenu);
}

void CierraVentanaMenu(Juego& juego)
{
    SalirPrograma(juego);
}

void EscapeEnMenu(Juego& juego, bool trasUnaCaja)
{
    // The question is asked only after a box; otherwise the test stops at the flag and the exit
    // routine runs directly.
    if (trasUnaCaja && !Pregunta(juego, TipoMensaje::Pregunta, kPreguntaSalir)) return;
    CierraVentanaMenu(juego);
}

void ArrancaTemporizadorMenu(Juego& juego)
{
    // A second timer would count the seconds twice, so a nonzero id ends the call.
    if (juego.programa.temporizadorMenu != 0) return;
    // The callback keeps a reference to juego, which must therefore outlive the timer.
    juego.programa.temporizadorMenu =
        juego.plataforma.sistema.CreaTemporizador(1000, [&juego] { TicMenu(juego); });
}

void TicMenu(Juego& juego)
{
    EstadoPrograma& p = juego.programa;
    if (p.arrancando) return;
    Protegido(juego, "PHFP", [&] {
        if (p.menu) p.menu->PonReloj(DigitosReloj(juego.plataforma.sistema.Ahora()));
        // Ticks 1 to 29 return here after the clock is drawn; the 30th restarts the count and goes
        // on to the guards.
        if (++p.segundosMenu < kSegundosGuardas) return;
        p.segundosMenu = 0;
        EstadoMesa& m = juego.mesa;
        // A guard left set would keep its command blocked; this frees them all together, whether
        // or not their windows are open.
        m.guardaAyuda = m.guardaInfoSistema = m.guardaMezclador = false;
        juego.escritorio.guardaExplorador = false;
        juego.partidasSalvadas.VentanaCargaAbierta = false;
    });
}

void MuestraMenu(Juego& juego)
{
    // Refreshed first, so the window comes up with the current portraits, options and name.
    RefrescaMenu(juego);
    if (juego.programa.menu) juego.programa.menu->Muestra();
}

void RefrescaMenu(Juego& juego)
{
    // Seats 1 to 3 are the ones with a portrait to change; MostrarEnMenu shows each without moving
    // to the next character, as a click does.
    for (int asiento = 1; asiento <= 3; ++asiento)
        OpcionJugador(juego, asiento, MostrarEnMenu);
    AplicaOpciones(juego);
    if (juego.programa.menu) juego.programa.menu->PonCajaNombre(juego.opciones.NombreJugador);
}
