/*
 * Answers a request for advice by running a fresh Maestro over a copy of the match, and returns
 * either the weighed choices or the reason there are none.
 */
#include "players/Consejo.h"

#include "players/CandidatosMaestro.h"
#include "players/EstadoMano.h"

Consejero::Consejero(const BitacoraMano& bitacora, DecisionesAsientos& personajes, int muestras,
                     std::uint64_t semilla)
    : bitacora_(bitacora),
      personajes_(personajes),
      muestras_(muestras),
      semilla_(semilla),
      copia_(mesaCopia_, semilla)
{
    // The copy writes no history file and has no listener or requests, so searching on it stays
    // quiet.
    copia_.registro.historialEnFichero = false;
    copia_.oyente = nullptr;
    copia_.peticiones = nullptr;
}

std::variant<Consejo, SinConsejo> Consejero::Aconseja(Juego& juego, TipoDecision tipo, int jugador)
{
    const TramoMano* tramo = bitacora_.Tramo();
    if (!tramo || tramo->corrido) return SinConsejo{"en el mus corrido decide cada uno"};
    PreparaMesa(copia_, juego);
    // Built anew with the same seed each time, so earlier advice does not shift its draws.
    Maestro maestro(mesaBusqueda_, bitacora_, personajes_, muestras_, semilla_);
    Consejo consejo{CandidatosMaestro(juego, tipo, jugador), {}};
    if (maestro.Busca(copia_, tipo, jugador, consejo.candidatos) < 0)
        return SinConsejo{"ningún reparto de las cartas que no ves sigue lo que se ha dicho"};
    // Read only after a search that chose something, because Elegido() uses its index into the
    // candidates.
    consejo.explicacion = maestro.UltimaExplicacion();
    return consejo;
}
