// The suit signs of the Spanish deck and the court figures, shared by the card
// faces, the backs and a few icons. Sizes are in the caller's units.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

QColor ColorPalo(int palo);  // 0 oros, 1 copas, 2 espadas, 3 bastos

void DibujaOro(QPainter& p, QPointF centro, double radio);
void DibujaCopa(QPainter& p, QPointF centro, double alto);
// A sword from the pommel `desde` to the point `hasta`.
void DibujaEspada(QPainter& p, QPointF desde, QPointF hasta, double grosor);
// A club from the handle `desde` to the thick end `hasta`.
void DibujaBasto(QPainter& p, QPointF desde, QPointF hasta, double grosor);
// A sign of the suit centred in r, as big as fits.
void DibujaPalo(QPainter& p, const QRectF& r, int palo);

// Sota (0), Caballo (1) or Rey (2) of a suit, filling r.
void DibujaFiguraCarta(QPainter& p, const QRectF& r, int figura, int palo);
