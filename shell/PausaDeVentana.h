// Windows opened over the table hold the match while they are up, and give
// it back when they close.
#pragma once

#include <string>

#include "base/Juego.h"
#include "base/Registro.h"

// Only while a table is active: opened from the menu there is no match to
// hold, and the flag would leave the next match paused from its start.
inline void PausaSiHayMesa(Juego& juego)
{
    if (juego.partida.MesaActiva) juego.mesa.PartidaEnPausa = true;
}

// The table could not be hidden (nothing on the desktop minimises it): the
// match stops all the same, paused with its box up until the player answers
// it, and the event log says why.
inline void ParaSinOcultar(Juego& juego)
{
    if (!juego.partida.MesaActiva) return;
    RegistroEventos(juego, std::string(kEvento) +
                               "La mesa no puede esperar minimizada: la partida queda en pausa");
    PausaSiHayMesa(juego);
}

// A window over the table closes: the match goes on, and the time the human
// spent reading it is no idleness for the panel's reminder.
inline void DevuelveLaPartida(Juego& juego)
{
    juego.mesa.PartidaEnPausa = false;
    VueltaAlPanel(juego);
}
