// The seam between the game and whatever shows it, split by role. The core
// calls only these primitives; the logic behind every wait, sight and sound
// stays in the core. Two implementations of each role: the headless one
// (virtual time, used by tests and the simulator) and the Qt one.
#pragma once

#include "plataforma/CajasMensaje.h"
#include "plataforma/PintorEscena.h"
#include "plataforma/RelojYSistema.h"
#include "plataforma/SonidoYMusica.h"
#include "plataforma/VistaMesa.h"

// Hands the game its five roles. It owns none of them: an implementation
// builds its roles first and passes them here.
class Plataforma {
  public:
    Plataforma(RelojYSistema& sistema, CajasMensaje& cajas, VistaMesa& mesa, SonidoYMusica& sonido,
               PintorEscena& escena)
        : sistema(sistema), cajas(cajas), mesa(mesa), sonido(sonido), escena(escena)
    {
    }
    Plataforma(const Plataforma&) = delete;
    Plataforma& operator=(const Plataforma&) = delete;

    RelojYSistema& sistema;
    CajasMensaje& cajas;
    VistaMesa& mesa;
    SonidoYMusica& sonido;
    PintorEscena& escena;
};
