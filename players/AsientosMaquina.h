// The computer characters as the match flow's seats 1..3. Seat 0 is the
// human's: asking this implementation about it is a programming error, and
// so is the reproach, which the table routes itself.
#pragma once

#include "rules/DecisionesAsientos.h"

class AsientosMaquina : public DecisionesAsientos {
  public:
    void BorraSenas(Juego& juego) override;
    int SenaMerecida(Juego& juego, int jugador) override;
    void TurnoDeSenas(Juego& juego, int jugador) override;
    bool DecideMus(Juego& juego, int jugador) override;
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override;
    void DescarteHumano(Juego& juego, int jugador) override;
    int EligeApertura(Juego& juego, int lance, int jugador) override;
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override;
    void EchaBronca(Juego& juego, int ganador) override;
};
