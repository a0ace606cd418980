// The sensible player at any seat the simulator gives it, without the panel:
// the same judgement seat 0 uses, from the seat's own cards and the score.
#pragma once

#include "headless/AsientosDeCodigo.h"

class AsientosSensatos : public AsientosDeCodigo {
  public:
    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override;

  protected:
    bool EligeMus(Juego& juego, int jugador) override;
    int IndiceApertura(Juego& juego, int jugador) override;
    int CodigoRespuesta(Juego& juego, int jugador) override;
    bool QuiereElOrdago(Juego& juego, int jugador) override;
};
