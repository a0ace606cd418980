// The computer seats of a match where the Maestro decides for some of them:
// the mus, the discard and the bets of those seats go to the search, all the
// rest (signals, declarations, reproaches, the seats it does not take) stays
// with the characters.
#pragma once

#include <array>

#include "rules/DecisionesAsientos.h"

class AsientosDelMaestro : public DecisionesAsientos {
  public:
    // delMaestro[j]: seat j's decisions go to `maestro`.
    AsientosDelMaestro(DecisionesAsientos& personajes, DecisionesAsientos& maestro,
                       std::array<bool, 4> delMaestro)
        : personajes_(personajes), maestro_(maestro), delMaestro_(delMaestro)
    {
    }

    void BorraSenas(Juego& juego) override { personajes_.BorraSenas(juego); }
    int SenaMerecida(Juego& juego, int jugador) override
    {
        return personajes_.SenaMerecida(juego, jugador);
    }
    void TurnoDeSenas(Juego& juego, int jugador) override
    {
        personajes_.TurnoDeSenas(juego, jugador);
    }
    bool DecideMus(Juego& juego, int jugador) override
    {
        return De(jugador).DecideMus(juego, jugador);
    }
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override
    {
        return De(jugador).EligeDescarte(juego, jugador);
    }
    void DescarteHumano(Juego& juego, int jugador) override
    {
        De(jugador).DescarteHumano(juego, jugador);
    }
    int EligeApertura(Juego& juego, int lance, int jugador) override
    {
        return De(jugador).EligeApertura(juego, lance, jugador);
    }
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override
    {
        return De(jugador).EligeRespuesta(juego, lance, jugador, primero);
    }
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override
    {
        return De(jugador).EligeRespuestaOrdago(juego, lance, jugador, primero);
    }
    void AvisoRespuesta(Juego& juego, int codigo) override
    {
        personajes_.AvisoRespuesta(juego, codigo);
    }
    void EchaBronca(Juego& juego, int ganador) override { personajes_.EchaBronca(juego, ganador); }

  private:
    DecisionesAsientos& De(int jugador)
    {
        return jugador >= 0 && jugador < 4 && delMaestro_[static_cast<std::size_t>(jugador)]
                   ? maestro_
                   : personajes_;
    }

    DecisionesAsientos& personajes_;
    DecisionesAsientos& maestro_;
    std::array<bool, 4> delMaestro_;
};
