/*
 * Copies a hand's state out of a Juego and back over it; jugadores, opciones and decisiones are
 * left alone.
 */
#include "players/EstadoMano.h"

#include "base/Juego.h"

EstadoMano CapturaMano(const Juego& juego)
{
    // The braces fill EstadoMano by position, so this order must follow its fields.
    return {juego.cartas, juego.orden,    juego.relativos, juego.valores, juego.tanteo,
            juego.mus,    juego.apuestas, juego.partida,   juego.senas,   juego.estimaciones};
}

void RestauraMano(Juego& juego, const EstadoMano& estado)
{
    juego.cartas = estado.cartas;
    juego.orden = estado.orden;
    juego.relativos = estado.relativos;
    juego.valores = estado.valores;
    juego.tanteo = estado.tanteo;
    juego.mus = estado.mus;
    juego.apuestas = estado.apuestas;
    juego.partida = estado.partida;
    juego.senas = estado.senas;
    juego.estimaciones = estado.estimaciones;
}
