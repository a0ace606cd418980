// One graph of the statistics window: its lines painted with QPainter between
// two guide lines, the axis labels bottom to top and the legend.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "shell/Estadisticas.h"

class GraficaQt : public QWidget {
  public:
    struct Linea {
        std::vector<PuntoGrafica> puntos;
        QColor color;
        QString leyenda;
    };

    explicit GraficaQt(QWidget* padre) : QWidget(padre) {}
    void Pon(std::vector<Linea> lineas, QStringList rotulos, QString titulo);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::vector<Linea> lineas_;
    QStringList rotulos_;
    QString titulo_;
};
