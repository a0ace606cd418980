/*
 * Opens the help menu over the table, runs the topic picked and closes it, with estado.abierto
 * barring a second menu. Opening pauses the match, and the close command hands it back through
 * DevuelveLaPartida.
 */
#include "shell/MenuAyuda.h"

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "presentation/Efectos.h"
#include "shell/AbreAyuda.h"
#include "shell/PausaDeVentana.h"

void MenuAyuda(Juego& juego, VistaMenuAyuda& vista, EstadoMenuAyuda& estado)
{
    if (estado.abierto) return;
    Protegido(juego, "APFP", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        vista.Muestra(TextoVersion(juego));
        // Set after Muestra, so a failure to show leaves the menu free to open again.
        estado.abierto = true;
        juego.mesa.PartidaEnPausa = true;
    });
}

void EligeTemaAyuda(Juego& juego, VistaMenuAyuda& vista, EstadoMenuAyuda& estado, int indice)
{
    if (indice < 0 || indice >= static_cast<int>(kTemasMenuAyuda.size())) return;
    EfectoSonido(juego, Efecto::Pulsacion);
    vista.Cierra();
    AyudaTema(juego, kTemasMenuAyuda[static_cast<std::size_t>(indice)].tema);
    // Cleared only when AyudaTema returns, so the menu cannot reopen during the demonstration.
    estado.abierto = false;
}

void EligeAyudaPrincipal(Juego& juego, VistaAyuda& ayuda)
{
    AbreAyuda(juego, ayuda, kAyudaPrincipal);
}

void CierraMenuAyuda(Juego& juego, VistaMenuAyuda& vista, EstadoMenuAyuda& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    vista.Cierra();
    DevuelveLaPartida(juego);
    estado.abierto = false;
}
