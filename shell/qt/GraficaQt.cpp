/*
 * Draws a small line graph from data held in the widget. Pon replaces the lines, the axis labels
 * and the title and asks for a repaint; paintEvent then works all positions out from the font and
 * the current size, so no geometry is stored. Points are fractions of the guide area, with y
 * growing upwards.
 */
#include "shell/qt/GraficaQt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

void GraficaQt::Pon(std::vector<Linea> lineas, QStringList rotulos, QString titulo)
{
    lineas_ = std::move(lineas);
    rotulos_ = std::move(rotulos);
    titulo_ = std::move(titulo);
    setAccessibleName(titulo_.trimmed());
    // Only queues the repaint; paintEvent reads the members later.
    update();
}

void GraficaQt::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics medidas(font());
    const int margenIzquierdo = medidas.horizontalAdvance(QStringLiteral("00.000.000")) / 2 + 8;
    const int alto = medidas.height();
    // The guides: the area between them holds the lines.
    const QRect guia(margenIzquierdo, alto * 2, width() - margenIzquierdo - 8,
                     height() - alto * 3 - 4);
    pintor.fillRect(rect(), QColor(0, 0, 0, 90));
    pintor.setPen(QColor(255, 255, 255, 70));
    for (int i = 0; i <= rotulos_.size(); ++i) {
        // Four labels give five guides, at 0, 1/4, 2/4, 3/4 and the full height. With no labels
        // the maximum avoids a division by zero and the bottom guide alone is drawn.
        const int y = guia.bottom() - guia.height() * i / std::max<int>(1, rotulos_.size());
        pintor.drawLine(guia.left(), y, guia.right(), y);
    }
    pintor.setPen(Qt::white);
    for (int i = 0; i < rotulos_.size(); ++i) {
        // Label i belongs to guide i + 1, because the bottom guide has no label.
        const int y = guia.bottom() - guia.height() * (i + 1) / rotulos_.size();
        pintor.drawText(QRect(0, y - alto / 2, margenIzquierdo - 4, alto),
                        Qt::AlignRight | Qt::AlignVCenter, rotulos_[i]);
    }
    int x = 4;
    pintor.setPen(Qt::yellow);
    pintor.drawText(x, alto, titulo_);
    x += medidas.horizontalAdvance(titulo_) + 12;
    for (const Linea& linea : lineas_) {
        pintor.setPen(linea.color);
        pintor.drawText(x, alto, linea.leyenda);
        x += medidas.horizontalAdvance(linea.leyenda) + 12;
    }
    for (const Linea& linea : lineas_) {
        // A single point makes no segment, so such a line shows just its legend.
        if (linea.puntos.size() < 2) continue;
        QPainterPath camino;
        for (std::size_t i = 0; i < linea.puntos.size(); ++i) {
            const QPointF p(guia.left() + linea.puntos[i].x * guia.width(),
                            guia.bottom() - linea.puntos[i].y * guia.height());
            if (i == 0)
                camino.moveTo(p);
            else
                camino.lineTo(p);
        }
        pintor.setPen(QPen(linea.color, 4));
        pintor.drawPath(camino);
    }
}
