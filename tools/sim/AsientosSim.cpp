#include "tools/sim/AsientosSim.h"

#include "rules/Lances.h"

int AsientosSim::EligeRespuesta(Juego& juego, int lance, int jugador, bool primero)
{
    cuentas_.ultimaRespuesta[lance & 3] = jugador % 2;
    const int codigo = De(jugador).EligeRespuesta(juego, lance, jugador, primero);
    // A first answerer's raise is the pair's answer at once; the second's
    // raise counts whatever the first said.
    if (codigo == kOrdago || PiedrasDeSubida(codigo) > 0) ++cuentas_.envites[jugador % 2];
    return codigo;
}
