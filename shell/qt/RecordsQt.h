// The records window on the desktop: full screen, the fifteen rows under
// column heads that explain the scores when clicked, the current row yellow
// and bold. Escape is its close command; the close box does nothing.
#pragma once

#include <array>
#include <functional>

#include "shell/VentanaRecords.h"
#include "shell/qt/VentanaPropia.h"

class QLabel;
class QPushButton;

class RecordsQt : public VentanaPropia, public VistaRecords {
  public:
    RecordsQt();

    void Muestra(const std::array<FilaRecordsMostrada, 15>& filas,
                 const std::string& version) override;
    void Cierra() override;

    std::function<void()> alClicColumna;

  private:
    std::array<QPushButton*, 6> cabeceras_{};
    std::array<std::array<QLabel*, 7>, 15> celdas_{};
    QPushButton* cerrar_ = nullptr;
};
