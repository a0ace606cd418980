// The table's help menu on the desktop: a button per topic with its tooltip,
// the main help and the close command, and the version label whose double
// click opens the trick console. Each click goes to the window's callback;
// Escape and the close box are " Cerrar esta ventana".
#pragma once

#include <array>
#include <functional>

#include "shell/MenuAyuda.h"
#include "shell/qt/VentanaPropia.h"

class QPushButton;

class MenuAyudaQt : public VentanaPropia, public VistaMenuAyuda {
  public:
    MenuAyudaQt();

    void Muestra(const std::string& version) override;
    void Cierra() override;

    std::function<void(int)> alElegirTema;  // 0..8 of kTemasMenuAyuda
    std::function<void()> alPedirAyuda;

  private:
    std::array<QPushButton*, kTemasMenuAyuda.size()> temas_{};
    QPushButton* ayuda_;
    QPushButton* cerrar_;
};
