// The simulator's seats: each seat from its own DecisionesAsientos, the
// signals' bookkeeping from one, the reproach from another, with the per-pair
// counts of the report taken on the way (bets made, and which pair gave the
// last answer of each lance). For measuring only, seat 0's pair can be made
// to decide as the other pair does: the partner's first answer counts with
// seat 0's, and seat 0 follows its partner's refusal of the mus.
#pragma once

#include <array>

#include "rules/DecisionesAsientos.h"
#include "tools/sim/OpcionesSim.h"

struct CuentasApuestas {
    std::array<long long, 2> envites{};  // openings that bet, raises and answering órdagos
    std::array<int, 4> ultimaRespuesta{-1, -1, -1, -1};  // pair, per lance of this hand
};

class AsientosSim : public DecisionesAsientos {
  public:
    AsientosSim(std::array<DecisionesAsientos*, 4> asientos, DecisionesAsientos& senas,
                DecisionesAsientos& bronca, CuentasApuestas& cuentas, const OpcionesSim& opciones)
        : asientos_(asientos),
          senas_(senas),
          bronca_(bronca),
          cuentas_(cuentas),
          igualaRespuestas_(opciones.igualaRespuestas),
          igualaMus_(opciones.igualaMus),
          humano_(opciones.asientoHumano)
    {
    }

    void BorraSenas(Juego& juego) override
    {
        companeroSinMus_ = false;
        senas_.BorraSenas(juego);
    }
    int SenaMerecida(Juego& juego, int jugador) override
    {
        return De(jugador).SenaMerecida(juego, jugador);
    }
    void TurnoDeSenas(Juego& juego, int jugador) override
    {
        De(jugador).TurnoDeSenas(juego, jugador);
    }
    bool DecideMus(Juego& juego, int jugador) override;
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
        const int indice = De(jugador).EligeApertura(juego, lance, jugador);
        if (indice > 0) ++cuentas_.envites[jugador % 2];
        return indice;
    }
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) override;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) override;
    void AvisoRespuesta(Juego& juego, int codigo) override
    {
        De(humano_).AvisoRespuesta(juego, codigo);
    }
    void EchaBronca(Juego& juego, int ganador) override { bronca_.EchaBronca(juego, ganador); }

  private:
    std::array<DecisionesAsientos*, 4> asientos_;
    DecisionesAsientos& senas_;
    DecisionesAsientos& bronca_;
    CuentasApuestas& cuentas_;
    const bool igualaRespuestas_;
    const bool igualaMus_;
    const int humano_;
    bool companeroSinMus_ = false;  // the person's partner has just refused the mus
    int primeraDelCompanero_ = -1;  // the partner's first answer, just given
    int ordagoDelCompanero_ = -1;

    int Iguala(int codigo, int jugador, bool primero, int& delCompanero);
    DecisionesAsientos& De(int jugador) { return *asientos_[static_cast<std::size_t>(jugador)]; }
};
