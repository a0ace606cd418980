// The routine of a seat's character: seat k always holds k, k + 3, k + 6 or
// k + 9; a change takes the next one and moves the scene on by one. Shown on
// the options screen with its experience bar, on the main menu with the
// difficulty; every call also refreshes the menu's "Nombre del jugador".
#pragma once

#include "shell/ModoOpcion.h"

struct Juego;

// asiento 1..3. When the new character's seat is not the one asked for, the
// history says so ("AsignaPropiedadesJugadores() ha fallado con jug:"). Tag "COJ".
void OpcionJugador(Juego& juego, int asiento, ModoOpcion modo);
