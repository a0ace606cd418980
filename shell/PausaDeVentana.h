// Windows opened over the table hold the match while they are up.
#pragma once

#include "base/Juego.h"

// Only while a table is active: opened from the menu there is no match to
// hold, and the flag would leave the next match paused from its start.
inline void PausaSiHayMesa(Juego& juego)
{
    if (juego.partida.MesaActiva) juego.mesa.PartidaEnPausa = true;
}
