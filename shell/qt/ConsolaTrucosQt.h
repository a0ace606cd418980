// The trick console's boxes on the desktop: one window that is either an
// input box (title, prompt, the text, Aceptar and Cancelar) or a message box
// (Aceptar alone). Every box answers once: Escape and the close box as
// Cancelar.
#pragma once

#include <functional>
#include <optional>

#include "shell/ConsolaTrucos.h"
#include "shell/qt/VentanaPropia.h"

class QLabel;
class QLineEdit;
class QPushButton;

class ConsolaTrucosQt : public VentanaPropia, public VistaConsolaTrucos {
  public:
    ConsolaTrucosQt();

    void PideTexto(const std::string& titulo, const std::string& pregunta) override;
    void MuestraMensaje(const std::string& titulo, const std::string& texto) override;
    void Cierra() override;

    // The box's answer: the text, or none for Cancelar.
    std::function<void(std::optional<std::string>)> alResponder;
    // Hides the box and answers, when it is up.
    void Responde(std::optional<std::string> respuesta);

  private:
    void Abre(const std::string& titulo, const std::string& texto, bool pide);

    QLabel* pregunta_;
    QLineEdit* texto_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
};
