/*
 * Sorts the match's questions by seat: when jugador is AsientoHumano the person's prompts answer,
 * otherwise the question goes to otros_ with its arguments unchanged. Both give the same kind of
 * value, so the caller need not know who decided.
 */
#include "human/AsientosDeLaMesa.h"

#include "base/Juego.h"
#include "human/Bronca.h"
#include "human/Descarte.h"
#include "human/Preguntas.h"

bool AsientosDeLaMesa::DecideMus(Juego& juego, int jugador)
{
    return jugador == AsientoHumano(juego) ? DecideMusHumano(juego)
                                           : otros_.DecideMus(juego, jugador);
}

void AsientosDeLaMesa::DescarteHumano(Juego& juego, int jugador)
{
    // No seat test here: whatever jugador is, the call blocks until EsperandoDescarte falls.
    EsperaDescarteHumano(juego, jugador);
}

int AsientosDeLaMesa::EligeApertura(Juego& juego, int lance, int jugador)
{
    return jugador == AsientoHumano(juego) ? PreguntaApertura(juego, lance)
                                           : otros_.EligeApertura(juego, lance, jugador);
}

int AsientosDeLaMesa::EligeRespuesta(Juego& juego, int lance, int jugador, bool primero)
{
    return jugador == AsientoHumano(juego) ? PreguntaRespuesta(juego, primero)
                                           : otros_.EligeRespuesta(juego, lance, jugador, primero);
}

int AsientosDeLaMesa::EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero)
{
    return jugador == AsientoHumano(juego)
               ? PreguntaOrdago(juego, primero)
               : otros_.EligeRespuestaOrdago(juego, lance, jugador, primero);
}

// The leading :: picks the free function; without it the member would call itself without end.
void AsientosDeLaMesa::AvisoRespuesta(Juego& juego, int codigo)
{
    ::AvisoRespuesta(juego, codigo);
}

void AsientosDeLaMesa::EchaBronca(Juego& juego, int ganador)
{
    ::EchaBronca(juego, ganador);
}
