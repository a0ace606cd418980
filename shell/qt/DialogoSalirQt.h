// The exit dialog on the desktop: a top-level window made once and hidden
// between uses. Each choice is one button (its icon and label together); the
// window hands the click to the core's choice and decides nothing. Escape is
// "Quiero seguir jugando"; the close box does nothing, as the dialog ignores it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "presentation/qt/VentanaPrograma.h"
#include "shell/DialogoSalir.h"

class QLabel;
class QPushButton;

class DialogoSalirQt : public VentanaPrograma, public VistaDialogoSalir {
  public:
    explicit DialogoSalirQt(std::string carpetaImagenes);

    void Muestra(const std::string& rotuloSalvar) override;
    void Cierra() override;

    // The three choices, in the order the dialog shows them.
    enum Eleccion { SalirSinSalvar, SeguirJugando, SalvarYSalir };
    std::function<void(Eleccion)> alElegir;

  protected:
    void OrdenDeCierre() override;

  private:
    void Elige(Eleccion eleccion);

    std::string carpetaImagenes_;
    QLabel* cabecera_;
    std::array<QPushButton*, 3> botones_{};
};
