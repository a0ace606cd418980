// The table window's set-up on the desktop: fed at every match with the
// scene, the names and the version the options give, its close box, missing
// pictures written to the event log, and the exit dialog behind the toolbar's
// close button. Each match seats its own table (MesaDeJuego) from the menu.
#pragma once

#include "shell/qt/DialogoSalirQt.h"

struct Juego;
class PlataformaQt;

class PartidaEnVentana {
  public:
    // After startup: the installation folder must be known.
    PartidaEnVentana(Juego& juego, PlataformaQt& plataforma);

    DialogoSalirQt& Dialogo() { return dialogo_; }

  private:
    DialogoSalirQt dialogo_;
};
