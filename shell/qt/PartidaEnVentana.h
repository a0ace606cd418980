// A match's table on the desktop: the seated table, the table window fed at
// every match with the scene, the names and the version the options give,
// its close box, missing pictures written to the event log, and the exit
// dialog behind the toolbar's close button. The desktop program and the
// tests that play through the real window build it the same way.
#pragma once

#include "shell/MesaDeJuego.h"
#include "shell/qt/VentanaDialogoSalir.h"

struct Juego;
class PlataformaQt;

class PartidaEnVentana {
  public:
    // After startup: the installation folder must be known.
    PartidaEnVentana(Juego& juego, PlataformaQt& plataforma);

    // Matches one after another until the player leaves, then the exit
    // routine, which ends the process.
    [[noreturn]] void JuegaHastaSalir();

    MesaDeJuego& Mesa() { return mesa_; }
    VentanaDialogoSalir& Dialogo() { return dialogo_; }

  private:
    Juego& juego_;
    MesaDeJuego mesa_;
    VentanaDialogoSalir dialogo_;
};
