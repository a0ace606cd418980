// Every wait of the game: the calling routine waits while window events,
// clicks, keys and timers keep running. A wait of the match does not end
// while the match is held: paused at the table, or while another routine
// (a window's own wait, the minimised table) holds it.
#pragma once

#include "plataforma/RelojYSistema.h"

struct Juego;

// ms > 0: (ms / 50 + 1) rounds of "process events, sleep 50 ms"; otherwise
// only processes pending events once. Then, for the match's own routine,
// rounds of 50 ms for as long as the match is held.
void Pausa(Juego& juego, int ms);
// Pausa(ms) that ends the moment timbre rings (a ring in a held match is
// taken once the hold is over).
void PausaHastaTimbre(Juego& juego, int ms, Timbre& timbre);

// Held for the whole of a routine that uses the table on its own (a
// demonstration, the console, a box, the exit dialog, the minimised table):
// the match's waits do not end meanwhile, even those of a box the match
// itself shows, while this routine's own waits are never held, not even by
// the pause.
class RetencionPartida {
  public:
    explicit RetencionPartida(Juego& juego);
    ~RetencionPartida();
    RetencionPartida(const RetencionPartida&) = delete;
    RetencionPartida& operator=(const RetencionPartida&) = delete;

  private:
    Juego& juego_;
    int rutina_;
};

// Whether a wait of the running routine would be held now.
bool PartidaRetenida(const Juego& juego);

// Changes the mouse pointer when it differs from the one shown.
void PunteroRaton(Juego& juego, TipoPuntero tipo);
