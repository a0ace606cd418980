// The table window's state as the game reads it, from what the window system
// reports after each change. A window minimised counts as minimised whatever
// else is set. It counts as restored to normal only when the user took a
// really maximised window out of that state and it no longer covers the
// screen: desktops that tile it or never maximise it, and servers with no
// window manager, keep the match going.
#pragma once

#include "plataforma/VistaMesa.h"

class SeguimientoVentana {
  public:
    void Cambia(bool minimizada, bool maximizada, bool cubrePantalla)
    {
        if (minimizada) {
            estado_ = EstadoVentana::Minimizada;
            return;
        }
        if (maximizada) {
            fueMaximizada_ = true;
            estado_ = EstadoVentana::Maximizada;
            return;
        }
        const bool restaurada =
            estado_ == EstadoVentana::Normal ||
            (fueMaximizada_ && estado_ == EstadoVentana::Maximizada && !cubrePantalla);
        estado_ = restaurada ? EstadoVentana::Normal : EstadoVentana::Maximizada;
    }
    EstadoVentana Estado() const { return estado_; }

  private:
    EstadoVentana estado_ = EstadoVentana::Maximizada;
    bool fueMaximizada_ = false;
};
