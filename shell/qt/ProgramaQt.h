// The desktop program's windows, made once and registered where the core
// looks for them: the main menu, the match options, the load window, the
// table's set-up with its exit dialog, the closing of the window groups
// (every window of ours registers itself in them), the music of the
// introduction and the desktop's services (mixer, hide and stop). The desktop
// program and the tests that drive the real windows build it the same way.
#pragma once

#include <memory>

#include "presentation/qt/EscritorioQt.h"
#include "presentation/qt/RegistroVentanas.h"

class PartidaEnVentana;
class PlataformaQt;
class VentanaCargaQt;
class MenuQt;
class OpcionesQt;
struct Juego;

class ProgramaQt {
  public:
    ProgramaQt(Juego& juego, PlataformaQt& plataforma);
    ~ProgramaQt();

    // The whole startup through the menu shown; then the windows that need the
    // installation's pictures.
    void Arranca();

    MenuQt& Menu() { return *menu_; }
    OpcionesQt& Opciones() { return *opciones_; }
    VentanaCargaQt& Carga() { return *carga_; }
    PartidaEnVentana& Partida() { return *partida_; }

  private:
    Juego& juego_;
    PlataformaQt& plataforma_;
    EscritorioQt escritorio_;
    CierrePorGrupos ventanas_;
    std::unique_ptr<MenuQt> menu_;
    std::unique_ptr<OpcionesQt> opciones_;
    std::unique_ptr<VentanaCargaQt> carga_;
    std::unique_ptr<PartidaEnVentana> partida_;
};
