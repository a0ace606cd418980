// What the match flow asks of the seats. The computer players and the human's
// panel implement it; the flow keeps all bookkeeping (the bet on the table,
// the stones of a refusal, the lines said, the pile), so an implementation
// only chooses. Every method may wait while window events run.
#pragma once

#include <array>

struct Juego;

class DecisionesAsientos {
  public:
    virtual ~DecisionesAsientos() = default;

    // A new hand or game: every seat forgets its signals and declarations.
    virtual void BorraSenas(Juego& juego) = 0;
    // The signal kind a seat's hand merits now (0 none).
    virtual int SenaMerecida(Juego& juego, int jugador) = 0;
    // A computer seat's turn of signals and declarations before its mus word.
    virtual void TurnoDeSenas(Juego& juego, int jugador) = 0;
    // True for mus. Writes the seat's own history line ("Jug1 = Mus...").
    virtual bool DecideMus(Juego& juego, int jugador) = 0;
    // The slots a computer seat throws; at least one.
    virtual std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) = 0;
    // The discard of the person's seat: returns once CompruebaDescarte has
    // accepted it.
    virtual void DescarteHumano(Juego& juego, int jugador) = 0;
    // An opening: 0 Paso, 1 Envido, 2..5 Meto 3, 5, 10, 15, 6 Ordago.
    virtual int EligeApertura(Juego& juego, int lance, int jugador) = 0;
    // An answer to a bet (kNoQuiero, kQuiero, a raise or kOrdago); primero is
    // the pair's first answerer, whose word is a recommendation.
    virtual int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) = 0;
    // An answer to an órdago: kNoQuiero or kQuiero.
    virtual int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) = 0;
    // After a pair's answer the human gave: the advice of the lowest levels.
    virtual void AvisoRespuesta(Juego&, int /*codigo*/) {}
    // A pair lost heavily: one partner reproaches the other.
    virtual void EchaBronca(Juego& juego, int ganador) = 0;
};
