// A hand as the match holds it, copied by value: what the search takes from
// the table at the start of a stretch of the hand and lays on its own table
// before every playout.
#pragma once

#include "players/Estimaciones.h"
#include "players/Senas.h"
#include "rules/Asientos.h"
#include "rules/Cartas.h"
#include "rules/Lances.h"
#include "rules/Mus.h"
#include "rules/Partida.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"

struct Juego;

struct EstadoMano {
    MesaCartas cartas;
    OrdenJugadores orden;
    RelativosJugador relativos;
    ValoresMano valores;
    Tanteo tanteo;
    EstadoMus mus;
    EstadoApuestas apuestas;
    EstadoPartida partida;
    SenasJugadores senas;
    EstimacionesJugadores estimaciones;
};

EstadoMano CapturaMano(const Juego& juego);
void RestauraMano(Juego& juego, const EstadoMano& estado);

// What the search's table takes from the match besides the hand, whole
// records: the options, the seated characters and the seats' names, with
// the show turned down (level 3, no voices, no reasoning label).
void PreparaMesa(Juego& mesa, const Juego& juego);
