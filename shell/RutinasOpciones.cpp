/*
 * Changes, shows and logs the match options, one routine for each. The usual path is to take a
 * reference to the value in juego, change it if the mode asks, build the text and image from the
 * result, hand them to the view the mode names, and end with a history line. Views are optional:
 * Pantalla and Menu give null when the mode is for another place or no view is registered, and the
 * change and the history line go on without them. AplicaOpciones runs a group of these routines in
 * show-only mode to bring the main menu up to date.
 */
#include "shell/RutinasOpciones.h"

#include <string>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "players/Personajes.h"
#include "presentation/NombresImagenes.h"
#include "presentation/OpcionVoces.h"
#include "presentation/ServiciosMesa.h"
#include "shell/DescripcionEscenario.h"
#include "shell/MenuPrincipal.h"
#include "shell/OpcionJugador.h"
#include "shell/VistaMenu.h"
#include "shell/VistaOpciones.h"

namespace {

// Used for the history lines only; the labels on the screens have their own wording.
const char* TextoBooleano(bool valor)
{
    return valor ? "Verdadero" : "Falso";
}

void Anota(Juego& juego, const std::string& texto)
{
    Historial(juego, std::string(kEvento) + texto);
}

// The screen a mode shows on, when it is registered.
VistaOpciones* Pantalla(Juego& juego, ModoOpcion modo)
{
    return EnPantallaOpciones(modo) ? juego.programa.opciones : nullptr;
}
VistaMenu* Menu(Juego& juego, ModoOpcion modo)
{
    return EnMenu(modo) ? juego.programa.menu : nullptr;
}

// The figure is worked out from juego at each call, so a caller changes its option first and
// refreshes afterwards.
void RefrescaDificultadMenu(Juego& juego)
{
    if (!juego.programa.menu) return;
    const int d = DificultadPartida(juego);
    juego.programa.menu->PonDificultad(d, TextoDificultad(d));
}

// Looks only at whether the screen is registered, not at the mode: the caller decides if the mode
// calls for it.
void RefrescaDificultadPantalla(Juego& juego)
{
    if (!juego.programa.opciones) return;
    const int d = DificultadPartida(juego);
    juego.programa.opciones->PonDificultad(d, TextoDificultad(d));
}

// Anything but 0 and 1 reads as three cows; OpcionVacasPorPartida has already turned a stored 2
// into 3 by then.
std::string TextoVacas(int vacas)
{
    switch (vacas) {
        case 0:
            return " La partida dura 1 Juego";
        case 1:
            return " La partida dura 1 Vaca";
        default:
            return " La partida dura 3 Vacas";
    }
}

// One of the Maestro's two switches: its label, its icon and its history line.
struct InterruptorMaestro {
    // etiqueta is the tag given to Protegido, not a text on the screen; asientos completes the
    // hint's sentence after "los envites de ".
    const char* etiqueta;
    OpcionPantalla opcion;
    const char* nombre;
    const char* asientos;
};

// activado is the setting itself, so the toggle lands in juego.maestro at once. There is no menu
// icon: in a menu or table mode only the toggle, if asked for, and the history line remain.
// Changing "Rivales maestros" from false on the options screen shows " Rivales maestros SI " and
// logs "Rivales maestros = Verdadero".
void OpcionMaestro(Juego& juego, ModoOpcion modo, const InterruptorMaestro& i, bool& activado)
{
    Protegido(juego, i.etiqueta, [&] {
        if (CambiaValor(modo)) activado = !activado;
        const std::string nombre = i.nombre;
        if (auto* p = Pantalla(juego, modo))
            p->PonOpcion(i.opcion, " " + nombre + (activado ? " SI " : " NO "),
                         ImagenOpcionMaestro(activado),
                         std::string("El Maestro decide el mus, el descarte y los envites de ") +
                             i.asientos);
        Anota(juego, nombre + " = " + TextoBooleano(activado));
    });
}

}  // namespace

void OpcionPiedrasPorJuego(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "COPPJ", [&] {
        std::int16_t& piedras = juego.opciones.PiedrasPorJuego;
        // Any value but 40 is treated as 30: a stored 35 would be labelled as 30 stones and become
        // 40 at the next change, while the history line gives the number as stored.
        if (CambiaValor(modo)) piedras = piedras == 40 ? 30 : 40;
        const std::string texto =
            piedras == 40 ? " 40 piedras por juego " : " 30 piedras por juego ";
        const std::string imagen = ImagenOpcionPiedras(piedras);
        if (auto* p = Pantalla(juego, modo))
            p->PonOpcion(OpcionPantalla::Piedras, texto, imagen,
                         "Elija si quiere jugar a 30 o 40 piedras por juego");
        if (auto* m = Menu(juego, modo)) m->PonIconoRapido(0, imagen, texto);
        Anota(juego, "Piedras por juego = " + std::to_string(piedras));
    });
}

void OpcionVacasPorPartida(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "COVPP", [&] {
        std::int16_t& vacas = juego.opciones.VacasPorPartida;
        // 0 goes to 1, 1 to 3 and anything else to 0, a stored 2 included. After a change the
        // value is therefore never 2, and the test for it below matters only when the option is
        // just shown.
        if (CambiaValor(modo)) vacas = vacas == 0 ? 1 : vacas == 1 ? 3 : 0;
        // A 2 only comes from the file: the screen keeps what it showed, the
        // menu shows it as three cows.
        const int mostrada = vacas == 0 || vacas == 1 ? vacas : 3;
        const std::string texto = TextoVacas(mostrada);
        const std::string imagen = ImagenOpcionDuracion(mostrada);
        if (auto* p = Pantalla(juego, modo); p && vacas != 2)
            p->PonOpcion(OpcionPantalla::Duracion, texto, imagen,
                         "Elija la duración de la partida");
        if (auto* m = Menu(juego, modo)) m->PonIconoRapido(1, imagen, texto);
        // Logs the stored value, not the one shown: a 2 that the menu shows as three cows is
        // written as 2.
        Anota(juego, "Vacas por partida = " + std::to_string(vacas));
    });
}

void OpcionReyesPitos4(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "CORP4", [&] {
        bool& cuatro = juego.opciones.ReyesPitos4;
        if (CambiaValor(modo)) cuatro = !cuatro;
        const std::string texto =
            cuatro ? " Partida de 4 Reyes y 4 Pitos " : " Partida de 8 Reyes y 8 Pitos ";
        if (auto* p = Pantalla(juego, modo))
            p->PonOpcion(OpcionPantalla::Reyes, texto, ImagenOpcionReyes(cuatro), "");
        // Only a change made on the options screen gives the notice; without this test, opening
        // the screen or refreshing the menu would raise it too.
        if (modo == CambiarEnOpciones) {
            Aviso(juego, TipoMensaje::Informacion,
                  cuatro ? "Aviso: " + texto +
                               ". Ha elegido jugar con 4 reyes y 4 pitos, es decir el 3 NO es un "
                               "Rey y el 2 NO es un pito"
                         : texto + "normal");
        }
        Anota(juego, std::string("Reyes-pitos = ") + TextoBooleano(cuatro));
    });
}

void OpcionNivelJuego(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "CONDJ", [&] {
        std::int16_t& nivel = juego.opciones.NivelJuego;
        // 2 goes to 3 and 3 back to 0; a level outside the range, such as -1 or 7, restarts at 0
        // instead of being stepped on.
        if (CambiaValor(modo))
            nivel = static_cast<std::int16_t>(nivel >= 3 || nivel < 0 ? 0 : nivel + 1);
        // Also when only shown: a level read from the file has no texts yet.
        AsignaNombreNivel(juego);
        const std::string& linea = juego.jugadores.LineaNivel;
        const std::string imagen = ImagenOpcionNivel(nivel);
        if (auto* p = Pantalla(juego, modo)) {
            p->PonOpcion(OpcionPantalla::Nivel, linea, imagen,
                         "Cambia el nivel de juego de los oponentes");
            RefrescaDificultadPantalla(juego);
            // Show-only mode, so a change of level refreshes the three seats without moving them
            // on to their next characters.
            for (int asiento = 1; asiento <= 3; ++asiento)
                OpcionJugador(juego, asiento, MostrarEnOpciones);
        }
        if (auto* m = Menu(juego, modo)) {
            m->PonIconoRapido(3, imagen, linea);
            RefrescaDificultadMenu(juego);
        }
        Anota(juego, "Nivel de juego = " + std::to_string(nivel));
    });
}

void OpcionTreintaYUnaReal(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "CO31R", [&] {
        bool& real = juego.opciones.TreintaYUnaReal;
        if (CambiaValor(modo)) real = !real;
        if (auto* p = Pantalla(juego, modo))
            p->PonOpcion(OpcionPantalla::TreintaYUna,
                         real ? " 31 Real (3 sietes+figura) activada "
                              : " 31 Real (3 sietes+figura) desactivada ",
                         ImagenOpcion31Real(real), "");
        Anota(juego, std::string("31 Real = ") + TextoBooleano(real));
    });
}

void OpcionVocesActivadas(Juego& juego, ModoOpcion modo)
{
    // The table's speaker has a routine of its own, told only whether to change the value.
    // Returning here keeps the music and the history line below out of the table modes.
    if (EnMesa(modo)) {
        OpcionVocesEnMesa(juego, modo == CambiarEnMesa);
        return;
    }
    Protegido(juego, "COS", [&] {
        bool& voces = juego.opciones.VocesActivadas;
        if (CambiaValor(modo)) voces = !voces;
        const std::string texto = voces ? " Voces y sonidos SI " : " Voces y sonidos NO ";
        const std::string imagen = ImagenOpcionVoces(voces);
        if (auto* p = Pantalla(juego, modo)) p->PonOpcion(OpcionPantalla::Voces, texto, imagen, "");
        if (auto* m = Menu(juego, modo)) m->PonIconoRapido(4, imagen, kConsejoSonidos);
        // Runs when the option is only shown too, so opening the options screen or refreshing the
        // menu also starts or stops the introduction to match the setting. A service that is not
        // set is skipped.
        const auto& musica = voces ? juego.servicios.TocaIntro : juego.servicios.ParaIntro;
        if (musica) musica(juego);
        Anota(juego, std::string("Sonido = ") + TextoBooleano(voces));
    });
}

void OpcionLenguajeTaberna(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "COLT", [&] {
        bool& taberna = juego.opciones.LenguajeTaberna;
        if (CambiaValor(modo)) taberna = !taberna;
        const std::string texto = taberna ? " Lenguaje de Taberna " : " Lenguaje para niños ";
        const std::string imagen = ImagenOpcionTaberna(taberna);
        // The screen takes the label and a fixed explanation; the menu's quick icon takes the
        // label alone.
        if (auto* p = Pantalla(juego, modo))
            p->PonOpcion(OpcionPantalla::Taberna, texto, imagen,
                         "Elimina o activa posibles palabras malsonantes durante la partida");
        if (auto* m = Menu(juego, modo)) m->PonIconoRapido(6, imagen, texto);
        Anota(juego, std::string("Lenguaje taberna = ") + TextoBooleano(taberna));
    });
}

// MesaDeJuego decides in its constructor whether the Maestro sits at all, so if both switches were
// off when the table was set, turning one on waits for the next table.
void OpcionCompaneroMaestro(Juego& juego, ModoOpcion modo)
{
    OpcionMaestro(juego, modo,
                  {"COCM", OpcionPantalla::CompaneroMaestro, "Compañero maestro", "tu compañero"},
                  juego.maestro.CompaneroMaestro);
}

// One flag serves both rivals: MesaDeJuego passes it for seats 1 and 3, so they cannot be set
// apart.
void OpcionRivalesMaestros(Juego& juego, ModoOpcion modo)
{
    OpcionMaestro(
        juego, modo,
        {"CORM", OpcionPantalla::RivalesMaestros, "Rivales maestros", "la pareja contraria"},
        juego.maestro.RivalesMaestros);
}

// MesaDeJuego reads this setting in its constructor and connects the advice click only if it was
// on, so turning it on during a match gives nothing to the table already standing.
void OpcionConsejoMaestro(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "COCO", [&] {
        bool& consejo = juego.maestro.Consejo;
        if (CambiaValor(modo)) consejo = !consejo;
        if (auto* p = Pantalla(juego, modo))
            p->PonOpcion(
                OpcionPantalla::ConsejoMaestro,
                std::string(" Consejo del Maestro ") + (consejo ? "SI " : "NO "),
                ImagenOpcionMaestro(consejo),
                "En la mesa, F2 o el icono \"?\" dicen qué jugaría el Maestro en tu lugar");
        Anota(juego, std::string("Consejo del Maestro = ") + TextoBooleano(consejo));
    });
}

void OpcionLugarDeLaPartida(Juego& juego, ModoOpcion modo)
{
    Protegido(juego, "COLDLP", [&] {
        std::int16_t& lugar = juego.opciones.LugarDeLaPartida;
        // The last scene, kNumeroEscenarios - 1, reaches the count when one is added and wraps to
        // 0. The sum is an int, hence the cast back.
        if (CambiaValor(modo))
            lugar = static_cast<std::int16_t>(lugar + 1 >= kNumeroEscenarios ? 0 : lugar + 1);
        if (auto* p = Pantalla(juego, modo)) {
            // The previous description goes in and the result takes its place, kept in
            // juego.programa for the screen's other commands. In a menu mode, or with no screen
            // registered, the scene number may change but this text stays as it was.
            juego.programa.descripcionEscenario =
                DescripcionEscenario(lugar, juego.programa.descripcionEscenario);
            p->PonEscenario(ImagenMiniaturaEscenario(lugar), juego.programa.descripcionEscenario);
        }
        Anota(juego, "Lugar de la partida = " + std::to_string(lugar));
    });
}

// Show-only mode throughout, so no option changes here. Each routine has its own Protegido, so one
// that fails is reported under its own tag and the next still runs. Kings and 31 real have no
// quick icon, so their calls only write the history line, while the call for the voices also
// starts or stops the introduction music.
void AplicaOpciones(Juego& juego)
{
    Protegido(juego, "MOPEI", [&] {
        OpcionPiedrasPorJuego(juego, MostrarEnMenu);
        OpcionVacasPorPartida(juego, MostrarEnMenu);
        OpcionReyesPitos4(juego, MostrarEnMenu);
        OpcionNivelJuego(juego, MostrarEnMenu);
        OpcionLenguajeTaberna(juego, MostrarEnMenu);
        OpcionTreintaYUnaReal(juego, MostrarEnMenu);
        OpcionVocesActivadas(juego, MostrarEnMenu);
    });
}

// Shared by the options screen and the menu, so both write the figure alike; it is not capped at
// 100.
std::string TextoDificultad(int dificultad)
{
    return std::to_string(dificultad) + " %";
}
