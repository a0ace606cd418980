/*
 * Derives every seat relation from two numbers, the current Mano and a reference seat, and
 * converts between seats and places about the table. The order is stored in juego, so it must be
 * recomputed whenever Mano changes, as RotaMano does.
 */
#include "rules/Asientos.h"

#include <stdexcept>

#include "base/Juego.h"

void AsignaOrden(Juego& juego, int referencia)
{
    Protegido(juego, "REJ", [&] {
        // Checked before any write, so a bad reference leaves the stored order untouched. With
        // Mano 3 the others become 0, 1 and 2, and ParejaMano is 1.
        if (referencia < 0 || referencia > 3) throw std::out_of_range("Jugador de referencia");
        OrdenJugadores& o = juego.orden;
        const int mano = o.Mano;
        o.Segundo = static_cast<std::int16_t>(MasAsientos(mano, 1));
        o.Tercero = static_cast<std::int16_t>(MasAsientos(mano, 2));
        o.Postre = static_cast<std::int16_t>(MasAsientos(mano, 3));
        o.ParejaMano = static_cast<std::int16_t>(ParejaDe(mano));
        o.ParejaSegundo = static_cast<std::int16_t>(ParejaDe(o.Segundo));
        RelativosJugador& r = juego.relativos;
        r.ParejaPropia = static_cast<std::int16_t>(ParejaDe(referencia));
        r.ParejaContraria = static_cast<std::int16_t>(1 - r.ParejaPropia);
        r.Companero = static_cast<std::int16_t>(MasAsientos(referencia, 2));
        r.Siguiente = static_cast<std::int16_t>(MasAsientos(referencia, 1));
        r.Anterior = static_cast<std::int16_t>(MasAsientos(referencia, 3));
    });
}

void RotaMano(Juego& juego)
{
    juego.orden.Mano = static_cast<std::int16_t>(MasAsientos(juego.orden.Mano, 1));
    // Also resets the relatives to those of seat 0.
    AsignaOrden(juego, 0);
}

std::array<int, kNumeroAsientos> TurnoDesdeMano(const Juego& juego)
{
    const OrdenJugadores& o = juego.orden;
    return {o.Mano, o.Segundo, o.Tercero, o.Postre};
}

std::string PrimerNombre(const std::string& nombre)
{
    // Without a blank, find gives npos and substr returns the whole name.
    return nombre.substr(0, nombre.find(' '));
}

int AsientoHumano(const Juego& juego)
{
    return juego.asientos.AsientoHumano;
}

// A value outside the table goes on as it is, for its receiver to refuse.
int LugarDeAsiento(const Juego& juego, int jugador)
{
    if (jugador < 0 || jugador >= kNumeroAsientos) return jugador;
    // Adds the complement instead of subtracting, as % could turn negative. With the person at
    // seat 1, seat 3 gives (3 + 3) % 4 = 2, across.
    return MasAsientos(jugador, kNumeroAsientos - AsientoHumano(juego));
}

int AsientoDeLugar(const Juego& juego, int lugar)
{
    if (lugar < 0 || lugar >= kNumeroAsientos) return lugar;
    return MasAsientos(lugar, AsientoHumano(juego));
}

const std::string& NombreAsiento(const Juego& juego, int jugador)
{
    // The person's name comes from the options, not from the nombre array.
    if (jugador == AsientoHumano(juego)) return juego.opciones.NombreJugador;
    return juego.asientos.nombre.at(static_cast<std::size_t>(jugador));
}
