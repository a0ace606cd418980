// Every hand begins here: clear the table, shuffle, deal four cards to each
// seat from the mano, then the mus stage, with discards and refills while
// everybody wants mus. The first hand of a match is the mus corrido, whose
// mano is the first seat that refuses.
#pragma once

#include <cstdint>

struct Juego;

struct EstadoMus {
    std::int16_t CortaMus = -1;  // the seat that said "No hay mus"; -1 while the mus goes on
    bool MusCorrido = true;
    bool PrimerReparto = true;
    std::int16_t MusesEnMano = 0;  // completed exchanges in this hand
    bool EsperandoDescarte = false;
    bool SenasPermitidas = false;
};

// One hand's deal and mus stage, until somebody cuts.
void NuevaBaza(Juego& juego);
// One exchange of a hand's mus stage, in two halves: the deal (the missing
// cards, the values, the signals allowed), then the words and discards up to
// the values of what is left. The search resumes a hand between the two.
void RepartoDeRonda(Juego& juego);
void MusDeRonda(Juego& juego);
// Deals the missing cards from the mano and sorts the hands.
void RepartirCartas(Juego& juego);
// The mus stage of one deal.
void ProcesoDeMus(Juego& juego);
// Waits until the human has discarded (the seat's implementation confirms it
// through CompruebaDescarte).
void DescarteHumano(Juego& juego);
// The human's "Hecho el descarte": with no card marked, tells him and keeps
// waiting; otherwise discards the marked cards.
void CompruebaDescarte(Juego& juego);
// A computer seat's discard: its choice, then the pile, the marks, its line.
void DescarteMaquina(Juego& juego, int jugador);
