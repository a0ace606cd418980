// The simulator's seats: seat 0 from one DecisionesAsientos, seats 1..3 from
// another, the reproach from a third, with the per-pair counts of the report
// taken on the way (bets made, and which pair gave the last answer of each
// lance).
#pragma once

#include <array>

#include "rules/DecisionesAsientos.h"

struct CuentasApuestas {
    std::array<long long, 2> envites{};  // openings that bet, raises and answering órdagos
    std::array<int, 4> ultimaRespuesta{-1, -1, -1, -1};  // pair, per lance of this hand
};

class AsientosSim : public DecisionesAsientos {
  public:
    AsientosSim(DecisionesAsientos& humano, DecisionesAsientos& maquina, DecisionesAsientos& bronca,
                CuentasApuestas& cuentas)
        : humano_(humano), maquina_(maquina), bronca_(bronca), cuentas_(cuentas)
    {
    }

    void BorraSenas(Juego& juego) override { maquina_.BorraSenas(juego); }
    int SenaMerecida(Juego& juego, int jugador) override
    {
        return De(jugador).SenaMerecida(juego, jugador);
    }
    void TurnoDeSenas(Juego& juego, int jugador) override
    {
        De(jugador).TurnoDeSenas(juego, jugador);
    }
    bool DecideMus(Juego& juego, int jugador) override
    {
        return De(jugador).DecideMus(juego, jugador);
    }
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override
    {
        return De(jugador).EligeDescarte(juego, jugador);
    }
    void DescarteHumano(Juego& juego) override { humano_.DescarteHumano(juego); }
    int EligeApertura(Juego& juego, int lance, int jugador) override
    {
        const int indice = De(jugador).EligeApertura(juego, lance, jugador);
        if (indice > 0) ++cuentas_.envites[jugador % 2];
        return indice;
    }
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override
    {
        cuentas_.ultimaRespuesta[lance & 3] = jugador % 2;
        return De(jugador).EligeRespuestaOrdago(juego, lance, jugador, primero);
    }
    void AvisoRespuesta(Juego& juego, int codigo) override
    {
        humano_.AvisoRespuesta(juego, codigo);
    }
    void EchaBronca(Juego& juego, int ganador) override { bronca_.EchaBronca(juego, ganador); }

  private:
    DecisionesAsientos& humano_;
    DecisionesAsientos& maquina_;
    DecisionesAsientos& bronca_;
    CuentasApuestas& cuentas_;

    DecisionesAsientos& De(int jugador) { return jugador == 0 ? humano_ : maquina_; }
};
