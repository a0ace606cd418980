/*
 * Paints the pieces of scenery that make up a room or an outdoor setting, one function per piece,
 * straight onto the caller's painter. Pieces are placed by a rectangle or a point, or span the
 * scene through kAncho and kSuelo, with y growing downwards. Within a piece the parts go from back
 * to front, so the order of the statements decides what hides what, and the caller's order does
 * the same between pieces. Pen and brush may come back changed, so a caller should set its own
 * before drawing more. Irregular details draw their numbers from a Semilla built from a position
 * or a constant.
 */
#include "tools/recursos/imagenes/Decorados.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "tools/recursos/imagenes/Pintura.h"

QPainterPath Forma(const QPolygonF& poligono)
{
    QPainterPath camino;
    camino.addPolygon(poligono);
    // Without closing, the outline would lack the edge from the last point back to the first.
    camino.closeSubpath();
    return camino;
}

void Ventana(QPainter& p, QRectF r, QColor cortina, bool noche)
{
    QLinearGradient cielo(r.topLeft(), r.bottomLeft());
    cielo.setColorAt(0, noche ? QColor(20, 30, 70) : QColor(120, 180, 240));
    cielo.setColorAt(1, noche ? QColor(60, 60, 110) : QColor(210, 235, 255));
    p.fillRect(r, cielo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 70));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.bottom()), r.width() * 0.35,
                  r.height() * 0.25);
    // The frame's pen is centred on the rectangle, so 35 units lie outside r and 35 cover the
    // view.
    p.setPen(QPen(QColor(245, 245, 240), 70));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    // A fully transparent colour means a bare window: neither the curtains nor their rod is drawn.
    if (cortina.alpha() == 0) return;
    for (double lado : {-1.0, 1.0}) {
        // Both curtains are 300 wide and hang 180 outside the window and 120 over it, the left one
        // from left - 180 and the right one from right - 120.
        const double x = lado < 0 ? r.left() - 180 : r.right() - 120;
        QRectF tela(x, r.top() - 150, 300, r.height() + 300);
        Relleno(p, Redondeado(tela, 80), cortina, 15, Oscuro(cortina, 160));
        p.setPen(QPen(Oscuro(cortina, 125), 20));
        for (double k = 60; k < 300; k += 80)
            p.drawLine(QPointF(x + k, tela.top() + 50), QPointF(x + k, tela.bottom() - 50));
    }
    // The rod comes last to cover the curtain tops: it spans 190 to 120 above the window, and the
    // cloth starts at 150 above.
    p.fillRect(QRectF(r.left() - 260, r.top() - 190, r.width() + 520, 70), QColor(110, 80, 50));
}

void Cuadro(QPainter& p, QRectF r, int tema, QColor marco)
{
    // The frame is a solid panel 70 larger on all sides, and the picture is then painted over its
    // middle. Callers must leave that room around r.
    Relleno(p, Redondeado(r.adjusted(-70, -70, 70, 70), 10), marco, 12, kLinea);
    p.save();
    // Some themes draw beyond the canvas, such as the landscape's hills, centred on the bottom
    // edge and wider than their side of it. The clip keeps them off the frame.
    p.setClipRect(r);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    switch (tema) {
        case 0:  // landscape
            g.setColorAt(0, QColor(150, 200, 240));
            g.setColorAt(1, QColor(240, 230, 200));
            p.fillRect(r, g);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 130, 70));
            p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.bottom()), r.width() * 0.5,
                          r.height() * 0.4);
            p.setBrush(QColor(60, 110, 60));
            p.drawEllipse(QPointF(r.right() - r.width() * 0.2, r.bottom()), r.width() * 0.45,
                          r.height() * 0.5);
            break;
        case 1:  // modern: coloured blocks
            p.fillRect(r, QColor(245, 240, 230));
            p.fillRect(QRectF(r.left(), r.top(), r.width() * 0.6, r.height() * 0.5),
                       QColor(220, 50, 40));
            p.fillRect(QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.5,
                              r.width() * 0.4, r.height() * 0.5),
                       QColor(30, 80, 170));
            p.fillRect(
                QRectF(r.left(), r.top() + r.height() * 0.75, r.width() * 0.3, r.height() * 0.25),
                QColor(250, 210, 40));
            p.setPen(QPen(Qt::black, 40));
            p.drawLine(QPointF(r.left() + r.width() * 0.6, r.top()),
                       QPointF(r.left() + r.width() * 0.6, r.bottom()));
            p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.5),
                       QPointF(r.right(), r.top() + r.height() * 0.5));
            break;
        case 2:  // a car poster
            p.fillRect(r, QColor(30, 30, 40));
            // The body goes first and the cabin overlaps its top by a twentieth of the height. The
            // wheels sit on the body's lower edge, and both their radii come from the width so
            // that they stay round in any frame.
            Relleno(p,
                    Redondeado(QRectF(r.left() + r.width() * 0.1, r.center().y() - r.height() * 0.1,
                                      r.width() * 0.8, r.height() * 0.25),
                               80),
                    QColor(210, 30, 30));
            Relleno(
                p,
                Redondeado(QRectF(r.left() + r.width() * 0.3, r.center().y() - r.height() * 0.25,
                                  r.width() * 0.4, r.height() * 0.2),
                           80),
                QColor(190, 25, 25));
            p.setBrush(QColor(20, 20, 20));
            for (double u : {0.28, 0.72})
                p.drawEllipse(QPointF(r.left() + r.width() * u, r.center().y() + r.height() * 0.15),
                              r.width() * 0.09, r.width() * 0.09);
            break;
        // Any number other than 0, 1 or 2 ends here, so an unknown theme still gives a full
        // picture.
        default:  // a chart of the human body, for the waiting room
            p.fillRect(r, QColor(250, 250, 245));
            p.setPen(QPen(QColor(200, 80, 80), 30));
            p.setBrush(QColor(250, 200, 180));
            p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.18), r.width() * 0.13,
                          r.width() * 0.13);
            p.drawRoundedRect(QRectF(r.center().x() - r.width() * 0.18, r.top() + r.height() * 0.3,
                                     r.width() * 0.36, r.height() * 0.4),
                              60, 60);
            p.drawLine(QPointF(r.center().x() - r.width() * 0.1, r.top() + r.height() * 0.7),
                       QPointF(r.center().x() - r.width() * 0.12, r.bottom() - 60));
            p.drawLine(QPointF(r.center().x() + r.width() * 0.1, r.top() + r.height() * 0.7),
                       QPointF(r.center().x() + r.width() * 0.12, r.bottom() - 60));
            break;
    }
    p.restore();
}

void Estanteria(QPainter& p, QRectF r)
{
    Relleno(p, Redondeado(r, 20), QColor(120, 80, 45), 15, kLinea);
    // The seed is the left edge alone, so two bookcases at the same x start from the same seed
    // whatever their height. The edge must not be negative, since C++ leaves the conversion of
    // such a double to an unsigned type undefined.
    Semilla s(static_cast<std::uint32_t>(r.left()));
    const int baldas = 4;
    // The 100 taken off is a border of 50 above and below. With r 2500 high a shelf takes 600: an
    // opening of 560 and a board of 40, and books of 360 to 510 fit under the next board.
    const double alto = (r.height() - 100) / baldas;
    for (int b = 0; b < baldas; ++b) {
        const double y = r.top() + 50 + b * alto;
        p.fillRect(QRectF(r.left() + 40, y, r.width() - 80, alto - 40), QColor(70, 45, 25));
        // The step is the random width of the book plus 8, added at the end of the body. No book
        // starts within 120 of the right edge, so one up to 110 wide still ends inside the case.
        for (double x = r.left() + 60; x < r.right() - 120;) {
            const double ancho = s.Entre(50, 110);
            const double h = alto * s.Entre(0.6, 0.85);
            static const std::array<QColor, 6> lomos = {
                QColor(170, 40, 40),  QColor(40, 90, 160),  QColor(40, 120, 60),
                QColor(200, 160, 50), QColor(100, 50, 120), QColor(220, 220, 210)};
            // Books are measured up from the board at y + alto - 40, so their feet line up and
            // only their tops vary.
            p.fillRect(QRectF(x, y + alto - 40 - h, ancho, h),
                       lomos[static_cast<std::size_t>(s.Entre(0, 6))]);
            // The colour above is chosen by cutting the fraction off a random number, so 4.7 picks
            // entry 4. The upper bound there has to match the size of lomos.
            x += ancho + 8;
        }
    }
}

void Lampara(QPainter& p, double x, double y, QColor pantalla)
{
    // y is the lower edge of the shade: the pole hangs down from it to 200 below the floor line,
    // and the shade rises 300 above it.
    p.setPen(QPen(QColor(60, 60, 60), 30));
    p.drawLine(QPointF(x, y), QPointF(x, kSuelo + 200));
    // The glow fades to nothing at 900, the radius of the circle that carries it, so no rim shows.
    // It lies over the pole and under the shade.
    QRadialGradient luz(QPointF(x, y), 900);
    luz.setColorAt(0, QColor(255, 240, 180, 110));
    luz.setColorAt(1, QColor(255, 240, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(luz);
    p.drawEllipse(QPointF(x, y), 900, 900);
    QPainterPath tulipa;
    tulipa.moveTo(x - 180, y - 300);
    tulipa.lineTo(x + 180, y - 300);
    tulipa.lineTo(x + 300, y);
    tulipa.lineTo(x - 300, y);
    tulipa.closeSubpath();
    Relleno(p, tulipa, pantalla, 12, kLinea);
}

void Sofa(QPainter& p, QRectF r, QColor color)
{
    // Back, seat and arms overlap in that order: the seat begins at 45% of the height, over a back
    // that reaches 60%, and the arms, 260 wide, hide the seat's ends, which start 100 in.
    Relleno(p, Redondeado(QRectF(r.left(), r.top(), r.width(), r.height() * 0.6), 120), color, 15,
            kLinea);
    Relleno(p,
            Redondeado(QRectF(r.left() + 100, r.top() + r.height() * 0.45, r.width() - 200,
                              r.height() * 0.4),
                       80),
            Claro(color, 112), 15, kLinea);
    for (double x : {r.left(), r.right() - 260})
        Relleno(p, Redondeado(QRectF(x, r.top() + r.height() * 0.3, 260, r.height() * 0.7), 100),
                Oscuro(color, 110), 15, kLinea);
}

void Planta(QPainter& p, double x, double base, double escala, bool maria)
{
    // base is the bottom of the pot and x its middle; escala stretches the whole plant about that
    // point.
    Relleno(
        p,
        Forma(QPolygonF() << QPointF(x - 220 * escala, base - 420 * escala)
                          << QPointF(x + 220 * escala, base - 420 * escala)
                          << QPointF(x + 160 * escala, base) << QPointF(x - 160 * escala, base)),
        QColor(190, 95, 50), 12, kLinea);
    // Plants at the same x share a seed. As in Estanteria, x must not be negative for this
    // conversion.
    Semilla s(static_cast<std::uint32_t>(x));
    for (int i = 0; i < 11; ++i) {
        // The angles fan from 1.1 to 1.9 half turns. Stem 5 gets 1.5, where the sine is -1, which
        // is straight up because y grows downwards.
        const double a = M_PI * (1.1 + 0.8 * i / 10.0);
        const QPointF tallo(x, base - 400 * escala);
        const QPointF punta = tallo + QPointF(std::cos(a) * 700 * escala,
                                              std::sin(a) * 800 * escala * s.Entre(0.7, 1.1));
        if (maria) {
            // seven narrow, toothed leaflets
            for (int k = -3; k <= 3; ++k) {
                p.save();
                p.translate(punta);
                // The extra 90 degrees point the leaf along its stem: for the upright stem 270 +
                // 90 is a full turn, so the middle leaflet stands upright. The others open by 22
                // degrees at a time, up to 66 on either side.
                p.rotate(k * 22 + a * 180 / M_PI + 90);
                // A leaflet's centre is as far from the tip of the stem as its own half length, so
                // its foot stays on the tip. The outer ones shrink to 1 - 3 x 0.15 = 0.55 of the
                // middle one.
                Relleno(p,
                        Elipse(QPointF(0, -170 * escala * (1 - std::abs(k) * 0.15)), 40 * escala,
                               170 * escala * (1 - std::abs(k) * 0.15)),
                        QColor(60, 140, 50), 6, QColor(20, 70, 20));
                p.restore();
            }
            p.setPen(QPen(QColor(50, 110, 40), 16 * escala));
            p.drawLine(tallo, punta);
        } else {
            QPainterPath hoja(tallo);
            // One curve goes out to the tip and the other comes back, bent to opposite sides of
            // the straight line between them; the gap between the two is the leaf's width.
            hoja.quadTo((tallo + punta) / 2 + QPointF(120 * escala, -80 * escala), punta);
            hoja.quadTo((tallo + punta) / 2 + QPointF(-120 * escala, 80 * escala), tallo);
            Relleno(p, hoja, i % 2 ? QColor(60, 150, 60) : QColor(40, 120, 50), 6,
                    QColor(20, 70, 20));
        }
    }
}

void Tele(QPainter& p, QRectF r, bool antigua)
{
    if (antigua) {
        // The old set has its screen in the left 68% or so of the case, leaving the strip on the
        // right for the two knobs.
        Relleno(p, Redondeado(r, 80), QColor(110, 80, 50), 15, kLinea);
        Relleno(p,
                Redondeado(QRectF(r.left() + 80, r.top() + 80, r.width() * 0.68, r.height() - 160),
                           140),
                QColor(60, 75, 70), 12, kLinea);
        for (double y : {0.3, 0.55})
            Relleno(p,
                    Elipse(QPointF(r.right() - r.width() * 0.13, r.top() + r.height() * y), 60, 60),
                    QColor(200, 190, 160), 8, kLinea);
        p.setPen(QPen(QColor(80, 80, 80), 20));
        // The aerials rise 500 above r, so the caller needs free space there. The flat set stays
        // within its rectangle apart from its outline.
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x() - 300, r.top() - 500));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x() + 300, r.top() - 500));
    } else {
        Relleno(p, Redondeado(r, 20), QColor(25, 25, 30), 15, kLinea);
        QLinearGradient brillo(r.topLeft(), r.bottomRight());
        brillo.setColorAt(0, QColor(60, 90, 140));
        brillo.setColorAt(1, QColor(20, 30, 60));
        p.fillRect(r.adjusted(50, 50, -50, -50), brillo);
    }
}

void Chimenea(QPainter& p, QRectF r)
{
    p.fillRect(r, QColor(150, 120, 100));
    p.setPen(QPen(QColor(110, 85, 70), 20));
    for (double y = r.top(); y < r.bottom(); y += 180)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // The opening takes the middle 60% of the width and reaches down to the foot of the chimney.
    // Glow, flames and logs are all measured from it.
    const QRectF hueco(r.left() + r.width() * 0.2, r.top() + r.height() * 0.35, r.width() * 0.6,
                       r.height() * 0.65);
    p.fillRect(hueco, QColor(30, 20, 15));
    p.save();
    p.setClipRect(hueco);
    QRadialGradient brillo(QPointF(hueco.center().x(), hueco.bottom()), hueco.width() * 0.6);
    brillo.setColorAt(0, QColor(255, 150, 50, 200));
    brillo.setColorAt(1, QColor(120, 20, 10, 0));
    p.fillRect(hueco, brillo);
    // The flames stand a little above the floor of the opening, at the height where the logs will
    // lie.
    const double base = hueco.bottom() - hueco.height() * 0.12;
    for (double k : {-0.22, 0.0, 0.22}) {
        const QPointF c(hueco.center().x() + k * hueco.width(), base);
        // The middle flame reaches 70% of the opening and its neighbours 50%. With the 12% below
        // base the tallest ends at 82%, short of the top.
        const double alto = hueco.height() * (k == 0.0 ? 0.7 : 0.5);
        QPainterPath llama(c + QPointF(-hueco.width() * 0.14, 0));
        llama.cubicTo(c + QPointF(-hueco.width() * 0.16, -alto * 0.5), c + QPointF(0, -alto * 0.6),
                      c + QPointF(hueco.width() * 0.02, -alto));
        llama.cubicTo(c + QPointF(hueco.width() * 0.1, -alto * 0.55),
                      c + QPointF(hueco.width() * 0.16, -alto * 0.4),
                      c + QPointF(hueco.width() * 0.14, 0));
        llama.closeSubpath();
        // The gradient runs from the tip to the foot of this flame, so it is built anew for each
        // one, red above and yellow below.
        QLinearGradient color(c + QPointF(0, -alto), c);
        color.setColorAt(0, QColor(255, 90, 20));
        color.setColorAt(1, QColor(255, 230, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(llama);
    }
    p.restore();
    // The logs come after the flames to hide their flat feet. They start at 35% and 15% of the
    // width left of the centre and are 50% wide, so they cross in the middle and are even on both
    // sides.
    for (double k : {-1.0, 1.0})
        Relleno(p,
                Redondeado(QRectF(hueco.center().x() - hueco.width() * 0.35 +
                                      (k + 1) * hueco.width() * 0.1,
                                  base - 20, hueco.width() * 0.5, hueco.height() * 0.12),
                           30),
                QColor(110, 65, 30), 10, kLinea);
    // The mantel juts out 100 to either side of r and covers the top 120 of the masonry.
    p.fillRect(QRectF(r.left() - 100, r.top(), r.width() + 200, 120), QColor(90, 60, 40));
}

void Reloj(QPainter& p, QPointF c, double r)
{
    // Rim, hands and pens are all fractions of r, so the clock can be drawn at any size. The hands
    // are fixed: the long one points to twelve and the short one just below three.
    Relleno(p, Elipse(c, r, r), QColor(250, 250, 245), r * 0.12, QColor(60, 50, 40));
    p.setPen(QPen(kLinea, r * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -r * 0.7));
    p.drawLine(c, c + QPointF(r * 0.5, r * 0.1));
}

void Armarios(QPainter& p, double izquierda, double derecha, QColor color, bool horno,
              bool cochinillo)
{
    // wall tiles, upper cupboards, worktop and lower doors
    p.setPen(QPen(QColor(255, 255, 255, 140), 12));
    for (double y = 1000; y < kSuelo - 900; y += 220)
        p.drawLine(QPointF(izquierda, y), QPointF(derecha, y));
    for (double x = izquierda; x < derecha; x += 220)
        p.drawLine(QPointF(x, 1000), QPointF(x, kSuelo - 900));
    // Units are 700 wide with doors of 660. From 0 to 2150 three are drawn, at 0, 700 and 1400;
    // the 50 left over is too narrow to start a fourth, which needs more than 100.
    for (double x = izquierda; x < derecha - 100; x += 700) {
        Relleno(p, Redondeado(QRectF(x + 20, 150, 660, 800), 20), color, 12, kLinea);
        Relleno(p, Redondeado(QRectF(x + 20, kSuelo - 880, 660, 880), 20), color, 12, kLinea);
        p.fillRect(QRectF(x + 300, 800, 60, 100), QColor(80, 80, 80));
        p.fillRect(QRectF(x + 300, kSuelo - 780, 60, 100), QColor(80, 80, 80));
    }
    // The worktop is painted after the doors and covers their top edge as well as the lower end of
    // the tiles.
    p.fillRect(QRectF(izquierda, kSuelo - 950, derecha - izquierda, 90), QColor(70, 70, 75));
    if (horno) {
        // The oven lies over the lower door of the second unit, which starts at izquierda + 700,
        // so the run must be long enough to have one.
        const QRectF h(izquierda + 720, kSuelo - 840, 640, 560);
        Relleno(p, Redondeado(h, 20), QColor(60, 60, 65), 12, kLinea);
        const QRectF cristal = h.adjusted(70, 110, -70, -60);
        QRadialGradient brasa(cristal.center(), cristal.width() * 0.7);
        brasa.setColorAt(0, QColor(255, 170, 60));
        brasa.setColorAt(1, QColor(120, 40, 10));
        p.fillRect(cristal, brasa);
        // The roast is looked at only inside the oven's branch: cochinillo without horno draws
        // nothing.
        if (cochinillo) {
            Relleno(p, Elipse(cristal.center() + QPointF(0, 60), 200, 90), QColor(200, 110, 60), 8,
                    kLinea);
            Relleno(p, Elipse(cristal.center() + QPointF(190, 40), 80, 60), QColor(200, 110, 60), 8,
                    kLinea);
            p.setBrush(QColor(60, 30, 20));
            p.drawEllipse(cristal.center() + QPointF(220, 30), 12, 12);
        }
    }
}

void Toldo(QPainter& p, QColor a, QColor b)
{
    // Stripes are 600 wide and go on until the right edge is covered, so the last may stick out.
    // The first takes colour b.
    for (int i = 0; i * 600 < kAncho; ++i) {
        QPainterPath franja;
        franja.moveTo(i * 600, 0);
        franja.lineTo(i * 600 + 600, 0);
        franja.lineTo(i * 600 + 600, 500);
        // The control point at 650 pulls the scalloped edge down to 575 in the middle of a stripe.
        franja.quadTo(i * 600 + 300, 650, i * 600, 500);
        franja.closeSubpath();
        p.fillPath(franja, i % 2 ? a : b);
    }
}

void Guirnalda(QPainter& p, double y)
{
    QPainterPath cable(QPointF(0, y));
    // Spans are 1600 long, so the cable may run past the right edge. The control point 350 lower
    // makes it sag by half of that, 175.
    for (double x = 0; x < kAncho; x += 1600)
        cable.quadTo(x + 800, y + 350, x + 1600, y);
    p.setPen(QPen(QColor(40, 40, 40), 15));
    // An open path would otherwise be filled as if closed, painting the area under the cable.
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    for (double t = 0; t <= 1; t += 0.02) {
        // The parameter is a share of the cable's length, which spaces the bulbs evenly along the
        // curve rather than across the picture. It must stay between 0 and 1.
        const QPointF c = cable.pointAtPercent(t);
        QRadialGradient brillo(c, 90);
        brillo.setColorAt(0, QColor(255, 240, 150));
        brillo.setColorAt(1, QColor(255, 200, 80, 0));
        p.setBrush(brillo);
        p.drawEllipse(c, 90, 90);
    }
}

void Palmera(QPainter& p, double x, double base, double escala)
{
    QPainterPath tronco(QPointF(x, base));
    tronco.quadTo(x + 200 * escala, base - 1200 * escala, x + 100 * escala, base - 2200 * escala);
    Relleno(p, Trazo(tronco, 140 * escala), QColor(150, 110, 70), 10, kLinea);
    // The crown repeats the end point of the trunk's curve; move both together or the leaves come
    // away from the trunk.
    const QPointF copa(x + 100 * escala, base - 2200 * escala);
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI * 2 * i / 8;
        QPainterPath hoja(copa);
        // Tips lie on a flattened ring that is shifted down by 250, which makes the crown droop:
        // the sideways leaf ends at (900, 250) from the centre and the upper one only 250 above
        // it.
        const QPointF punta =
            copa + QPointF(std::cos(a) * 900 * escala, std::sin(a) * 500 * escala + 250 * escala);
        // Both curves are lifted above the straight line, by 250 going out and 60 coming back, so
        // the leaf arches and has some breadth.
        hoja.quadTo(copa + (punta - copa) * 0.5 + QPointF(0, -250 * escala), punta);
        hoja.quadTo(copa + (punta - copa) * 0.5 + QPointF(0, -60 * escala), copa);
        Relleno(p, hoja, QColor(50, 140, 60), 8, QColor(20, 70, 30));
    }
}

void Valla(QPainter& p, double y, QColor color)
{
    // Boards are 220 wide every 260, so 40 of the background shows between them. y is the height
    // of the shoulders; the points rise 120 higher.
    for (double x = 0; x < kAncho; x += 260)
        Relleno(
            p,
            Forma(QPolygonF() << QPointF(x, y) << QPointF(x + 110, y - 120) << QPointF(x + 220, y)
                              << QPointF(x + 220, kSuelo) << QPointF(x, kSuelo)),
            color, 10, Oscuro(color, 170));
    // The rails cross over the boards. They are placed from opposite ends, the upper from y and
    // the lower from kSuelo, so y needs to lie well above the floor for them to stay apart.
    p.fillRect(QRectF(0, y + 250, kAncho, 80), Oscuro(color, 115));
    p.fillRect(QRectF(0, kSuelo - 350, kAncho, 80), Oscuro(color, 115));
}

void Seto(QPainter& p, double y)
{
    p.setPen(Qt::NoPen);
    // Starting outside the picture leaves no bare corner at the left. Bushes 660 wide every 350
    // overlap, so the top edge is a row of bumps without gaps.
    for (double x = -200; x < kAncho + 200; x += 350) {
        p.setBrush(QColor(50, 120, 55));
        p.drawEllipse(QPointF(x, y), 330, 260);
    }
    // Painted last, the flat block hides the lower halves of the bushes.
    p.fillRect(QRectF(0, y, kAncho, kSuelo - y), QColor(45, 110, 50));
}

void Fachada(QPainter& p, QRectF r, QColor color, bool moderna)
{
    p.fillRect(r, color);
    for (double x = r.left() + 250; x < r.right() - 600; x += 1000) {
        // The classic window is always 500 x 700, while the modern one grows with the front and
        // stops 150 above its foot.
        const QRectF v(x, r.top() + 300, moderna ? 800 : 500, moderna ? r.height() - 450 : 700);
        p.fillRect(v, moderna ? QColor(150, 200, 230) : QColor(170, 210, 240));
        p.setPen(QPen(moderna ? QColor(60, 60, 60) : QColor(250, 250, 250), 50));
        p.setBrush(Qt::NoBrush);
        p.drawRect(v);
    }
    QPainterPath tejado;
    // The roof stands on top of r, 300 high and with eaves 200 out on each side, so the caller has
    // to leave that space.
    tejado.moveTo(r.left() - 200, r.top());
    tejado.lineTo(r.right() + 200, r.top());
    tejado.lineTo(r.right(), r.top() - 300);
    tejado.lineTo(r.left(), r.top() - 300);
    tejado.closeSubpath();
    p.fillPath(tejado, moderna ? QColor(70, 70, 75) : QColor(170, 70, 40));
}

void Piscina(QPainter& p)
{
    QPainterPath agua;
    // The water is a band across the whole width, from 200 to 1300 below the floor line.
    agua.moveTo(0, kSuelo + 200);
    agua.lineTo(kAncho, kSuelo + 200);
    agua.lineTo(kAncho, kSuelo + 1300);
    agua.lineTo(0, kSuelo + 1300);
    agua.closeSubpath();
    QLinearGradient azul(0, kSuelo + 200, 0, kSuelo + 1300);
    azul.setColorAt(0, QColor(60, 170, 220));
    azul.setColorAt(1, QColor(30, 120, 200));
    p.fillPath(agua, azul);
    p.setPen(QPen(QColor(200, 240, 255, 160), 20));
    // A constant seed: the glints do not depend on where the pool is used. They start at least 100
    // inside the water's upper and lower edges.
    Semilla s(20);
    for (int i = 0; i < 40; ++i) {
        const QPointF c(s.Entre(0, kAncho), s.Entre(kSuelo + 300, kSuelo + 1200));
        p.drawLine(c, c + QPointF(s.Entre(100, 250), 0));
    }
    p.setPen(QPen(QColor(200, 200, 205), 45));
    p.setBrush(Qt::NoBrush);
    // The ladder rails rise from the middle of the water to 100 above the floor line. Their x is
    // fixed and does not follow kAncho.
    for (double x : {8500.0, 8750.0})
        p.drawLine(QPointF(x, kSuelo + 700), QPointF(x, kSuelo - 100));
}

void Barril(QPainter& p, double x, double base)
{
    Relleno(p, Redondeado(QRectF(x - 320, base - 800, 640, 800), 200), QColor(140, 90, 45), 12,
            kLinea);
    p.setPen(QPen(QColor(60, 60, 60), 40));
    // The hoops sit 120 from the top and the bottom of the 800 high barrel and stop 20 short of
    // its sides.
    for (double y : {base - 680, base - 120})
        p.drawLine(QPointF(x - 300, y), QPointF(x + 300, y));
}

void Jamon(QPainter& p, double x, double y)
{
    p.setPen(QPen(QColor(230, 230, 220), 15));
    // The cord comes from the top edge of the scene, so (x, y) is the point where the ham hangs.
    // The leg reaches about 760 below it.
    p.drawLine(QPointF(x, 0), QPointF(x, y));
    QPainterPath pata;
    pata.moveTo(x, y);
    pata.quadTo(x + 220, y + 300, x + 120, y + 750);
    pata.quadTo(x - 50, y + 800, x - 150, y + 650);
    pata.quadTo(x - 120, y + 300, x, y);
    Relleno(p, pata, QColor(150, 60, 40), 10, kLinea);
}

void Taller(QPainter& p)
{
    // shutter, tool board, tyres and the front of a car
    p.fillRect(QRectF(2600, 200, 4400, kSuelo - 200), QColor(150, 150, 155));
    p.setPen(QPen(QColor(110, 110, 115), 30));
    for (double y = 300; y < kSuelo; y += 150)
        p.drawLine(QPointF(2600, y), QPointF(7000, y));
    Relleno(p, Redondeado(QRectF(300, 500, 1800, 1300), 20), QColor(200, 170, 110), 12, kLinea);
    for (int i = 0; i < 6; ++i) {
        const double x = 500 + i * 270;
        // Lengths repeat in threes, 500, 620 and 740, so the longest tool ends at 1500, above the
        // board's lower edge at 1800.
        const double largo = 500 + (i % 3) * 120;
        p.setPen(QPen(QColor(150, 155, 165), 45, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 760), QPointF(x, 760 + largo));
        p.setPen(QPen(QColor(150, 155, 165), 30));
        p.setBrush(Qt::NoBrush);
        if (i % 2 == 0)  // spanners
            p.drawEllipse(QPointF(x, 700), 70, 70);
        else  // hammers and screwdrivers
            p.fillRect(QRectF(x - 110, 640, 220, 100),
                       i == 3 ? QColor(80, 80, 90) : QColor(200, 60, 40));
    }
    // the front of a red car waiting on its jack
    QPainterPath coche;
    coche.moveTo(kAncho, kSuelo - 1200);
    coche.lineTo(kAncho - 900, kSuelo - 1150);
    coche.quadTo(kAncho - 1500, kSuelo - 1050, kAncho - 1600, kSuelo - 600);
    coche.lineTo(kAncho - 1550, kSuelo - 150);
    coche.lineTo(kAncho, kSuelo - 150);
    coche.closeSubpath();
    Relleno(p, coche, QColor(200, 35, 35), 14, kLinea);
    Relleno(p, Elipse(QPointF(kAncho - 1350, kSuelo - 750), 160, 110), QColor(250, 240, 190), 10,
            kLinea);
    // The wheel comes after the body so that it covers the lower edge of the bodywork.
    Relleno(p, Elipse(QPointF(kAncho - 700, kSuelo - 120), 330, 330), QColor(30, 30, 32), 12,
            QColor(0, 0, 0));
    Relleno(p, Elipse(QPointF(kAncho - 700, kSuelo - 120), 150, 150), QColor(170, 170, 175), 0);
    // Tyres are stacked from the floor up. A tyre is 400 high and the step is 360, so the upper
    // one overlaps the one below by 40 and hides its top edge.
    for (int i = 0; i < 3; ++i) {
        Relleno(p, Elipse(QPointF(2200, kSuelo - 300 - i * 360), 520, 200), QColor(35, 35, 38), 12,
                QColor(10, 10, 10));
        Relleno(p, Elipse(QPointF(2200, kSuelo - 300 - i * 360), 250, 90), QColor(90, 90, 95), 0);
    }
}

void Catedral(QPainter& p, double x, double base)
{
    const QColor piedra(225, 215, 190);
    p.fillRect(QRectF(x - 700, base - 750, 1400, 750), piedra);
    // The towers are centred 450 from the middle and are 360 wide, so they span 270 to 630 and
    // stay within the nave's half width of 700. Their spires end 1700 above base.
    for (double s : {-1.0, 1.0}) {
        p.fillRect(QRectF(x + s * 450 - 180, base - 1150, 360, 1150), piedra);
        QPainterPath aguja = QPainterPath();
        aguja.moveTo(x + s * 450 - 180, base - 1150);
        aguja.lineTo(x + s * 450, base - 1700);
        aguja.lineTo(x + s * 450 + 180, base - 1150);
        aguja.closeSubpath();
        p.fillPath(aguja, Oscuro(piedra, 110));
    }
    p.setBrush(QColor(120, 110, 100));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, base - 480), 160, 160);
}

void Pergola(QPainter& p)
{
    // No pen is set again below, so the leaves have no outline.
    p.setPen(Qt::NoPen);
    for (double x = 0; x < kAncho; x += 900)
        p.fillRect(QRectF(x, 0, 120, 500), QColor(130, 90, 50));
    p.fillRect(QRectF(0, 450, kAncho, 110), QColor(120, 80, 45));
    Semilla s(13);
    // The leaves go on last and hang down to about 650, hiding much of the beam and the posts. Two
    // in three take the lighter green.
    for (int i = 0; i < 160; ++i) {
        p.setBrush(i % 3 ? QColor(70, 140, 60) : QColor(50, 110, 45));
        p.drawEllipse(QPointF(s.Entre(0, kAncho), s.Entre(0, 650)), 130, 90);
    }
}

void Fuente(QPainter& p, double x, double base)
{
    Relleno(p, Elipse(QPointF(x, base), 900, 220), QColor(200, 195, 185), 12, kLinea);
    // The water is smaller than the basin and raised by 30, which leaves a rim of 80 in front and
    // 20 behind and gives the basin depth.
    Relleno(p, Elipse(QPointF(x, base - 30), 780, 170), QColor(90, 170, 220), 0);
    p.fillRect(QRectF(x - 80, base - 800, 160, 800), QColor(200, 195, 185));
    // The upper bowl is centred on the top of the column and painted after it, so it hides the
    // column's flat end.
    Relleno(p, Elipse(QPointF(x, base - 800), 350, 90), QColor(200, 195, 185), 10, kLinea);
    p.setPen(QPen(QColor(160, 210, 240), 25));
    p.setBrush(Qt::NoBrush);
    for (double s : {-1.0, 1.0}) {
        QPainterPath chorro(QPointF(x, base - 900));
        chorro.quadTo(x + s * 350, base - 1200, x + s * 500, base - 100);
        p.drawPath(chorro);
    }
}

void Arcos(QPainter& p, QColor piedra)
{
    p.fillRect(QRectF(0, 0, kAncho, 600), piedra);
    // A bay is 1900 long and starts with its pillar; the wider plinth is painted over the pillar's
    // foot.
    for (double x = 0; x < kAncho; x += 1900) {
        p.fillRect(QRectF(x, 0, 260, kSuelo), piedra);
        Relleno(p, Redondeado(QRectF(x - 40, kSuelo - 200, 340, 200), 10), Oscuro(piedra, 115), 8,
                kLinea);
        QPainterPath arco;
        arco.moveTo(x + 260, 900);
        // The control point at 200 brings the top of the curve to 550. That lies inside the stone
        // band, which ends at 600, so no gap opens between arch and band.
        arco.quadTo(x + 950, 200, x + 1640, 900);
        arco.lineTo(x + 1640, 500);
        arco.lineTo(x + 260, 500);
        arco.closeSubpath();
        p.fillPath(arco, piedra);
    }
}

void Router(QPainter& p, double x, double y)
{
    Relleno(p, Redondeado(QRectF(x - 250, y, 500, 160), 40), QColor(240, 240, 245), 10, kLinea);
    // The waves are arcs from 50 to 130 degrees, centred on straight up, on circles of radius 200,
    // 400 and 600 around the top of the box.
    p.setPen(QPen(QColor(60, 160, 240), 40, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i)
        p.drawArc(QRectF(x - 200 * i, y - 200 * i, 400 * i, 400 * i), 50 * 16, 80 * 16);
}

void Barbacoa(QPainter& p, double x, double base)
{
    Relleno(p, Elipse(QPointF(x, base - 700), 420, 280), QColor(40, 40, 45), 10, kLinea);
    p.fillRect(QRectF(x - 420, base - 720, 840, 60), QColor(90, 90, 95));
    p.setPen(QPen(QColor(40, 40, 45), 40));
    // The legs start inside the bowl, which is of the same colour, so no joint shows, and spread
    // from 250 to 350 on either side of x.
    p.drawLine(QPointF(x - 250, base - 500), QPointF(x - 350, base));
    p.drawLine(QPointF(x + 250, base - 500), QPointF(x + 350, base));
}

void Bandera(QPainter& p, double x, double base)
{
    p.setPen(QPen(QColor(200, 200, 200), 40));
    p.drawLine(QPointF(x, base), QPointF(x, 300));
    // The cloth has a fixed height in the scene, from 320 to 920, and the pole alone follows base,
    // so base should lie below that.
    const QRectF f(x, 320, 1000, 600);
    // A stripe is half as high as the step between them, about 43 of 86, and nothing is painted in
    // between: what lies behind the flag shows there.
    for (int i = 0; i < 7; ++i)
        p.fillRect(QRectF(f.left(), f.top() + i * f.height() / 7, f.width(), f.height() / 14),
                   QColor(200, 30, 40));
    // The blue corner must come after the stripes, as it covers the left 45% of the upper half.
    p.fillRect(QRectF(f.left(), f.top(), f.width() * 0.45, f.height() * 0.5), QColor(30, 55, 120));
}
