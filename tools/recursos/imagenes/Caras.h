// Mouths, eyes and eyebrows: drawn on transparent ground so that the skin of
// the character's head shows around them. Each fills the rectangle it is
// given, which has the aspect of the places on the table window.
#pragma once

#include <QPainter>
#include <QRectF>

void DibujaBoca(QPainter& p, const QRectF& r, int juego, int pose);
void DibujaOjo(QPainter& p, const QRectF& r, int juego, int pose, bool derecho);
void DibujaCeja(QPainter& p, const QRectF& r, int juego, int pose, bool derecha);
