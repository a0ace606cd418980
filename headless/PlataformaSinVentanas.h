// The headless platform: the five roles without windows, built together and
// handed to the game as one Plataforma. Tests and the simulator reach each
// role's own inspection through the accessors.
#pragma once

#include "headless/CajasSinVentanas.h"
#include "headless/MesaSinVentanas.h"
#include "headless/PintorSinVentanas.h"
#include "headless/RelojSinVentanas.h"
#include "headless/SonidoSinVentanas.h"
#include "headless/TrazaMesa.h"
#include "plataforma/Plataforma.h"

// The roles, built before the Plataforma that refers to them.
struct PiezasSinVentanas {
    explicit PiezasSinVentanas(MomentoLocal inicio)
        : reloj_(inicio, mesa_),
          cajas_(traza_),
          mesa_(traza_, reloj_),
          sonido_(traza_),
          pintor_(traza_)
    {
    }
    TrazaMesa traza_;
    RelojSinVentanas reloj_;
    CajasSinVentanas cajas_;
    MesaSinVentanas mesa_;
    SonidoSinVentanas sonido_;
    PintorSinVentanas pintor_;
};

class PlataformaSinVentanas : private PiezasSinVentanas, public Plataforma {
  public:
    explicit PlataformaSinVentanas(MomentoLocal inicio = {2025, 1, 5, 12, 0, 0, 0})
        : PiezasSinVentanas(inicio), Plataforma(reloj_, cajas_, mesa_, sonido_, pintor_)
    {
    }

    RelojSinVentanas& Reloj() { return reloj_; }
    const RelojSinVentanas& Reloj() const { return reloj_; }
    CajasSinVentanas& Cajas() { return cajas_; }
    const CajasSinVentanas& Cajas() const { return cajas_; }
    MesaSinVentanas& Mesa() { return mesa_; }
    const MesaSinVentanas& Mesa() const { return mesa_; }
    SonidoSinVentanas& Sonido() { return sonido_; }
    const SonidoSinVentanas& Sonido() const { return sonido_; }
    const PintorSinVentanas& Pintor() const { return pintor_; }
    TrazaMesa& Traza() { return traza_; }
    const TrazaMesa& Traza() const { return traza_; }
};
