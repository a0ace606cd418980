/*
 * Paints the cast as vector drawings and queues the jobs that turn them into images, one per layer
 * plus a portrait for each character. AnadePersonajes stores lambdas that call Capa or Retrato;
 * both set up a painter and go through DibujaCapaPersonaje, which derives a Medidas from the
 * character's geometry and picks the routine for the layer. The drawing routines place their
 * points through P, in units of the head's size around its centre, so separately rendered layers
 * share one coordinate system and line up when stacked. Within a layer the order of calls is the
 * depth order, later shapes covering earlier ones. Pen and brush are shared painter state, so a
 * routine sets what it needs before drawing directly.
 */
#include "tools/recursos/imagenes/Personajes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "HuellasImagenes.h"
#include "players/Reparto.h"
#include "presentation/NombresImagenes.h"
#include "tools/recursos/imagenes/Caras.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// Shared outline colour. The hats of characters 1, 6 and 8 pass their own outline instead, near
// black or grey, to suit their dark or white fill.
const QColor kContorno(45, 30, 25);

// Revuelto and Engominado have no branch in PeloDetras or PeloDelante and take the same path as
// Corto. What sets them apart is drawn in Cima, cases 11 and 12, which are chosen by character
// number and not by this value.
enum class Pelo { Corto, Calvo, Rizado, Revuelto, Engominado };
enum class Gafas { Ninguna, Finas, Gruesas, Redondas };
enum class Vello { Ninguno, Bigote, Bigoton, Barba3Dias, Perilla };

// The part of a character's look that is plain data. Garment details and hats are chosen by
// character number in Tronco and Cima, so changing a row here recolours a character but does not
// change its costume.
struct Aspecto {
    Pelo pelo;
    QColor colorPelo;
    Vello vello;
    Gafas gafas;
    // ropa fills the torso and the sleeves. The use of ropa2 depends on the character's case in
    // Tronco: the waistcoat for 1 and 2, the shirt under the coat for 4 and 5, the tie for 12.
    // Some details there use fixed colours and do not follow this table.
    QColor ropa, ropa2, pantalon;
    double nariz;  // size of the nose
};

// Row i describes character i + 1, so the order of the rows matters and must match the case
// numbers in the switches below. A row too many fails to compile, but a missing one would be
// filled with zeros and invalid colours without an error.
const std::array<Aspecto, kNumeroPersonajes> kAspectos = {{
    {Pelo::Corto, QColor(30, 25, 22), Vello::Ninguno, Gafas::Ninguna, QColor(244, 244, 238),
     QColor(35, 35, 38), QColor(40, 40, 45), 1.35},
    {Pelo::Corto, QColor(110, 70, 35), Vello::Bigote, Gafas::Ninguna, QColor(178, 34, 34),
     QColor(123, 74, 34), QColor(50, 80, 140), 1.0},
    {Pelo::Corto, QColor(222, 190, 110), Vello::Barba3Dias, Gafas::Ninguna, QColor(30, 55, 120),
     QColor(200, 30, 40), QColor(60, 90, 150), 1.0},
    {Pelo::Calvo, QColor(175, 175, 178), Vello::Ninguno, Gafas::Finas, QColor(122, 90, 58),
     QColor(150, 190, 225), QColor(95, 70, 45), 1.1},
    {Pelo::Corto, QColor(90, 60, 35), Vello::Ninguno, Gafas::Ninguna, QColor(248, 248, 248),
     QColor(150, 195, 230), QColor(110, 110, 115), 1.0},
    {Pelo::Calvo, QColor(190, 190, 190), Vello::Ninguno, Gafas::Redondas, QColor(27, 27, 32),
     QColor(250, 250, 250), QColor(27, 27, 32), 1.0},
    {Pelo::Corto, QColor(70, 45, 25), Vello::Bigote, Gafas::Ninguna, QColor(47, 93, 168),
     QColor(200, 40, 40), QColor(47, 93, 168), 1.1},
    {Pelo::Corto, QColor(25, 20, 18), Vello::Bigoton, Gafas::Ninguna, QColor(250, 250, 250),
     QColor(200, 40, 40), QColor(90, 90, 95), 1.3},
    {Pelo::Corto, QColor(40, 30, 25), Vello::Barba3Dias, Gafas::Ninguna, QColor(130, 130, 130),
     QColor(255, 122, 0), QColor(70, 90, 120), 1.1},
    {Pelo::Rizado, QColor(120, 70, 35), Vello::Perilla, Gafas::Ninguna, QColor(25, 181, 200),
     QColor(255, 120, 170), QColor(235, 235, 225), 1.0},
    {Pelo::Revuelto, QColor(20, 18, 18), Vello::Ninguno, Gafas::Gruesas, QColor(60, 141, 64),
     QColor(30, 30, 30), QColor(40, 55, 90), 0.9},
    {Pelo::Engominado, QColor(20, 18, 20), Vello::Ninguno, Gafas::Ninguna, QColor(46, 47, 54),
     QColor(200, 30, 40), QColor(46, 47, 54), 1.15},
}};

// The measures every layer of a character is drawn from.
struct Medidas {
    // n counts from 1. An asiento of 2 is the seat drawn from the front, with both arms
    // symmetrical; other values are drawn from the side.
    int n, asiento;
    // Centre and size of the head, and fx, the x of the middle of the face. Nose, cheeks,
    // moustache and goatee hang from fx so that they move with the turn of the head, while the
    // outline of the head stays on cx.
    double cx, cy, W, H, fx;
    double m;  // -1 face turned left, +1 right
    double t;  // where the table is: -1 to the left, +1 to the right, 0 in front
    QColor piel;
    // A reference into the constant table, so a Medidas is cheap to build and the row outlives it.
    const Aspecto& a;
};

// Collects the measures for one character. n must lie between 1 and kNumeroPersonajes, because the
// row is taken with n - 1 and the index is not checked. The turn of the face and the side of the
// table both come from mira, which also shifts fx by 7% of the head's width.
Medidas MedidasDe(int n)
{
    const GeometriaPersonaje g = GeometriaDePersonaje(n);
    const double W = g.cabeza.ancho, H = g.cabeza.alto;
    const double cx = g.cabeza.izquierda + W / 2, cy = g.cabeza.arriba + H / 2;
    return {n,
            g.asiento,
            cx,
            cy,
            W,
            H,
            cx + g.mira * 0.07 * W,
            double(g.mira),
            double(g.mira),
            Rgb(g.colorPiel),
            kAspectos[n - 1]};
}

// Converts head units to drawing coordinates, with y growing downwards. With a centre of (1000,
// 900), W 400 and H 500, P(d, 0.5, -0.5) is (1200, 650), the top right corner of the head's box.
// Since x and y scale by different measures, shapes that must stay round use W for both radii.
QPointF P(const Medidas& d, double x, double y)
{
    return {d.cx + x * d.W, d.cy + y * d.H};
}

// Builds a closed outline from the points in the given order. The first point needs moveTo, since
// a path that began with lineTo would start from the origin.
QPainterPath Poligono(std::initializer_list<QPointF> puntos)
{
    QPainterPath camino;
    bool primero = true;
    for (const QPointF& q : puntos) {
        if (primero)
            camino.moveTo(q);
        else
            camino.lineTo(q);
        primero = false;
    }
    camino.closeSubpath();
    return camino;
}

// Draws an arm or a leg as a thick bent line. The path stays open and Trazo widens it into a shape
// that Relleno can fill and outline. The outline grows with the limb: a sleeve of 0.34 W gets
// about 0.02 W, much like the other shapes, and a leg of 0.6 W gets 0.036 W.
void Extremidad(QPainter& p, std::initializer_list<QPointF> puntos, double grosor, QColor color)
{
    QPainterPath camino;
    bool primero = true;
    for (const QPointF& q : puntos) {
        if (primero)
            camino.moveTo(q);
        else
            camino.lineTo(q);
        primero = false;
    }
    Relleno(p, Trazo(camino, grosor), color, grosor * 0.06, kContorno);
}

// ---------------------------------------------------------------- trunk

void Tronco(QPainter& p, const Medidas& d)
{
    const auto& a = d.a;
    // A body seen from the front has wider shoulders and waist than one seen from the side.
    const bool frente = d.asiento == 2;
    const double hombro = frente ? 1.15 : 1.0;
    // For the front view the torso ends at a fixed height of the drawing, so 2750 is converted to
    // head units and P turns it back. With cy 1500 and H 500 this gives 2.5, and 1500 + 2.5 * 500
    // is 2750 again.
    const double abajo = frente ? (2750 - d.cy) / d.H : 2.3;  // hidden under the far forearm
    const double cintura = frente ? 1.05 : 0.88;
    QPainterPath torso;
    torso.moveTo(P(d, -hombro, 0.95));
    torso.quadTo(P(d, -hombro, 0.72), P(d, -0.3, 0.7));
    torso.lineTo(P(d, 0.3, 0.7));
    torso.quadTo(P(d, hombro, 0.72), P(d, hombro, 0.95));
    torso.lineTo(P(d, cintura, abajo));
    torso.lineTo(P(d, -cintura, abajo));
    torso.closeSubpath();
    Relleno(p, torso, a.ropa, d.W * 0.025, kContorno);

    // neck
    Relleno(p, Redondeado(QRectF(P(d, -0.17, 0.3), P(d, 0.17, 0.8)), d.W * 0.05),
            Oscuro(d.piel, 112), d.W * 0.02, kContorno);

    // The garments are drawn larger than the body, out to x 1.3 and y 3, and the clip trims them
    // to the torso. Without it they would spill past the shoulders and below the waist. The save
    // also brings back the pen and brush that the cases change.
    p.save();
    p.setClipPath(torso);
    switch (d.n) {
        // The two fronts leave a gap that widens downwards, from 0.35 to 0.12 on each side of the
        // centre being covered less and less by shirt, so the white of ropa shows as a narrowing
        // wedge.
        case 1:  // black waistcoat over the white shirt, red neckerchief
            Relleno(p,
                    Poligono({P(d, -hombro, 0.9), P(d, -0.35, 0.75), P(d, -0.12, 2.6),
                              P(d, -cintura, 2.6)}),
                    a.ropa2);
            Relleno(p,
                    Poligono(
                        {P(d, hombro, 0.9), P(d, 0.35, 0.75), P(d, 0.12, 2.6), P(d, cintura, 2.6)}),
                    a.ropa2);
            break;
        case 2:  // checked shirt, leather waistcoat
            // The checks go first, over the whole torso, and the leather fronts then cover the
            // sides, so the pattern remains only in the opening.
            p.setPen(QPen(Oscuro(a.ropa, 160), d.W * 0.05));
            for (double x = -1.3; x < 1.3; x += 0.22)
                p.drawLine(P(d, x, 0.6), P(d, x, 3.0));
            for (double y = 0.7; y < 3.0; y += 0.2)
                p.drawLine(P(d, -1.3, y), P(d, 1.3, y));
            Relleno(
                p,
                Poligono({P(d, -hombro, 0.9), P(d, -0.4, 0.78), P(d, -0.3, 3), P(d, -cintura, 3)}),
                a.ropa2);
            Relleno(p,
                    Poligono({P(d, hombro, 0.9), P(d, 0.4, 0.78), P(d, 0.3, 3), P(d, cintura, 3)}),
                    a.ropa2);
            break;
        case 3: {  // a stars-and-stripes shirt
            // Seven red bands, each 0.1 high and 0.2 apart, so the shirt colour shows through as
            // bands of equal height. The first runs from 1.05 to 1.15 and the last from 2.25 to
            // 2.35. The blue field comes afterwards because it has to cover their left part.
            for (int i = 0; i < 7; ++i)
                p.fillRect(QRectF(P(d, -1.3, 1.05 + i * 0.2), P(d, 1.3, 1.15 + i * 0.2)),
                           QColor(200, 30, 40));
            p.fillRect(QRectF(P(d, -1.3, 0.9), P(d, -0.1, 1.6)), QColor(30, 55, 120));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // Three columns by two rows of white dots: i % 3 gives the column and i / 3 the row.
            // Dot 4 lands in column 1, row 1, at (-0.65, 1.35), inside the blue field.
            for (int i = 0; i < 6; ++i)
                p.drawEllipse(P(d, -0.95 + (i % 3) * 0.3, 1.1 + (i / 3) * 0.25), d.W * 0.04,
                              d.W * 0.04);
            break;
        }
        case 4:  // tweed jacket open on a blue shirt and a tie
            // The tie overlaps the shirt and must follow it. The jacket itself is the torso
            // already filled with ropa.
            Relleno(
                p, Poligono({P(d, -0.35, 0.72), P(d, 0.35, 0.72), P(d, 0.2, 2.6), P(d, -0.2, 2.6)}),
                a.ropa2);
            Relleno(p,
                    Poligono({P(d, -0.07, 0.8), P(d, 0.07, 0.8), P(d, 0.12, 1.9), P(d, 0, 2.05),
                              P(d, -0.12, 1.9)}),
                    QColor(130, 25, 35));
            break;
        case 5:  // white coat, blue shirt, stethoscope
            Relleno(
                p, Poligono({P(d, -0.3, 0.72), P(d, 0.3, 0.72), P(d, 0.15, 2.2), P(d, -0.15, 2.2)}),
                a.ropa2);
            break;
        case 6:  // clerical collar
            // The collar reaches up to 0.72 while the neck ends at 0.8, so it has to be painted
            // after the neck to cover its lower end.
            p.fillRect(QRectF(P(d, -0.12, 0.72), P(d, 0.12, 0.86)), a.ropa2);
            p.setPen(QPen(QColor(70, 70, 80), d.W * 0.02));
            for (double y = 1.1; y < 2.6; y += 0.3)
                p.drawEllipse(P(d, 0, y), d.W * 0.03, d.W * 0.03);
            break;
        case 7:  // overalls with a bib and a badge
            Relleno(p, Redondeado(QRectF(P(d, -0.55, 1.3), P(d, 0.55, 3.0)), d.W * 0.1),
                    Oscuro(a.ropa, 112), d.W * 0.015, kContorno);
            Relleno(p, Redondeado(QRectF(P(d, 0.1, 1.45), P(d, 0.45, 1.7)), d.W * 0.04), Qt::white);
            p.setPen(QPen(QColor(40, 40, 40, 120), d.W * 0.06));
            p.drawLine(P(d, -0.6, 1.9), P(d, -0.35, 2.1));
            break;
        case 8:  // double-breasted cook's jacket, red neckerchief
            p.setPen(QPen(QColor(180, 180, 180), d.W * 0.02));
            p.setBrush(QColor(230, 230, 230));
            for (double y = 1.2; y < 2.8; y += 0.35)
                for (double x : {-0.3, 0.3})
                    p.drawEllipse(P(d, x, y), d.W * 0.05, d.W * 0.05);
            break;
        case 9: {  // hi-vis vest over a grey T-shirt
            Relleno(p,
                    Poligono(
                        {P(d, -hombro, 0.85), P(d, -0.35, 0.75), P(d, -0.3, 3), P(d, -cintura, 3)}),
                    a.ropa2);
            Relleno(
                p, Poligono({P(d, hombro, 0.85), P(d, 0.35, 0.75), P(d, 0.3, 3), P(d, cintura, 3)}),
                a.ropa2);
            p.fillRect(QRectF(P(d, -1.3, 1.8), P(d, -0.3, 1.92)), QColor(220, 225, 230));
            p.fillRect(QRectF(P(d, 0.3, 1.8), P(d, 1.3, 1.92)), QColor(220, 225, 230));
            break;
        }
        case 10: {  // flowered shirt
            // The generator starts from a constant, not from the clock, and draws two numbers per
            // flower. Adding or removing a call to Entre moves the flowers that follow.
            Semilla s(10);
            for (int i = 0; i < 40; ++i) {
                const QPointF c = P(d, s.Entre(-1.3, 1.3), s.Entre(0.8, 2.6));
                p.setPen(Qt::NoPen);
                p.setBrush(i % 2 ? a.ropa2 : QColor(255, 220, 60));
                // Five petals in a ring, 1.2566 radians being a fifth of a turn. Their centres lie
                // 0.06 W from the middle with a radius of 0.045 W, so neighbours overlap, and the
                // white dot drawn last covers the join.
                for (int k = 0; k < 5; ++k)
                    p.drawEllipse(c + QPointF(std::cos(k * 1.2566) * d.W * 0.06,
                                              std::sin(k * 1.2566) * d.W * 0.06),
                                  d.W * 0.045, d.W * 0.045);
                p.setBrush(Qt::white);
                p.drawEllipse(c, d.W * 0.03, d.W * 0.03);
            }
            break;
        }
        case 11:  // hoodie with a code sign
            Texto(p, QRectF(P(d, -0.5, 1.3), P(d, 0.5, 1.9)), "</>", d.H * 0.28,
                  QColor(220, 240, 220));
            p.setPen(QPen(Oscuro(a.ropa, 150), d.W * 0.03));
            p.drawLine(P(d, -0.2, 0.8), P(d, -0.22, 1.25));
            p.drawLine(P(d, 0.2, 0.8), P(d, 0.22, 1.25));
            break;
        case 12: {  // pinstripe suit, white shirt and red tie
            // The stripes cross the whole chest, so shirt and tie are painted after them to stay
            // plain.
            p.setPen(QPen(QColor(90, 92, 100), d.W * 0.01));
            for (double x = -1.3; x < 1.3; x += 0.12)
                p.drawLine(P(d, x, 0.7), P(d, x, 3));
            Relleno(
                p, Poligono({P(d, -0.3, 0.72), P(d, 0.3, 0.72), P(d, 0.08, 1.9), P(d, -0.08, 1.9)}),
                Qt::white);
            Relleno(p,
                    Poligono({P(d, -0.07, 0.8), P(d, 0.07, 0.8), P(d, 0.1, 1.75), P(d, 0, 1.88),
                              P(d, -0.1, 1.75)}),
                    a.ropa2);
            break;
        }
        default:
            break;
    }
    // The clip has to end before the neck pieces are drawn. They reach above the torso, whose top
    // is at 0.7: the box of the headphone band starts at 0.45 and would be cut off.
    p.restore();

    // what hangs round the neck, over the clothes
    switch (d.n) {
        case 1:
        case 8: {
            QPainterPath panuelo;
            panuelo.moveTo(P(d, -0.35, 0.72));
            panuelo.quadTo(P(d, 0, 0.95), P(d, 0.35, 0.72));
            panuelo.lineTo(P(d, 0.08, 1.25));
            panuelo.lineTo(P(d, -0.08, 1.25));
            panuelo.closeSubpath();
            // Character 1 needs its own red because its ropa2 is already the black waistcoat; for
            // character 8 ropa2 is the red.
            Relleno(p, panuelo, d.n == 1 ? QColor(200, 30, 35) : a.ropa2, d.W * 0.015, kContorno);
            break;
        }
        case 2: {
            QPainterPath panuelo;
            panuelo.moveTo(P(d, -0.32, 0.72));
            panuelo.quadTo(P(d, 0, 0.9), P(d, 0.32, 0.72));
            panuelo.lineTo(P(d, 0, 1.2));
            panuelo.closeSubpath();
            Relleno(p, panuelo, QColor(30, 78, 154), d.W * 0.015, kContorno);
            break;
        }
        case 5: {
            // Two separate curves, joined by moveTo, start at either side of the neck and meet at
            // (0.05, 1.9). The metal disc is drawn afterwards to hide the meeting point. The brush
            // is switched off because drawPath would otherwise fill the loops.
            QPainterPath tubo(P(d, -0.3, 0.75));
            tubo.cubicTo(P(d, -0.45, 1.5), P(d, -0.1, 1.8), P(d, 0.05, 1.9));
            tubo.moveTo(P(d, 0.3, 0.75));
            tubo.cubicTo(P(d, 0.4, 1.3), P(d, 0.25, 1.6), P(d, 0.05, 1.9));
            p.setPen(QPen(QColor(40, 40, 45), d.W * 0.045, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tubo);
            Relleno(p, Elipse(P(d, 0.05, 1.98), d.W * 0.1, d.W * 0.1), QColor(200, 205, 210),
                    d.W * 0.02, kContorno);
            break;
        }
        case 11: {
            p.setPen(QPen(QColor(30, 30, 30), d.W * 0.07, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
            // From 200 degrees over 140 the arc ends at 340, passing through the bottom at 270, so
            // the band hangs on the chest like a necklace.
            p.drawArc(QRectF(P(d, -0.45, 0.45), P(d, 0.45, 1.05)), 200 * 16, 140 * 16);
            for (double s : {-1.0, 1.0})
                Relleno(p,
                        Redondeado(QRectF(P(d, s * 0.45 - 0.11, 0.62), P(d, s * 0.45 + 0.11, 0.95)),
                                   d.W * 0.06),
                        QColor(35, 35, 38), d.W * 0.015, kContorno);
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- head

void PeloDetras(QPainter& p, const Medidas& d)
{
    // Hair behind the head. Cabeza calls this before the ears and the face, so what remains
    // visible is the part that sticks out past them. Bald characters get a tuft at each temple
    // instead of a full shape.
    const auto& a = d.a;
    switch (a.pelo) {
        case Pelo::Calvo:
            for (double s : {-1.0, 1.0})
                Relleno(p, Elipse(P(d, s * 0.45, -0.05), d.W * 0.12, d.H * 0.22), a.colorPelo,
                        d.W * 0.015, kContorno);
            break;
        case Pelo::Rizado: {
            // Fourteen curls along a half circle over the crown. The angle runs from pi to two pi,
            // where the sine is negative, which is upwards here. Dividing by 13 includes both
            // ends: curl 0 sits at x -0.5 and curl 13 at x 0.5.
            for (int i = 0; i < 14; ++i) {
                const double ang = M_PI * (1.0 + i / 13.0);
                Relleno(p,
                        Elipse(P(d, 0.5 * std::cos(ang), -0.08 + 0.5 * std::sin(ang)), d.W * 0.14,
                               d.W * 0.14),
                        a.colorPelo, d.W * 0.012, kContorno);
            }
            break;
        }
        default:
            Relleno(p, Elipse(P(d, 0, -0.08), d.W * 0.54, d.H * 0.47), a.colorPelo, d.W * 0.015,
                    kContorno);
            break;
    }
}

// Draws the fringe over the forehead, after the face. Bald heads have none, and curly ones get
// their hair from PeloDetras alone.
void PeloDelante(QPainter& p, const Medidas& d)
{
    const auto& a = d.a;
    if (a.pelo == Pelo::Calvo || a.pelo == Pelo::Rizado) return;
    // the hairline stays above the eyebrows' place
    QPainterPath flequillo;
    // One curve goes over the top from ear to ear and two return along the hairline. In the middle
    // the fringe runs from about -0.42 down to -0.31. The low point of the hairline shifts by 0.1
    // towards the side the face looks at.
    flequillo.moveTo(P(d, -0.5, -0.02));
    flequillo.cubicTo(P(d, -0.52, -0.55), P(d, 0.52, -0.55), P(d, 0.5, -0.02));
    flequillo.cubicTo(P(d, 0.46, -0.2), P(d, 0.3, -0.3), P(d, 0.1 * d.m, -0.31));
    flequillo.cubicTo(P(d, -0.3, -0.3), P(d, -0.46, -0.2), P(d, -0.5, -0.02));
    Relleno(p, flequillo, a.colorPelo, d.W * 0.012, kContorno);
}

// Draws the facial hair in the colour of the head's hair. The function shares its name with the
// enum, which works because a name before :: is looked up as a type or namespace only. Past this
// point the plain name means the function, so declaring a variable of the enum type needs the enum
// keyword.
void Vello(QPainter& p, const Medidas& d)
{
    const auto& a = d.a;
    const QColor c = a.colorPelo;
    switch (a.vello) {
        case Vello::Bigote:
        case Vello::Bigoton: {
            const double ancho = a.vello == Vello::Bigoton ? 0.27 : 0.19;
            const double alto = a.vello == Vello::Bigoton ? 0.07 : 0.045;
            QPainterPath bigote;
            // The outline starts under the nose, goes round the left half, comes back below the
            // centre and mirrors itself on the right. The tips lie at 1.05 times ancho from the
            // middle, about 0.20 W for Bigote and 0.28 W for Bigoton.
            const QPointF c0(d.fx, d.cy + 0.19 * d.H);
            bigote.moveTo(c0);
            bigote.cubicTo(c0 + QPointF(-ancho * 0.5 * d.W, -alto * d.H),
                           c0 + QPointF(-ancho * d.W, -alto * 0.5 * d.H),
                           c0 + QPointF(-ancho * 1.05 * d.W, alto * 0.9 * d.H));
            bigote.cubicTo(c0 + QPointF(-ancho * 0.6 * d.W, alto * 0.5 * d.H),
                           c0 + QPointF(-ancho * 0.2 * d.W, alto * 0.5 * d.H),
                           c0 + QPointF(0, alto * 0.4 * d.H));
            bigote.cubicTo(c0 + QPointF(ancho * 0.2 * d.W, alto * 0.5 * d.H),
                           c0 + QPointF(ancho * 0.6 * d.W, alto * 0.5 * d.H),
                           c0 + QPointF(ancho * 1.05 * d.W, alto * 0.9 * d.H));
            bigote.cubicTo(c0 + QPointF(ancho * d.W, -alto * 0.5 * d.H),
                           c0 + QPointF(ancho * 0.5 * d.W, -alto * d.H), c0);
            Relleno(p, bigote, c, d.W * 0.01, kContorno);
            break;
        }
        case Vello::Barba3Dias: {
            QPainterPath sombra;
            // A crescent along the jaw: the outer curve follows the chin and the inner one leaves
            // the mouth area free. It has no outline and an alpha of 70 out of 255, so the skin
            // shades through.
            sombra.moveTo(P(d, -0.46, 0.1));
            sombra.cubicTo(P(d, -0.4, 0.62), P(d, 0.4, 0.62), P(d, 0.46, 0.1));
            sombra.cubicTo(P(d, 0.3, 0.45), P(d, -0.3, 0.45), P(d, -0.46, 0.1));
            QColor gris = c;
            gris.setAlpha(70);
            p.fillPath(sombra, gris);
            break;
        }
        case Vello::Perilla:
            // Sits at 0.45 H below the centre, just above the lowest point of the face at about
            // 0.48.
            Relleno(p, Elipse(QPointF(d.fx, d.cy + 0.45 * d.H), d.W * 0.08, d.H * 0.05), c,
                    d.W * 0.01, kContorno);
            break;
        default:
            break;
    }
}

// Draws the spectacles round the eye rectangles of the geometry, which is fetched again because
// Medidas does not carry them. The glasses belong to the head layer, while the eyes are painted
// later, on top.
void Gafas_(QPainter& p, const Medidas& d)
{
    if (d.a.gafas == Gafas::Ninguna) return;
    const GeometriaPersonaje g = GeometriaDePersonaje(d.n);
    const QColor montura = d.a.gafas == Gafas::Finas ? QColor(150, 120, 60) : QColor(20, 20, 25);
    const double grosor = d.W * (d.a.gafas == Gafas::Gruesas ? 0.045 : 0.022);
    p.setPen(QPen(montura, grosor));
    p.setBrush(QColor(200, 230, 255, 40));
    QRectF ojos[2] = {Rect(g.cara[ParteOjoIzquierdo]), Rect(g.cara[ParteOjoDerecho])};
    for (QRectF& r : ojos) {
        // Widens each eye rectangle so that the frame runs round the eye instead of beneath it,
        // with a little more room below than above.
        r.adjust(-d.W * 0.02, -d.H * 0.02, d.W * 0.02, d.H * 0.03);
        if (d.a.gafas == Gafas::Redondas)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, d.W * 0.04, d.W * 0.04);
    }
    // The bridge joins the inner edges, a fifth of the lens height above its middle.
    p.drawLine(QPointF(ojos[0].right(), ojos[0].center().y() - ojos[0].height() * 0.2),
               QPointF(ojos[1].left(), ojos[1].center().y() - ojos[1].height() * 0.2));
    // The arms end at fixed points on the edge of the head, near the ears, while the lenses follow
    // the eyes. The two arms can therefore differ in length on a turned face.
    p.drawLine(QPointF(ojos[0].left(), ojos[0].center().y()), P(d, -0.49, -0.04));
    p.drawLine(QPointF(ojos[1].right(), ojos[1].center().y()), P(d, 0.49, -0.04));
}

// Builds the head from back to front: rear hair, ears, face, cheeks and nose, then fringe, facial
// hair and glasses. Moving the face later would bury the features; moving the rear hair later
// would cover the face.
void Cabeza(QPainter& p, const Medidas& d)
{
    PeloDetras(p, d);
    // The ears slide against the turn. Looking right, m is 1 and the shift is -0.05, so the right
    // ear sits at 0.45, mostly behind the face, and the left one at -0.55, more exposed.
    const double corrido = -d.m * 0.05;
    for (double s : {-1.0, 1.0})
        Relleno(p, Elipse(P(d, s * 0.5 + corrido, 0.02), d.W * 0.09, d.H * 0.12),
                Oscuro(d.piel, 108), d.W * 0.015, kContorno);
    // The highlight stays at the upper left whichever way the head is turned, so the light falls
    // the same way on the whole cast.
    QRadialGradient luz(P(d, -0.12, -0.2), d.W * 0.75);
    luz.setColorAt(0, Claro(d.piel, 108));
    luz.setColorAt(0.7, d.piel);
    luz.setColorAt(1, Oscuro(d.piel, 118));
    p.setBrush(luz);
    p.setPen(QPen(kContorno, d.W * 0.018));
    QPainterPath cara;
    cara.moveTo(P(d, 0, -0.5));
    cara.cubicTo(P(d, 0.56, -0.5), P(d, 0.54, 0.2), P(d, 0.4, 0.36));
    cara.cubicTo(P(d, 0.25, 0.52), P(d, -0.25, 0.52), P(d, -0.4, 0.36));
    cara.cubicTo(P(d, -0.54, 0.2), P(d, -0.56, -0.5), P(d, 0, -0.5));
    p.drawPath(cara);
    // cheeks and nose
    QColor rubor(230, 110, 100, 55);
    p.setPen(Qt::NoPen);
    p.setBrush(rubor);
    for (double s : {-1.0, 1.0})
        p.drawEllipse(QPointF(d.fx + s * 0.28 * d.W, d.cy + 0.18 * d.H), d.W * 0.1, d.H * 0.06);
    const double n = d.a.nariz;
    QPainterPath nariz;
    const QPointF raiz(d.fx, d.cy + 0.0 * d.H);
    // The tip leans towards the side the face looks at. A larger nose gets wider, but its length
    // stops growing at 1.15 to stay clear of the moustache at 0.19 H. For size 1.3 the tip is at
    // 0.1495 and the lowest point near 0.187; without the limit it would reach about 0.207.
    const QPointF punta(d.fx + d.m * 0.05 * d.W * n, d.cy + 0.13 * d.H * std::min(n, 1.15));
    // The path is left open between the two sides of the bridge. Qt closes it for the fill but not
    // for the pen, so no line crosses the top of the nose.
    nariz.moveTo(raiz + QPointF(-0.03 * d.W, 0));
    nariz.quadTo(punta + QPointF(-0.08 * d.W * n, -0.02 * d.H),
                 punta + QPointF(-0.07 * d.W * n, 0.01 * d.H));
    nariz.quadTo(punta + QPointF(0, 0.05 * d.H * n), punta + QPointF(0.07 * d.W * n, 0.01 * d.H));
    nariz.quadTo(punta + QPointF(0.08 * d.W * n, -0.02 * d.H), raiz + QPointF(0.03 * d.W, 0));
    p.setBrush(Oscuro(d.piel, 106));
    p.setPen(QPen(Oscuro(d.piel, 160), d.W * 0.014));
    p.drawPath(nariz);
    if (d.n == 7) {  // grease on the cheek
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40, 90));
        p.drawEllipse(QPointF(d.fx - 0.3 * d.W, d.cy + 0.25 * d.H), d.W * 0.07, d.H * 0.03);
    }
    PeloDelante(p, d);
    Vello(p, d);
    Gafas_(p, d);
}

// ---------------------------------------------------------------- top piece

void Cima(QPainter& p, const Medidas& d)
{
    const auto& a = d.a;
    // What sits on top of the head, drawn as a layer of its own over the finished head. For 4, 11
    // and 12 it is a bald crown or hair instead of a hat, added to what PeloDetras and PeloDelante
    // have already painted.
    switch (d.n) {
        case 1: {  // txapela
            Relleno(p, Elipse(P(d, 0.06, -0.43), d.W * 0.64, d.H * 0.17), QColor(28, 28, 32),
                    d.W * 0.02, QColor(5, 5, 5));
            Relleno(p, Elipse(P(d, 0.08, -0.5), d.W * 0.5, d.H * 0.12), QColor(40, 40, 46), 0);
            p.setPen(QPen(QColor(10, 10, 10), d.W * 0.04, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(P(d, 0.1, -0.6), P(d, 0.14, -0.68));
            break;
        }
        case 2: {  // cowboy hat
            QPainterPath copa;
            copa.moveTo(P(d, -0.42, -0.33));
            copa.cubicTo(P(d, -0.45, -0.8), P(d, -0.3, -0.98), P(d, -0.1, -0.9));
            copa.quadTo(P(d, 0, -0.82), P(d, 0.1, -0.9));
            copa.cubicTo(P(d, 0.3, -0.98), P(d, 0.45, -0.8), P(d, 0.42, -0.33));
            copa.closeSubpath();
            Relleno(p, copa, QColor(140, 90, 45), d.W * 0.02, kContorno);
            p.fillRect(QRectF(P(d, -0.43, -0.48), P(d, 0.43, -0.38)), QColor(70, 40, 20));
            // The brim comes last because it has to hide the flat base of the crown at -0.33 and
            // the lower edge of the hatband. At the centre it covers from about -0.40 to -0.33,
            // and its tips curl up to -0.55.
            QPainterPath ala;
            ala.moveTo(P(d, -0.88, -0.55));
            ala.cubicTo(P(d, -0.7, -0.25), P(d, 0.7, -0.25), P(d, 0.88, -0.55));
            ala.cubicTo(P(d, 0.75, -0.35), P(d, -0.75, -0.35), P(d, -0.88, -0.55));
            Relleno(p, ala, QColor(160, 105, 55), d.W * 0.02, kContorno);
            break;
        }
        case 3:
        case 7: {  // caps
            // Both caps share one shape and differ in colour and badge, a star on a white patch or
            // a plain white disc.
            const QColor gorra = d.n == 3 ? QColor(200, 30, 40) : QColor(200, 40, 40);
            QPainterPath copa;
            copa.moveTo(P(d, -0.52, -0.3));
            copa.cubicTo(P(d, -0.55, -0.9), P(d, 0.55, -0.9), P(d, 0.52, -0.3));
            copa.closeSubpath();
            Relleno(p, copa, gorra, d.W * 0.02, kContorno);
            if (d.n == 3) {
                Relleno(p, Redondeado(QRectF(P(d, -0.25, -0.68), P(d, 0.25, -0.38)), d.W * 0.05),
                        Qt::white);
                Texto(p, QRectF(P(d, -0.25, -0.7), P(d, 0.25, -0.36)), QString::fromUtf8("\u2605"),
                      d.H * 0.25, QColor(30, 55, 120));
            } else {
                Relleno(p, Elipse(P(d, 0, -0.52), d.W * 0.12, d.H * 0.08), Qt::white);
            }
            // The visor shifts by 0.22 towards the side the face looks at, and is centred when it
            // looks ahead. Being drawn last, it covers the straight lower edge of the cap.
            Relleno(p, Elipse(P(d, d.m * 0.22, -0.3), d.W * 0.5, d.H * 0.08), Oscuro(gorra, 120),
                    d.W * 0.02, kContorno);
            break;
        }
        case 4: {  // bald crown with a few combed hairs
            QPainterPath craneo;
            craneo.moveTo(P(d, -0.44, -0.3));
            craneo.cubicTo(P(d, -0.5, -0.62), P(d, 0.5, -0.62), P(d, 0.44, -0.3));
            craneo.closeSubpath();
            // The skin is filled without an outline to cover the top line of the head beneath, so
            // the arc that follows has to draw the contour again. It runs from 15 to 165 degrees,
            // over the top.
            p.fillPath(craneo, d.piel);
            p.setPen(QPen(kContorno, d.W * 0.018));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(P(d, -0.5, -0.5), P(d, 0.5, 0.1)), 15 * 16, 150 * 16);
            p.setPen(QPen(QColor(255, 255, 255, 120), d.W * 0.05, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(P(d, -0.2, -0.4), P(d, -0.05, -0.44));
            p.setPen(QPen(a.colorPelo, d.W * 0.015));
            for (int i = 0; i < 3; ++i) {
                QPainterPath pelo(P(d, -0.35, -0.28 - i * 0.05));
                pelo.quadTo(P(d, 0, -0.45 - i * 0.04), P(d, 0.4, -0.3 - i * 0.04));
                p.drawPath(pelo);
            }
            break;
        }
        case 5: {  // doctor's head mirror
            p.setPen(QPen(QColor(90, 90, 100), d.W * 0.06));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(P(d, -0.52, -0.62), P(d, 0.52, 0.0)), 15 * 16, 150 * 16);
            // The centre of the shine is a little off the centre of the disc, which makes the
            // mirror look curved. Both radii use W to keep it round.
            QRadialGradient espejo(P(d, -0.05, -0.55), d.W * 0.22);
            espejo.setColorAt(0, QColor(255, 255, 255));
            espejo.setColorAt(1, QColor(150, 160, 175));
            p.setBrush(espejo);
            p.setPen(QPen(QColor(60, 60, 70), d.W * 0.025));
            p.drawEllipse(P(d, 0.0, -0.6), d.W * 0.2, d.W * 0.2);
            p.setBrush(QColor(40, 40, 45));
            p.drawEllipse(P(d, 0.0, -0.6), d.W * 0.04, d.W * 0.04);
            break;
        }
        case 6: {  // the priest's round hat
            Relleno(p, Elipse(P(d, 0, -0.4), d.W * 0.86, d.H * 0.15), QColor(25, 25, 30),
                    d.W * 0.02, QColor(0, 0, 0));
            // The crown goes over the brim, and the grey arc, the lower half of its ellipse, marks
            // the band where the two meet.
            Relleno(p, Elipse(P(d, 0, -0.55), d.W * 0.36, d.H * 0.26), QColor(35, 35, 40),
                    d.W * 0.02, QColor(0, 0, 0));
            p.setPen(QPen(QColor(90, 90, 100), d.W * 0.03));
            p.drawArc(QRectF(P(d, -0.36, -0.6), P(d, 0.36, -0.38)), 180 * 16, 180 * 16);
            break;
        }
        case 8: {  // chef's toque
            Relleno(p, Redondeado(QRectF(P(d, -0.38, -0.75), P(d, 0.38, -0.3)), d.W * 0.05),
                    QColor(250, 250, 250), d.W * 0.02, QColor(120, 120, 130));
            // The three puffs overlap the straight band and hide its top edge. The pleats are
            // drawn after them so that they stay visible.
            for (double x : {-0.35, 0.0, 0.35})
                Relleno(p, Elipse(P(d, x, -0.82), d.W * 0.28, d.H * 0.2), QColor(252, 252, 252),
                        d.W * 0.02, QColor(120, 120, 130));
            p.setPen(QPen(QColor(200, 200, 210), d.W * 0.02));
            for (double x : {-0.2, 0.0, 0.2})
                p.drawLine(P(d, x, -0.7), P(d, x, -0.35));
            break;
        }
        case 9: {  // hard hat
            Relleno(p, Elipse(P(d, 0, -0.32), d.W * 0.66, d.H * 0.08), QColor(240, 190, 20),
                    d.W * 0.02, kContorno);
            QPainterPath casco;
            casco.moveTo(P(d, -0.52, -0.33));
            casco.cubicTo(P(d, -0.55, -0.95), P(d, 0.55, -0.95), P(d, 0.52, -0.33));
            casco.closeSubpath();
            // The shell covers the upper half of the brim ellipse, leaving the front edge visible.
            // The ridge then goes on top.
            Relleno(p, casco, QColor(250, 205, 30), d.W * 0.02, kContorno);
            p.setPen(QPen(QColor(200, 150, 10), d.W * 0.06));
            p.drawLine(P(d, 0, -0.78), P(d, 0, -0.36));
            break;
        }
        case 10: {  // party cone
            QPainterPath cono = Poligono({P(d, -0.3, -0.42), P(d, 0.12, -1.0), P(d, 0.34, -0.4)});
            Relleno(p, cono, QColor(250, 90, 160), d.W * 0.02, kContorno);
            p.save();
            // The clip keeps the slanted stripes inside the cone. It is lifted before the pompom,
            // which is centred on the tip and would lose the part that sticks out.
            p.setClipPath(cono);
            p.setPen(QPen(QColor(255, 230, 60), d.W * 0.07));
            // Four stripes, at -0.95, -0.81, -0.67 and -0.53. Each rises by 0.2 from left to
            // right.
            for (double y = -0.95; y < -0.4; y += 0.14)
                p.drawLine(P(d, -0.5, y + 0.1), P(d, 0.5, y - 0.1));
            p.restore();
            Relleno(p, Elipse(P(d, 0.12, -1.0), d.W * 0.08, d.W * 0.08), QColor(120, 220, 255),
                    d.W * 0.015, kContorno);
            break;
        }
        case 11: {  // messy hair
            // Nine spikes, 0.11 apart with bases 0.18 wide, so they overlap without gaps. The lean
            // alternates with i and the height cycles through three values, which looks untidy yet
            // never varies. Spike 4 stands at x -0.01, leans left to -0.07 and reaches -0.74.
            for (int i = 0; i < 9; ++i) {
                const double x = -0.45 + i * 0.11;
                Relleno(p,
                        Poligono({P(d, x - 0.09, -0.36),
                                  P(d, x + 0.06 * (i % 2 ? 1 : -1), -0.68 - 0.06 * (i % 3)),
                                  P(d, x + 0.09, -0.36)}),
                        a.colorPelo, d.W * 0.01, kContorno);
            }
            break;
        }
        case 12: {  // slicked-back hair
            QPainterPath pelo;
            pelo.moveTo(P(d, -0.5, -0.2));
            pelo.cubicTo(P(d, -0.56, -0.66), P(d, 0.56, -0.66), P(d, 0.5, -0.2));
            pelo.cubicTo(P(d, 0.3, -0.36), P(d, -0.3, -0.36), P(d, -0.5, -0.2));
            Relleno(p, pelo, a.colorPelo, d.W * 0.015, kContorno);
            p.setPen(QPen(QColor(120, 120, 140), d.W * 0.012));
            // The comb lines start 0.2 apart at the hairline but end 0.15 apart, so they draw
            // together towards the back.
            for (int i = 0; i < 4; ++i) {
                QPainterPath linea(P(d, -0.35 + i * 0.2, -0.34));
                linea.quadTo(P(d, -0.3 + i * 0.2, -0.5), P(d, -0.15 + i * 0.15, -0.58));
                p.drawPath(linea);
            }
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- arms

void Objeto(QPainter& p, const Medidas& d, QPointF mano)
{
    // Offsets from the hand are measured in head widths on both axes, so objects keep their
    // proportions whatever the height of the head. They are not mirrored with the side of the
    // table. Characters without a case here hold nothing.
    const double s = d.W;
    switch (d.n) {
        case 4: {  // the red pen
            p.setPen(QPen(QColor(200, 20, 20), s * 0.05, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(mano + QPointF(-s * 0.2, s * 0.1), mano + QPointF(s * 0.25, -s * 0.2));
            break;
        }
        case 7: {  // a spanner
            // The shaft is a line widened into a shape so that it can carry an outline; the disc
            // at its end forms the head.
            QPainterPath llave(mano + QPointF(-s * 0.3, s * 0.1));
            llave.lineTo(mano + QPointF(s * 0.35, -s * 0.15));
            Relleno(p, Trazo(llave, s * 0.08), QColor(170, 175, 185), s * 0.012, kContorno);
            Relleno(p, Elipse(mano + QPointF(s * 0.38, -s * 0.17), s * 0.1, s * 0.1),
                    QColor(170, 175, 185), s * 0.012, kContorno);
            break;
        }
        case 10: {  // a long drink with ice
            Relleno(p,
                    Redondeado(QRectF(mano + QPointF(-s * 0.12, -s * 0.45),
                                      mano + QPointF(s * 0.12, s * 0.05)),
                               s * 0.03),
                    QColor(190, 120, 60, 200), s * 0.015, kContorno);
            p.setPen(QPen(QColor(240, 60, 120), s * 0.025));
            // The straw starts inside the glass and comes out above the rim, which is at -0.45, so
            // it must follow the glass.
            p.drawLine(mano + QPointF(0, -s * 0.3), mano + QPointF(s * 0.1, -s * 0.6));
            break;
        }
        case 11: {  // a mobile phone
            Relleno(p,
                    Redondeado(QRectF(mano + QPointF(-s * 0.1, -s * 0.3),
                                      mano + QPointF(s * 0.1, s * 0.05)),
                               s * 0.03),
                    QColor(30, 30, 35), s * 0.012, kContorno);
            p.fillRect(QRectF(mano + QPointF(-s * 0.075, -s * 0.26), mano + QPointF(s * 0.075, 0)),
                       QColor(90, 170, 240));
            break;
        }
        case 12: {  // a cigar
            p.setPen(QPen(QColor(110, 65, 30), s * 0.06, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(mano + QPointF(-s * 0.05, -s * 0.05), mano + QPointF(s * 0.3, -s * 0.15));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 120, 40));
            p.drawEllipse(mano + QPointF(s * 0.31, -s * 0.15), s * 0.03, s * 0.03);
            break;
        }
        default:
            break;
    }
}

// Draws both arms, the hands and whatever the character holds. The object comes last so that it
// lies over the hand.
void Brazos(QPainter& p, const Medidas& d)
{
    const QColor manga = d.n == 9 ? d.a.ropa : d.a.ropa;
    const double grosor = d.W * 0.34;
    auto mano = [&](QPointF c) {
        Relleno(p, Elipse(c, d.W * 0.15, d.W * 0.12), d.piel, d.W * 0.018, kContorno);
    };
    // From the front the two arms mirror each other and bend inwards. The object is placed by hand
    // at x 0.55, close to the centre of the hand on the right of the picture, at 0.56.
    if (d.asiento == 2) {
        for (double s : {-1.0, 1.0}) {
            const QPointF hombro = P(d, s * 1.02, 0.98), codo = P(d, s * 1.38, 1.75),
                          muneca = P(d, s * 0.68, 1.95);
            Extremidad(p, {hombro, codo, muneca}, grosor, manga);
            mano(muneca + QPointF(-s * d.W * 0.12, d.W * 0.02));
        }
        Objeto(p, d, P(d, 0.55, 1.97));
        return;
    }
    // From the side t must be -1 or 1. It multiplies the x of each joint, so a 0 would fold both
    // arms onto the centre line.
    const double t = d.t;
    const QPointF lejosHombro = P(d, -t * 0.82, 0.98), lejosCodo = P(d, -t * 0.88, 2.12),
                  lejosMano = P(d, t * 1.6, 2.12);
    // The far arm crosses in front of the trunk, from the shoulder away from the table to a hand
    // at 1.6 on the table side. It goes first and a shade darker, so that the near arm lies over
    // it and reads as closer.
    Extremidad(p, {lejosHombro, lejosCodo, lejosMano}, grosor, Oscuro(manga, 110));
    mano(lejosMano + QPointF(t * d.W * 0.14, 0));
    const QPointF cercaHombro = P(d, t * 0.95, 0.98), cercaCodo = P(d, t * 1.25, 1.95),
                  cercaMano = P(d, t * 2.15, 1.85);
    Extremidad(p, {cercaHombro, cercaCodo, cercaMano}, grosor, manga);
    mano(cercaMano + QPointF(t * d.W * 0.14, 0));
    Objeto(p, d, cercaMano + QPointF(t * d.W * 0.14, 0));
}

// ---------------------------------------------------------------- body

void Cuerpo(QPainter& p, const Medidas& d)
{
    const QColor pantalon = d.a.pantalon;
    // From the front one block for the lap is enough, and no legs are drawn.
    if (d.asiento == 2) {
        Relleno(p, Redondeado(QRectF(P(d, -1.0, 1.4), P(d, 1.0, 2.3)), d.W * 0.2), pantalon,
                d.W * 0.02, kContorno);
        return;
    }
    const double t = d.t;
    Relleno(p, Elipse(P(d, 0, 2.55), d.W * 0.95, d.H * 0.4), pantalon, d.W * 0.02, kContorno);
    // The last point converts the bottom of the canvas to head units, so the leg runs down to the
    // edge whatever the character's height. The second leg is drawn darker over the first to keep
    // the two apart.
    Extremidad(p, {P(d, 0, 2.85), P(d, t * 1.6, 2.95), P(d, t * 1.55, (kAltoLienzo - d.cy) / d.H)},
               d.W * 0.6, pantalon);
    Extremidad(
        p, {P(d, -t * 0.2, 2.95), P(d, t * 1.3, 3.1), P(d, t * 1.2, (kAltoLienzo - d.cy) / d.H)},
        d.W * 0.58, Oscuro(pantalon, 112));
}

}  // namespace

// Paints one layer in the coordinates of the full drawing; the caller must already have set the
// scale and origin. A capa outside the three named cases draws the body, so a wrong number gives a
// picture instead of an error.
void DibujaCapaPersonaje(QPainter& p, int personaje, int capa)
{
    const Medidas d = MedidasDe(personaje);
    switch (capa) {
        case CapaCima:
            Cima(p, d);
            break;
        case CapaCabezaTronco:
            // The head goes after the trunk so that the chin covers the top of the neck.
            Tronco(p, d);
            Cabeza(p, d);
            break;
        case CapaBrazos:
            Brazos(p, d);
            break;
        default:
            Cuerpo(p, d);
            break;
    }
}

namespace {

// Renders one layer into an image the size of that layer's own area. EnTwips maps the area onto
// the image, so the routine can draw in full coordinates; whatever falls outside the area is cut
// off.
QImage Capa(int personaje, int capa)
{
    const Rectangulo zona = GeometriaDePersonaje(personaje).capas[capa];
    QImage imagen = Lienzo(PixelesPieza(zona.ancho), PixelesPieza(zona.alto));
    QPainter p(&imagen);
    Suave(p);
    EnTwips(p, zona);
    DibujaCapaPersonaje(p, personaje, capa);
    return imagen;
}

// Head and shoulders with the neutral face, for the menus and the options.
QImage Retrato(int personaje)
{
    const GeometriaPersonaje g = GeometriaDePersonaje(personaje);
    const double W = g.cabeza.ancho, H = g.cabeza.alto;
    const double cx = g.cabeza.izquierda + W / 2;
    // The area is centred on the head, 2.6 widths across, and starts 0.62 H above it to leave room
    // for the tallest hats. Its height is 1.2 times its width, the same ratio as the 200 by 240
    // image, so both scales agree: with W 500, 200 / 1300 and 240 / 1560 are equal. Changing the
    // image size means changing the 1.2 too.
    const Rectangulo zona{static_cast<int>(cx - 1.3 * W),
                          static_cast<int>(g.cabeza.arriba - 0.62 * H), static_cast<int>(2.6 * W),
                          static_cast<int>(2.6 * W * 1.2)};
    QImage imagen = Lienzo(200, 240, Qt::white);
    QPainter p(&imagen);
    Suave(p);
    QLinearGradient fondo(0, 0, 0, 240);
    fondo.setColorAt(0, QColor(120, 160, 210));
    fondo.setColorAt(1, QColor(30, 50, 100));
    // The background is painted in pixels and so has to come before the scale is set.
    p.fillRect(imagen.rect(), fondo);
    // Qt applies the last transformation first: points are moved so that the corner of the area
    // becomes the origin, and then scaled. In the other order the shift would be taken in pixels.
    p.scale(200.0 / zona.ancho, 240.0 / zona.alto);
    p.translate(-zona.izquierda, -zona.arriba);
    // Arms and body are left out. The head layer has no eyes, eyebrows or mouth, so these are
    // added afterwards in their resting shapes, over any hat brim that comes down that far.
    DibujaCapaPersonaje(p, personaje, CapaCabezaTronco);
    DibujaCapaPersonaje(p, personaje, CapaCima);
    const JuegosCara juegos = JuegosCaraDePersonaje(personaje);
    DibujaBoca(p, Rect(g.cara[ParteBoca]), juegos.JuegoBocas, BocaReposo);
    DibujaOjo(p, Rect(g.cara[ParteOjoIzquierdo]), juegos.JuegoOjos, OjoAbierto, false);
    DibujaOjo(p, Rect(g.cara[ParteOjoDerecho]), juegos.JuegoOjos, OjoAbierto, true);
    DibujaCeja(p, Rect(g.cara[ParteCejaIzquierda]), juegos.JuegoCejas, CejaNormal, false);
    DibujaCeja(p, Rect(g.cara[ParteCejaDerecha]), juegos.JuegoCejas, CejaNormal, true);
    return imagen;
}

}  // namespace

// Queues kNumeroCapas layers and one portrait per character. Nothing is painted here; the work
// happens when a job's function is called.
void AnadePersonajes(ListaTrabajos& lista)
{
    // Joins the fingerprints of the sources the pictures depend on, so a change in any of them
    // gives a different string. Layers and portraits share it, which means a change in the faces
    // also alters the string of layers that contain no face. The first operand is made a
    // std::string so that + joins text.
    const std::string v = std::string(kHuellaPersonajes) + kHuellaCaras + kHuellaPintura +
                          kHuellaGeometriaPersonajes + kHuellaReparto;
    for (int n = 1; n <= kNumeroPersonajes; ++n) {
        // The numbers are captured by value because the lambda outlives the loop. c serves both as
        // the layer passed to DibujaCapaPersonaje and as the index into capas, so the two must
        // keep the same order.
        for (int c = 0; c < kNumeroCapas; ++c)
            lista.push_back({ImagenCapaPersonaje(n, c), v, [n, c] { return Capa(n, c); }});
        lista.push_back({ImagenRetrato(n), v, [n] { return Retrato(n); }});
    }
}
