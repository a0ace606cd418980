/*
 * Holds the match flow until the person's discard is confirmed, with a single nudge if no card
 * gets marked. The flag and the marks change while Pausa runs, so they are read again after each
 * pause.
 */
#include "human/Descarte.h"

#include "base/Juego.h"
#include "base/Pausa.h"
#include "human/PanelOpciones.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Cartas.h"

namespace {

bool AlgunaMarcada(const Juego& juego, int jugador)
{
    for (int h = 0; h < 4; ++h)
        if (juego.cartas.EstadoCarta.at(
                static_cast<std::size_t>(jugador))[static_cast<std::size_t>(h)] == kCartaMarcada)
            return true;
    return false;
}

}  // namespace

void EsperaDescarteHumano(Juego& juego, int jugador)
{
    Plataforma& plataforma = juego.plataforma;
    plataforma.mesa.MuestraControlDescarte(true);
    MuestraBotonesSena(juego, false);
    const std::int64_t desde = juego.mesa.ticks;
    bool avisado = false;
    while (juego.mus.EsperandoDescarte) {
        Pausa(juego, 50);
        // If desde is 500, tick 600 still waits and 601 starts the nudge. Since desde never moves,
        // a card marked and then unmarked after that leaves the nudge due at once.
        if (avisado || AlgunaMarcada(juego, jugador) ||
            juego.mesa.ticks - desde <= kTicksAvisoDescarte)
            continue;
        // A card marked meanwhile ends the blink: the control must be there to confirm.
        for (int vez = 0; vez < 7 && juego.mus.EsperandoDescarte && !AlgunaMarcada(juego, jugador);
             ++vez) {
            // Each turn ends with the control shown again, so stopping early never leaves it
            // hidden.
            plataforma.mesa.MuestraControlDescarte(false);
            Pausa(juego, 150);
            plataforma.mesa.MuestraControlDescarte(true);
            Pausa(juego, 150);
        }
        // Tested again because the discard may have ended, or a card been marked, during the
        // blink.
        if (juego.mus.EsperandoDescarte && !AlgunaMarcada(juego, jugador) &&
            juego.servicios.AyudaDescarte)
            juego.servicios.AyudaDescarte(juego);
        if (juego.mus.EsperandoDescarte) MuestraImpaciencia(juego, 1);
        avisado = true;
    }
    if (avisado) MuestraImpaciencia(juego, 0);
    plataforma.mesa.MuestraControlDescarte(false);
}
