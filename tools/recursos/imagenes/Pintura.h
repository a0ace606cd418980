// What every family of the picture generator shares: the list of pictures to
// make (each with its drawing and the key that says when it must be redrawn)
// and the small drawing helpers that keep one style across the set.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "presentation/GeometriaPersonajes.h"

struct TrabajoImagen {
    std::string nombre;              // file name inside Imagenes/
    std::string parametros;          // fingerprints of the sources that draw it
    std::function<QImage()> dibuja;  // called on any thread
};
using ListaTrabajos = std::vector<TrabajoImagen>;

// Each family adds its pictures, keyed with the fingerprints of its sources
// (HuellasImagenes.h), so that an edit redraws only what it touches.
void AnadeCartas(ListaTrabajos& lista);
void AnadePersonajes(ListaTrabajos& lista);
void AnadeCaras(ListaTrabajos& lista);
void AnadeEscenarios(ListaTrabajos& lista);
void AnadeMuebles(ListaTrabajos& lista);
void AnadeIconos(ListaTrabajos& lista);
void AnadeObjetos(ListaTrabajos& lista);

// The program's icon at a size, for the window and the desktop's menus.
QImage IconoPrograma(int lado);

// A transparent (or opaque) ARGB picture ready to draw on.
QImage Lienzo(int ancho, int alto, QColor fondo = Qt::transparent);
void Suave(QPainter& p);

// Draws in canvas twips into a picture that covers `zona` of the canvas.
void EnTwips(QPainter& p, const Rectangulo& zona);
QRectF Rect(const Rectangulo& r);

QColor Rgb(std::uint32_t rrggbb);
QColor Mezcla(QColor a, QColor b, double t);  // t 0 gives a, 1 gives b
QColor Claro(QColor c, int porcentaje = 130);
QColor Oscuro(QColor c, int porcentaje = 140);

// A shape filled with a top-to-bottom shade of its colour and outlined.
void Relleno(QPainter& p, const QPainterPath& forma, QColor color, double contorno = 0,
             QColor colorContorno = QColor(40, 30, 30));
QPainterPath Elipse(QPointF centro, double rx, double ry);
QPainterPath Redondeado(const QRectF& r, double radio);
// A thick stroke as a fillable shape (arms, swords, clubs).
QPainterPath Trazo(const QPainterPath& camino, double grosor);

// A round button with a glossy face: the base of most icons.
void BaseIcono(QPainter& p, const QRectF& r, QColor color);
// Centred text in the style's font.
void Texto(QPainter& p, const QRectF& r, const QString& texto, double altura, QColor color,
           bool negrita = true, bool serif = false);

// Pseudo-random numbers that depend only on the seed, for textures.
class Semilla {
  public:
    explicit Semilla(std::uint32_t s) : estado_(s * 2654435761u + 12345u) {}
    double Uniforme();  // [0, 1)
    double Entre(double a, double b) { return a + (b - a) * Uniforme(); }

  private:
    std::uint32_t estado_;
};
