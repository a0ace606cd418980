/*
 * Places a seat's column: seat 2 starts at 4500 + 1260 = 5760.
 */
#include "shell/AspectoOpciones.h"

Rectangulo LugarColumnaJugador(int asiento, int arriba, int alto)
{
    return {kColumnaJugadorIzquierda + (asiento - 1) * kColumnaJugadorAncho, arriba,
            kColumnaJugadorAncho - 100, alto};
}
