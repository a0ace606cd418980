/*
 * Each decision goes straight to the sensible player's functions; the three betting ones first ask
 * LanceEnJuego which lance is being played, because their own parameters do not say.
 */
#include "tools/sim/AsientosSensatos.h"

#include "players/JuicioSensato.h"
#include "rules/Lances.h"

std::array<bool, 4> AsientosSensatos::EligeDescarte(Juego& juego, int jugador)
{
    return TiraSensato(juego, jugador);
}

bool AsientosSensatos::EligeMus(Juego& juego, int jugador)
{
    // CortaSensato answers whether to refuse, hence the negation.
    return !CortaSensato(juego, jugador);
}

int AsientosSensatos::IndiceApertura(Juego& juego, int jugador)
{
    return AperturaSensata(juego, jugador, LanceEnJuego(juego));
}

int AsientosSensatos::CodigoRespuesta(Juego& juego, int jugador)
{
    return CodigoRespuestaSensata(juego, jugador, LanceEnJuego(juego));
}

bool AsientosSensatos::QuiereElOrdago(Juego& juego, int jugador)
{
    return QuiereOrdagoSensato(juego, jugador, LanceEnJuego(juego));
}
