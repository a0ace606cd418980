// The system information window on the desktop: its lines top to bottom in
// their colours, the copy of the logs and the close command (Escape and the
// close box too).
#pragma once

#include <functional>
#include <vector>

#include "shell/InformacionSistema.h"
#include "shell/qt/VentanaPropia.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

class InformacionSistemaQt : public VentanaPropia, public VistaInformacionSistema {
  public:
    explicit InformacionSistemaQt(const std::string& carpetaInstalacion);

    void Muestra(const std::vector<LineaInformacion>& lineas) override;
    void Cierra() override;

    std::function<void()> alCopiar;

  private:
    std::string carpetaImagenes_;
    QVBoxLayout* lineas_;
    std::vector<QLabel*> etiquetas_;
    QPushButton* copiar_;
    QPushButton* cerrar_;
};
