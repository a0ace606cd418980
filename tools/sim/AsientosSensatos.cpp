#include "tools/sim/AsientosSensatos.h"

#include "headless/JuicioSensato.h"
#include "rules/Lances.h"

std::array<bool, 4> AsientosSensatos::EligeDescarte(Juego& juego, int jugador)
{
    std::array<bool, 4> tira{};
    for (const int h : DescarteSensato(juego, jugador))
        tira[static_cast<std::size_t>(h)] = true;
    return tira;
}

bool AsientosSensatos::EligeMus(Juego& juego, int jugador)
{
    return !CortaSensato(juego, jugador);
}

int AsientosSensatos::IndiceApertura(Juego& juego, int jugador)
{
    return AperturaSensata(juego, jugador, LanceEnJuego(juego));
}

int AsientosSensatos::CodigoRespuesta(Juego& juego, int jugador)
{
    static constexpr int kCodigos[] = {kNoQuiero, kQuiero, kDosMas};
    return kCodigos[RespuestaSensata(juego, jugador, LanceEnJuego(juego))];
}

bool AsientosSensatos::QuiereElOrdago(Juego& juego, int jugador)
{
    return QuiereOrdagoSensato(juego, jugador, LanceEnJuego(juego));
}
