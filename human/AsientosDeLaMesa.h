// The seats as the match flow meets them at the table: the person's seat
// answers on the panel, the others are whatever DecisionesAsientos it is given (the
// computer players, or the random legal seats of the soak runs). The
// reproach after a heavy loss is the table's own.
#pragma once

#include "rules/DecisionesAsientos.h"

class AsientosDeLaMesa : public DecisionesAsientos {
  public:
    explicit AsientosDeLaMesa(DecisionesAsientos& otros) : otros_(otros) {}

    void BorraSenas(Juego& juego) override { otros_.BorraSenas(juego); }
    int SenaMerecida(Juego& juego, int jugador) override
    {
        return otros_.SenaMerecida(juego, jugador);
    }
    void TurnoDeSenas(Juego& juego, int jugador) override { otros_.TurnoDeSenas(juego, jugador); }
    bool DecideMus(Juego& juego, int jugador) override;
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override
    {
        return otros_.EligeDescarte(juego, jugador);
    }
    void DescarteHumano(Juego& juego, int jugador) override;
    int EligeApertura(Juego& juego, int lance, int jugador) override;
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override;
    void AvisoRespuesta(Juego& juego, int codigo) override;
    // The reproach is the table's, whoever sits at it.
    void EchaBronca(Juego& juego, int ganador) override;

  private:
    DecisionesAsientos& otros_;
};
