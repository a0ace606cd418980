/*
 * Fills an image of the asked size from top to bottom, taking one flat colour per row from
 * ColorDeFila, which also gets the screen's height.
 */
#include "presentation/qt/PintorDegradado.h"

#include <QPainter>

QImage PintaDegradado(const Degradado& degradado, QSize tamano, int altoPantalla)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    QPainter pintor(&imagen);
    for (int y = 0; y < tamano.height(); ++y) {
        const ColorFila c = ColorDeFila(degradado, y, tamano.height(), altoPantalla);
        pintor.setPen(QColor(c.rojo, c.verde, c.azul));
        pintor.drawLine(0, y, tamano.width() - 1, y);
    }
    return imagen;
}
