#include "tools/sim/AsientosSim.h"

#include "rules/Asientos.h"
#include "rules/Lances.h"

#include <algorithm>

bool AsientosSim::DecideMus(Juego& juego, int jugador)
{
    bool mus = De(jugador).DecideMus(juego, jugador);
    // The other pair's first speaker ends the stage by refusing; here the
    // person would be asked after its partner's refusal.
    if (igualaMus_ && jugador == humano_ && companeroSinMus_) mus = false;
    companeroSinMus_ = jugador == MasAsientos(humano_, 2) && !mus;
    return mus;
}

int AsientosSim::Iguala(int codigo, int jugador, bool primero, int& delCompanero)
{
    // The other pair's answer is the larger of its two; the person's second
    // answer alone decides its pair's.
    if (igualaRespuestas_ && jugador == humano_ && !primero && delCompanero >= 0)
        codigo = std::max(codigo, delCompanero);
    delCompanero = jugador == MasAsientos(humano_, 2) && primero ? codigo : -1;
    return codigo;
}

int AsientosSim::EligeRespuesta(Juego& juego, int lance, int jugador, bool primero)
{
    cuentas_.ultimaRespuesta[lance & 3] = jugador % 2;
    const int codigo = Iguala(De(jugador).EligeRespuesta(juego, lance, jugador, primero), jugador,
                              primero, primeraDelCompanero_);
    // A first answerer's raise is the pair's answer at once; the second's
    // raise counts whatever the first said.
    if (codigo == kOrdago || PiedrasDeSubida(codigo) > 0) ++cuentas_.envites[jugador % 2];
    return codigo;
}

int AsientosSim::EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero)
{
    cuentas_.ultimaRespuesta[lance & 3] = jugador % 2;
    return Iguala(De(jugador).EligeRespuestaOrdago(juego, lance, jugador, primero), jugador,
                  primero, ordagoDelCompanero_);
}
