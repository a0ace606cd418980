// The things that make a scene a place: windows, paintings, shelves, a
// fireplace, kitchen units, palm trees, fences, a pool... Each is drawn in
// canvas twips where the scene puts it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "presentation/GeometriaPersonajes.h"

inline constexpr double kSuelo = 2600;  // the floor line, in canvas twips
inline constexpr double kAncho = kAnchoLienzo;
inline constexpr double kAlto = kAltoLienzo;
inline const QColor kLinea(50, 40, 35);

QPainterPath Forma(const QPolygonF& poligono);

void Ventana(QPainter& p, QRectF r, QColor cortina, bool noche = false);
// tema: 0 a landscape, 1 modern blocks, 2 a car poster, 3 a chart of the body
void Cuadro(QPainter& p, QRectF r, int tema, QColor marco = QColor(170, 130, 50));
void Estanteria(QPainter& p, QRectF r);
void Lampara(QPainter& p, double x, double y, QColor pantalla);
void Sofa(QPainter& p, QRectF r, QColor color);
void Planta(QPainter& p, double x, double base, double escala, bool maria = false);
void Tele(QPainter& p, QRectF r, bool antigua);
void Chimenea(QPainter& p, QRectF r);
void Reloj(QPainter& p, QPointF c, double r);
void Armarios(QPainter& p, double izquierda, double derecha, QColor color, bool horno = false,
              bool cochinillo = false);
void Toldo(QPainter& p, QColor a, QColor b);
void Guirnalda(QPainter& p, double y);
void Palmera(QPainter& p, double x, double base, double escala);
void Valla(QPainter& p, double y, QColor color);
void Seto(QPainter& p, double y);
void Fachada(QPainter& p, QRectF r, QColor color, bool moderna);
void Piscina(QPainter& p);
void Barril(QPainter& p, double x, double base);
void Jamon(QPainter& p, double x, double y);
void Taller(QPainter& p);
void Catedral(QPainter& p, double x, double base);
void Pergola(QPainter& p);
void Fuente(QPainter& p, double x, double base);
void Arcos(QPainter& p, QColor piedra);
void Router(QPainter& p, double x, double y);
void Barbacoa(QPainter& p, double x, double base);
void Bandera(QPainter& p, double x, double base);
