// The statistics window on the desktop: the hand rows of both pairs, their
// luck, the human's score, the difficulty bar, the option lines and the two
// graphs. It closes only by its command (Escape too); the close box does
// nothing.
#pragma once

#include <array>

#include "shell/VentanaEstadisticas.h"
#include "shell/qt/VentanaPropia.h"

class GraficaQt;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;

class EstadisticasQt : public VentanaPropia, public VistaEstadisticas {
  public:
    EstadisticasQt();

    void Muestra(const ContenidoEstadisticas& contenido) override;
    void Cierra() override;

  private:
    QGridLayout* Tabla();

    std::array<std::array<QLabel*, 3>, 6> filas_{};
    std::array<QLabel*, 2> suerte_{};
    QLabel* puntos_ = nullptr;
    QProgressBar* dificultad_ = nullptr;
    QLabel* opciones_ = nullptr;
    GraficaQt* piedras_ = nullptr;
    GraficaQt* puntosHumano_ = nullptr;
    QPushButton* cerrar_ = nullptr;
};
