// Things on and around the table: food and drink (ten for anybody and the ones
// some characters bring), the impatience icons, the plants and the nudges that
// point at the human's cards. Drawn in a 100-unit box like the icons.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "HuellasImagenes.h"
#include "presentation/NombresImagenes.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// The outline of the impatience icons, the pots and the nudges; the food uses outlines of its own.
const QColor kTinta(45, 35, 30);
using Dibujo = std::function<void(QPainter&)>;

// The two axes are scaled apart, so a box that is not square stretches the drawing: at 120 by 110
// a circle 10 units wide becomes 12 by 11 pixels. Pen widths are in box units too and scale with
// the rest.
QImage Caja(int ancho, int alto, const Dibujo& dibuja)
{
    QImage imagen = Lienzo(ancho, alto);
    QPainter p(&imagen);
    Suave(p);
    p.scale(ancho / 100.0, alto / 100.0);
    // The painter lives for this one drawing, so dibuja may leave its transform, pen or brush
    // changed.
    dibuja(p);
    return imagen;
}

// With the defaults the plate covers x 6 to 94 and y 61 to 91. It goes first in every dish that
// uses it, as the food is painted over it.
void Plato(QPainter& p, QPointF c = QPointF(50, 76), double rx = 44, double ry = 15)
{
    Relleno(p, Elipse(c, rx, ry), QColor(245, 245, 240), 2, QColor(150, 150, 150));
    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx * 0.7, ry * 0.65);
}

// lleno is the filled fraction of the height, measured from the bottom. The beer glass runs from y
// 22 to 84 and is filled to 0.78, so its surface lies at 84 - 62 * 0.78, about 35.6.
void Vaso(QPainter& p, QRectF r, QColor liquido, double lleno, bool espuma = false)
{
    QPainterPath vaso;
    vaso.moveTo(r.topLeft());
    vaso.lineTo(r.topRight());
    vaso.lineTo(r.right() - r.width() * 0.12, r.bottom());
    vaso.lineTo(r.left() + r.width() * 0.12, r.bottom());
    vaso.closeSubpath();
    p.save();
    // The liquid is painted as plain rectangles, and the clip gives them the slanted walls of the
    // glass.
    p.setClipPath(vaso);
    p.fillRect(QRectF(r.left(), r.bottom() - r.height() * lleno, r.width(), r.height() * lleno),
               liquido);
    // The foam starts 8 units above the surface and is 10 high, so it overlaps the liquid by 2 and
    // leaves no seam.
    if (espuma)
        p.fillRect(QRectF(r.left(), r.bottom() - r.height() * lleno - 8, r.width(), 10),
                   QColor(250, 248, 235));
    p.restore();
    p.setPen(QPen(QColor(120, 130, 140), 2));
    // The glass comes after the liquid with a nearly clear fill, so the contents show through and
    // the outline stays whole.
    p.setBrush(QColor(220, 235, 250, 60));
    p.drawPath(vaso);
    p.setPen(QPen(QColor(255, 255, 255, 180), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.2, r.top() + 6),
               QPointF(r.left() + r.width() * 0.25, r.bottom() - 8));
}

// c is the point where the bowl meets the stem, not the middle of the glass. The rim is 36 units
// above it and the base ends 30.5 below, so c at y 58 takes up y 22 to 88.5.
void Copa(QPainter& p, QPointF c, QColor vino)
{
    QPainterPath caliz;
    caliz.moveTo(c + QPointF(-16, -36));
    caliz.lineTo(c + QPointF(16, -36));
    caliz.cubicTo(c + QPointF(18, -8), c + QPointF(8, 0), c + QPointF(0, 0));
    caliz.cubicTo(c + QPointF(-8, 0), c + QPointF(-18, -8), c + QPointF(-16, -36));
    p.save();
    p.setClipPath(caliz);
    // The wine begins 22 units above c, which leaves the upper 14 of the bowl empty. The rectangle
    // is wider than the bowl and is trimmed by the clip.
    p.fillRect(QRectF(c + QPointF(-20, -22), c + QPointF(20, 2)), vino);
    p.restore();
    p.setPen(QPen(QColor(120, 130, 140), 2));
    p.setBrush(QColor(220, 235, 250, 50));
    p.drawPath(caliz);
    p.drawLine(c, c + QPointF(0, 26));
    p.drawEllipse(c + QPointF(0, 27), 13, 3.5);
}

void Taza(QPainter& p)
{
    Plato(p, QPointF(50, 78), 34, 11);
    // The cup covers the middle of the saucer, and the coffee is then laid across the cup's upper
    // edge as its opening.
    Relleno(p, Redondeado(QRectF(30, 42, 38, 34), 8), QColor(250, 250, 248), 2,
            QColor(140, 140, 140));
    Relleno(p, Elipse(QPointF(49, 43), 19, 6), QColor(110, 60, 25), 1.5, QColor(140, 140, 140));
    p.setPen(QPen(QColor(140, 140, 140), 5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree. Starting at -90, the bottom, and turning 180
    // counterclockwise draws the right half of the ellipse, which becomes the handle.
    p.drawArc(QRectF(62, 48, 16, 18), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(200, 200, 200, 180), 3, Qt::SolidLine, Qt::RoundCap));
    for (double x : {42.0, 54.0}) {
        QPainterPath vapor(QPointF(x, 36));
        // The two control points pull 6 units to the left and then 6 to the right, so the steam
        // rises in an S and ends above its start.
        vapor.cubicTo(x - 6, 28, x + 6, 22, x, 12);
        p.drawPath(vapor);
    }
}

void Tortilla(QPainter& p)
{
    Plato(p);
    Relleno(p, Elipse(QPointF(50, 66), 34, 13), QColor(240, 190, 70), 2, QColor(170, 110, 30));
    // The band starts at y 66, the middle of the ellipse, where the omelette is widest, from 16 to
    // 84. The cuts are drawn afterwards so that they run across it.
    p.fillRect(QRectF(16, 66, 68, 6), QColor(230, 180, 60));
    p.setPen(QPen(QColor(170, 110, 30), 2));
    p.drawLine(QPointF(50, 54), QPointF(50, 78));
    p.drawLine(QPointF(24, 62), QPointF(76, 70));
}

void Aceitunas(QPainter& p)
{
    Relleno(p, Elipse(QPointF(50, 72), 36, 14), QColor(240, 230, 210), 2, QColor(150, 130, 100));
    const std::array<QPointF, 7> sitio = {QPointF(36, 66), QPointF(48, 62), QPointF(60, 66),
                                          QPointF(42, 72), QPointF(56, 73), QPointF(68, 70),
                                          QPointF(30, 72)};
    for (const QPointF& c : sitio) {
        // The gradient depends on the olive's centre, so it is made again for each one. Moving it
        // 2 units up and left puts the light on that side.
        QRadialGradient g(c + QPointF(-2, -2), 7);
        g.setColorAt(0, QColor(150, 170, 70));
        g.setColorAt(1, QColor(70, 90, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(50, 60, 20), 1));
        p.drawEllipse(c, 7, 5.5);
    }
    p.setPen(QPen(QColor(160, 120, 70), 2));
    p.drawLine(QPointF(48, 60), QPointF(56, 36));
}

void Patatas(QPainter& p)
{
    Relleno(p, Elipse(QPointF(50, 72), 36, 14), QColor(250, 250, 250), 2, QColor(160, 160, 160));
    Semilla s(5);
    // Each pass takes four numbers from s, two for the centre and then two for the size. An extra
    // draw in the loop would move the crisps that follow.
    for (int i = 0; i < 14; ++i) {
        const QPointF c(s.Entre(26, 74), s.Entre(58, 76));
        Relleno(p, Elipse(c, s.Entre(7, 11), s.Entre(4, 6)), QColor(245, 205, 90), 1,
                QColor(190, 140, 40));
    }
}

// Also part of picture 09, which shifts the painter because the coordinates here are fixed.
void Bocadillo(QPainter& p)
{
    Plato(p);
    QPainterPath pan;
    pan.addRoundedRect(QRectF(14, 54, 72, 20), 10, 10);
    Relleno(p, pan, QColor(220, 160, 80), 2, QColor(150, 90, 30));
    p.fillRect(QRectF(18, 62, 64, 5), QColor(200, 60, 60));
    p.setPen(QPen(QColor(160, 100, 40), 2));
    // The five cuts, at x 24 to 72, stay between y 56 and 60, on the crust above the filling that
    // begins at 62.
    for (double x = 24; x < 80; x += 12)
        p.drawLine(QPointF(x, 56), QPointF(x + 6, 60));
}

void Churros(QPainter& p)
{
    Plato(p);
    for (int i = 0; i < 4; ++i) {
        // Each churro lies higher than the one before: the left ends are at y 70, 65, 60 and 55,
        // and the right ends at 68, 64, 60 and 56. They are painted from the lowest up, so each
        // covers part of the previous one.
        QPainterPath churro(QPointF(18, 70 - i * 5));
        churro.quadTo(50, 50 - i * 5, 84, 68 - i * 4);
        Relleno(p, Trazo(churro, 8), QColor(225, 160, 70), 1.5, QColor(150, 90, 30));
    }
    // The cup comes last so that it stands in front of the right ends of the churros.
    Relleno(p, Redondeado(QRectF(66, 30, 22, 26), 4), QColor(250, 250, 248), 2,
            QColor(140, 140, 140));
    Relleno(p, Elipse(QPointF(77, 31), 11, 4), QColor(90, 45, 20), 1, QColor(140, 140, 140));
}

void Calamares(QPainter& p)
{
    Plato(p);
    for (int i = 0; i < 7; ++i) {
        // Four rings fill the first row and three the second. Ring 5 has column 1 and row 1, which
        // puts it at (42, 73).
        const QPointF c(28 + (i % 4) * 14, 64 + (i / 4) * 9);
        p.setPen(QPen(QColor(225, 175, 90), 6));
        // Without a brush only the thick pen paints, and the plate shows through the middle of
        // each ring.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 8, 5);
    }
    Relleno(p, Elipse(QPointF(76, 60), 7, 5), QColor(250, 230, 80), 1.5, QColor(160, 140, 30));
}

// The proportions follow r. For the bottle at (22, 14), 28 wide and 72 high, the neck runs from x
// 32.6 to 39.4 down to y 35.6, and the shoulders reach the full width at y 50.
void Botella(QPainter& p, QRectF r, QColor vidrio, QColor etiqueta)
{
    QPainterPath b;
    b.moveTo(r.left() + r.width() * 0.38, r.top());
    b.lineTo(r.left() + r.width() * 0.62, r.top());
    b.lineTo(r.left() + r.width() * 0.62, r.top() + r.height() * 0.3);
    b.quadTo(r.right(), r.top() + r.height() * 0.35, r.right(), r.top() + r.height() * 0.5);
    b.lineTo(r.right(), r.bottom());
    b.lineTo(r.left(), r.bottom());
    b.lineTo(r.left(), r.top() + r.height() * 0.5);
    b.quadTo(r.left(), r.top() + r.height() * 0.35, r.left() + r.width() * 0.38,
             r.top() + r.height() * 0.3);
    b.closeSubpath();
    Relleno(p, b, vidrio, 2, Oscuro(vidrio, 200));
    // The label keeps 2 units clear at each side so that it does not cover the outline of the
    // glass.
    p.fillRect(QRectF(r.left() + 2, r.top() + r.height() * 0.58, r.width() - 4, r.height() * 0.25),
               etiqueta);
}

// The index is the one in the picture's name. Everything outside 0 to 8 gives the last drawing, so
// a larger kComidasBebidas needs new cases here or that picture is repeated.
Dibujo Comida(int i)
{
    switch (i) {
        case 0:
            return [](QPainter& p) { Taza(p); };
        case 1:
            return [](QPainter& p) {
                Vaso(p, QRectF(32, 22, 36, 62), QColor(240, 180, 40), 0.78, true);
            };
        case 2:
            return [](QPainter& p) { Copa(p, QPointF(50, 58), QColor(120, 10, 30)); };
        case 3:
            return [](QPainter& p) { Tortilla(p); };
        case 4:
            return [](QPainter& p) { Aceitunas(p); };
        case 5:
            return [](QPainter& p) { Patatas(p); };
        case 6:
            return [](QPainter& p) { Bocadillo(p); };
        case 7:
            return [](QPainter& p) { Churros(p); };
        case 8:
            return [](QPainter& p) { Calamares(p); };
        default:
            return [](QPainter& p) {  // a small glass of pacharán beside its bottle
                Botella(p, QRectF(22, 14, 28, 72), QColor(70, 40, 60), QColor(240, 230, 200));
                Vaso(p, QRectF(58, 56, 22, 28), QColor(180, 40, 80), 0.7);
            };
    }
}

// cual is the part of the file name that AnadeObjetos cuts out. A text that matches no branch
// falls through to the envelope without an error, so a new name needs its own branch.
Dibujo ComidaPropia(const std::string& cual)
{
    if (cual == "03")  // a burger and a cola
        return [](QPainter& p) {
            Relleno(p, Elipse(QPointF(40, 52), 26, 14), QColor(220, 150, 60), 2,
                    QColor(140, 80, 20));
            // The upper bun is a whole ellipse down to y 66. The layers from 58 on hide its lower
            // part and leave a dome, and each one overlaps the next by a unit.
            p.fillRect(QRectF(14, 58, 52, 5), QColor(80, 160, 60));
            p.fillRect(QRectF(15, 62, 50, 7), QColor(110, 60, 30));
            Relleno(p, Redondeado(QRectF(14, 68, 52, 10), 5), QColor(220, 150, 60), 2,
                    QColor(140, 80, 20));
            Vaso(p, QRectF(68, 36, 22, 46), QColor(60, 25, 15), 0.8);
            // The straw follows the glass, so it lies over the rim at y 36 and sticks out to y 22.
            p.setPen(QPen(QColor(220, 40, 40), 3));
            p.drawLine(QPointF(80, 40), QPointF(86, 22));
        };
    if (cual == "04")  // an apple for the teacher
        return [](QPainter& p) {
            // Two ellipses set 16 units apart overlap in the middle, and the gap between their
            // tops forms the dip where the stalk starts.
            Relleno(p, Elipse(QPointF(42, 58), 18, 20), QColor(210, 30, 40), 2,
                    QColor(110, 10, 10));
            Relleno(p, Elipse(QPointF(58, 58), 18, 20), QColor(220, 40, 50), 2,
                    QColor(110, 10, 10));
            p.setPen(QPen(QColor(100, 60, 20), 4));
            p.drawLine(QPointF(50, 40), QPointF(53, 28));
            Relleno(p, Elipse(QPointF(62, 32), 9, 5), QColor(60, 150, 50), 1, QColor(20, 70, 20));
        };
    if (cual == "05_10")  // aspirins
        return [](QPainter& p) {
            Relleno(p, Redondeado(QRectF(20, 44, 60, 34), 4), QColor(240, 240, 250), 2,
                    QColor(120, 120, 140));
            p.fillRect(QRectF(20, 44, 60, 8), QColor(220, 40, 40));
            Texto(p, QRectF(20, 52, 60, 24), "ASPIRINA", 9, QColor(40, 40, 120));
            for (double x : {30.0, 46.0})
                Relleno(p, Elipse(QPointF(x, 86), 7, 4), Qt::white, 1.5, QColor(150, 150, 150));
        };
    if (cual == "06")  // altar wine
        return [](QPainter& p) {
            Botella(p, QRectF(16, 12, 30, 76), QColor(90, 20, 35), QColor(245, 235, 210));
            // With c at y 56 the base ends at 86.5, almost level with the bottom of the bottle at
            // 88.
            Copa(p, QPointF(68, 56), QColor(150, 20, 40));
        };
    if (cual == "07")  // a plate of screws and nuts
        return [](QPainter& p) {
            Plato(p);
            for (int i = 0; i < 5; ++i) {
                // The screws stand at x 26, 38, 50, 62 and 74, with the odd ones 6 units higher.
                const QPointF c(26 + i * 12, 70 - (i % 2) * 6);
                p.save();
                // Moving to the centre before turning makes each screw rotate about itself. The
                // angles go from -30 to 30 in steps of 15, and the save and restore keep them from
                // adding up.
                p.translate(c);
                p.rotate(-30 + i * 15);
                Relleno(p, Redondeado(QRectF(-3, -14, 6, 22), 1), QColor(170, 175, 185), 1,
                        QColor(60, 60, 70));
                // The head covers the top of the shaft by 2 units, so the two read as one piece.
                Relleno(p, Redondeado(QRectF(-7, -18, 14, 6), 2), QColor(150, 155, 165), 1,
                        QColor(60, 60, 70));
                p.restore();
            }
        };
    if (cual == "09")  // a sandwich and a big bottle of beer
        return [](QPainter& p) {
            p.save();
            // Makes room for the bottle, which is placed in unshifted box coordinates and
            // therefore drawn after the restore.
            p.translate(-12, 6);
            Bocadillo(p);
            p.restore();
            Botella(p, QRectF(70, 14, 22, 74), QColor(150, 100, 20), QColor(230, 50, 40));
        };
    if (cual == "11")  // an energy drink and a tablet
        return [](QPainter& p) {
            Relleno(p, Redondeado(QRectF(12, 50, 50, 34), 4), QColor(30, 30, 35), 2,
                    QColor(10, 10, 10));
            // The screen leaves a border of 4 units of the dark body on every side.
            p.fillRect(QRectF(16, 54, 42, 26), QColor(80, 170, 240));
            Relleno(p, Redondeado(QRectF(70, 34, 18, 50), 4), QColor(40, 200, 90), 2,
                    QColor(10, 80, 30));
            Texto(p, QRectF(70, 46, 18, 24), "E", 14, Qt::white);
        };
    if (cual == "12a")  // wads of notes
        return [](QPainter& p) {
            for (int i = 0; i < 4; ++i) {
                // Each wad moves 3 units right and 9 up. As it is 16 high, it covers the upper 7
                // of the one below, and the last one painted is the top of the pile.
                Relleno(p, Redondeado(QRectF(18 + i * 3, 66 - i * 9, 64, 16), 2),
                        QColor(120, 180, 120), 1.5, QColor(40, 90, 40));
                p.fillRect(QRectF(44 + i * 3, 66 - i * 9, 10, 16), QColor(230, 230, 210));
            }
            Texto(p, QRectF(18, 36, 64, 16), QString::fromUtf8("€"), 14, QColor(30, 80, 30));
        };
    if (cual == "12b")  // a cigar in an ashtray
        return [](QPainter& p) {
            Relleno(p, Elipse(QPointF(50, 70), 32, 12), QColor(180, 200, 220), 2,
                    QColor(90, 100, 120));
            p.setPen(QPen(QColor(120, 70, 30), 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(28, 62), QPointF(74, 52));
            p.fillRect(QRectF(58, 52, 6, 9), QColor(200, 40, 40));
            p.setPen(QPen(QColor(200, 200, 200, 160), 3, Qt::SolidLine, Qt::RoundCap));
            // The smoke starts just past the right end of the cigar, at (74, 52), and bends both
            // ways as it rises.
            QPainterPath humo(QPointF(76, 50));
            humo.cubicTo(70, 40, 84, 30, 76, 16);
            p.drawPath(humo);
        };
    return [](QPainter& p) {  // 12c: a brown envelope
        Relleno(p, Redondeado(QRectF(14, 40, 72, 44), 3), QColor(200, 160, 100), 2,
                QColor(120, 80, 40));
        p.setPen(QPen(QColor(120, 80, 40), 2));
        // The open line runs from both upper corners to a point at (50, 66), which draws the flap;
        // the stamp's box begins at that height, below it.
        p.drawPolyline(QPolygonF() << QPointF(14, 40) << QPointF(50, 66) << QPointF(86, 40));
        Texto(p, QRectF(20, 66, 60, 16), "CONFIDENCIAL", 7, QColor(150, 20, 20));
    };
}

// The index is the one in the picture's name, and every value outside 0 to 6 gives the tortoise.
Dibujo Impaciencia(int i)
{
    switch (i) {
        case 0:  // grapes: the New Year's clock will strike
            return [](QPainter& p) {
                for (int k = 0; k < 10; ++k) {
                    // Ten grapes in rows of 4, 3, 2 and 1: k 0 to 3, 4 to 6, 7 and 8, and 9.
                    const int fila = k < 4 ? 0 : k < 7 ? 1 : k < 9 ? 2 : 3;
                    // Subtracts the first k of the row, so that col counts from 0 in each.
                    const int col = k - (fila == 0 ? 0 : fila == 1 ? 4 : fila == 2 ? 7 : 9);
                    // Half of the row's last column is taken off to centre it. Grape 0 gets 50 -
                    // 1.5 * 15 = 27.5 and grape 5 gets 50. The 2.0 matters: whole-number division
                    // would push the rows of 4 and 2 to the right.
                    const QPointF c(50 + (col - (3 - fila) / 2.0) * 15, 34 + fila * 14);
                    Relleno(p, Elipse(c, 8, 8), QColor(150, 190, 60), 1.5, QColor(70, 100, 20));
                }
                p.setPen(QPen(QColor(100, 70, 30), 4));
                p.drawLine(QPointF(50, 26), QPointF(54, 10));
            };
        case 1:
            return [](QPainter& p) {
                BaseIcono(p, QRectF(0, 0, 100, 100), QColor(230, 120, 30));
                Texto(p, QRectF(5, 5, 90, 90), QString::fromUtf8("¡!"), 56, Qt::white, true, true);
            };
        case 2:  // an hourglass
            return [](QPainter& p) {
                p.fillRect(QRectF(24, 12, 52, 8), QColor(120, 80, 40));
                p.fillRect(QRectF(24, 80, 52, 8), QColor(120, 80, 40));
                QPainterPath reloj;
                // The outline goes down the right side and back up the left, and leaves a neck 4
                // units wide at y 50.
                reloj.moveTo(30, 20);
                reloj.lineTo(70, 20);
                reloj.lineTo(52, 50);
                reloj.lineTo(70, 80);
                reloj.lineTo(30, 80);
                reloj.lineTo(48, 50);
                reloj.closeSubpath();
                p.setPen(QPen(QColor(120, 140, 160), 2));
                p.setBrush(QColor(220, 235, 250, 120));
                p.drawPath(reloj);
                // The sand is painted over the tinted glass, without an outline. Both triangles
                // are kept inside the slanted walls, so no clip is needed.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(230, 190, 100));
                p.drawPolygon(QPolygonF() << QPointF(38, 28) << QPointF(62, 28) << QPointF(50, 46));
                p.drawPolygon(QPolygonF() << QPointF(50, 64) << QPointF(66, 78) << QPointF(34, 78));
            };
        case 3:  // mushrooms
            return [](QPainter& p) {
                // x is the middle of the stem and s scales the widths around it. The heights of
                // stem and cap do not depend on s, so the second mushroom is narrower but just as
                // tall.
                for (auto [x, s] : {std::pair{36.0, 1.0}, {66.0, 0.75}}) {
                    Relleno(p, Redondeado(QRectF(x - 7 * s, 50, 14 * s, 34), 4),
                            QColor(245, 235, 215), 1.5, kTinta);
                    QPainterPath sombrero;
                    // The cap ends at y 56, below the top of the stem at 50, and hides the joint
                    // because it is drawn after it.
                    sombrero.moveTo(x - 26 * s, 56);
                    sombrero.cubicTo(x - 24 * s, 20, x + 24 * s, 20, x + 26 * s, 56);
                    sombrero.closeSubpath();
                    Relleno(p, sombrero, QColor(210, 40, 40), 2, kTinta);
                    p.setPen(Qt::NoPen);
                    p.setBrush(Qt::white);
                    p.drawEllipse(QPointF(x - 8 * s, 40), 4 * s, 4 * s);
                    p.drawEllipse(QPointF(x + 9 * s, 44), 3 * s, 3 * s);
                }
            };
        case 4:  // a snail
            return [](QPainter& p) {
                QPainterPath cuerpo(QPointF(14, 78));
                cuerpo.lineTo(80, 78);
                cuerpo.quadTo(92, 70, 86, 52);
                // The body is an open line, which Trazo turns into a shape 10 units thick that can
                // be filled and outlined. The shell then goes over its back.
                Relleno(p, Trazo(cuerpo, 10), QColor(200, 180, 140), 2, kTinta);
                Relleno(p, Elipse(QPointF(46, 56), 24, 22), QColor(190, 120, 60), 2.5, kTinta);
                p.setPen(QPen(kTinta, 2.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(48, 58), 13, 12);
                p.drawEllipse(QPointF(50, 60), 5, 5);
                p.drawLine(QPointF(86, 52), QPointF(82, 38));
                p.drawLine(QPointF(86, 52), QPointF(92, 40));
            };
        case 5:  // an alarm clock
            return [](QPainter& p) {
                // The bells come first so that the body of the clock, drawn next, covers their
                // lower parts.
                for (double s : {-1.0, 1.0})
                    Relleno(p, Elipse(QPointF(50 + s * 22, 24), 11, 8), QColor(200, 40, 40), 2,
                            kTinta);
                Relleno(p, Elipse(QPointF(50, 54), 32, 32), QColor(220, 50, 50), 2.5, kTinta);
                Relleno(p, Elipse(QPointF(50, 54), 25, 25), Qt::white, 1.5, kTinta);
                p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(50, 54), QPointF(50, 36));
                // This hand is about 14 units long against 18 for the upright one, so the clock
                // shows close to four.
                p.drawLine(QPointF(50, 54), QPointF(63, 60));
            };
        case 6:  // Zzz
            return [](QPainter& p) {
                BaseIcono(p, QRectF(0, 0, 100, 100), QColor(70, 80, 160));
                // The letters shrink from 34 to 18 while their boxes climb to the right.
                Texto(p, QRectF(10, 36, 40, 40), "Z", 34, Qt::white);
                Texto(p, QRectF(38, 22, 30, 30), "z", 26, Qt::white);
                Texto(p, QRectF(58, 10, 24, 24), "z", 18, Qt::white);
            };
        default:  // a tortoise
            return [](QPainter& p) {
                // Head and legs precede the shell, which hides the ends that would otherwise show
                // on top of it.
                Relleno(p, Elipse(QPointF(80, 64), 10, 8), QColor(120, 170, 80), 2, kTinta);
                for (double x : {30.0, 64.0})
                    Relleno(p, Elipse(QPointF(x, 76), 7, 9), QColor(120, 170, 80), 2, kTinta);
                QPainterPath concha;
                concha.moveTo(18, 72);
                concha.cubicTo(20, 30, 76, 30, 78, 72);
                concha.closeSubpath();
                Relleno(p, concha, QColor(110, 140, 60), 2.5, kTinta);
                p.setPen(QPen(QColor(60, 80, 30), 2));
                // The curve of the shell peaks at x 48, about y 40.5, so this line starts at its
                // top; the one across stays within its sides at y 56.
                p.drawLine(QPointF(48, 40), QPointF(48, 72));
                p.drawLine(QPointF(26, 56), QPointF(70, 56));
            };
    }
}

// The plants call this last. Their stems end at y 64 or lower, behind the rim that covers y 62 to
// 70, so they seem to grow out of the pot.
void Maceta(QPainter& p, QColor color)
{
    QPainterPath m;
    m.moveTo(28, 66);
    m.lineTo(72, 66);
    m.lineTo(66, 96);
    m.lineTo(34, 96);
    m.closeSubpath();
    Relleno(p, m, color, 2, kTinta);
    Relleno(p, Redondeado(QRectF(25, 62, 50, 8), 2), Claro(color, 115), 2, kTinta);
}

// The remainder by 4 chooses the kind of plant, and flowers and ferns also change with i below 4
// or not.
Dibujo PlantaDibujo(int i)
{
    // The jobs run on several threads, and C++ guarantees that a local static is initialised once
    // even then.
    static const std::array<QColor, 4> macetas = {QColor(190, 95, 50), QColor(60, 110, 180),
                                                  QColor(230, 230, 225), QColor(150, 60, 120)};
    // Adding i / 4 shifts the pots by one in each group of four: 0 to 3 take pots 0 to 3, and 4 to
    // 7 take 1, 2, 3 and 0. Without it cactus 4 would be identical to cactus 0, as the pot is all
    // that differs.
    const QColor maceta = macetas[(i + i / 4) % 4];
    switch (i % 4) {
        case 0:  // a cactus
            return [maceta](QPainter& p) {
                Relleno(p, Redondeado(QRectF(40, 14, 20, 54), 10), QColor(70, 150, 70), 2,
                        QColor(20, 70, 20));
                QPainterPath brazo(QPointF(42, 44));
                // The arm starts at x 42, inside the trunk that begins at 40, so no gap shows
                // between them.
                brazo.lineTo(28, 44);
                brazo.lineTo(28, 28);
                Relleno(p, Trazo(brazo, 11), QColor(70, 150, 70), 2, QColor(20, 70, 20));
                Maceta(p, maceta);
            };
        case 1:  // flowers
            return [maceta, i](QPainter& p) {
                const QColor flor = i < 4 ? QColor(230, 50, 80) : QColor(250, 200, 40);
                for (int k = 0; k < 5; ++k) {
                    // The flowers stand 10 units apart at heights 26 and 38 by turns. Their stems
                    // all meet at (50, 64), and each is drawn before its petals so that they cover
                    // its end.
                    const QPointF c(30 + k * 10, 26 + (k % 2) * 12);
                    p.setPen(QPen(QColor(50, 130, 50), 3));
                    p.drawLine(c, QPointF(50, 64));
                    p.setPen(Qt::NoPen);
                    p.setBrush(flor);
                    // 1.2566 is a fifth of a full turn in radians, so the five petals close the
                    // circle, 5 units from the centre.
                    for (int h = 0; h < 5; ++h)
                        p.drawEllipse(
                            c + QPointF(5 * std::cos(h * 1.2566), 5 * std::sin(h * 1.2566)), 4, 4);
                    p.setBrush(QColor(250, 230, 80));
                    p.drawEllipse(c, 3, 3);
                }
                Maceta(p, maceta);
            };
        case 2:  // a fern
            return [maceta, i](QPainter& p) {
                for (int k = 0; k < 9; ++k) {
                    // The angles run from 198 to 342 degrees in steps of 18. As y grows downwards,
                    // their sines are negative and every frond points up: k = 4 gives 270 degrees,
                    // whose tip is at (50, 12) for i below 4 and at (50, 24) otherwise.
                    const double a = M_PI * (1.1 + 0.8 * k / 8.0);
                    const QPointF punta(50 + std::cos(a) * 40,
                                        64 + std::sin(a) * (i < 4 ? 52 : 40));
                    QPainterPath hoja(QPointF(50, 64));
                    // The control point is the middle of the frond raised by 8 units, which makes
                    // the side fronds arch before they fall to their tips.
                    hoja.quadTo(QPointF(50, 64) + (punta - QPointF(50, 64)) * 0.5 + QPointF(0, -8),
                                punta);
                    Relleno(p, Trazo(hoja, 7), k % 2 ? QColor(60, 150, 60) : QColor(40, 120, 50), 1,
                            QColor(20, 70, 20));
                }
                Maceta(p, maceta);
            };
        default:  // a small tree
            return [maceta](QPainter& p) {
                // The trunk goes first and reaches y 36, so the crown painted over it hides its
                // upper end.
                p.setPen(QPen(QColor(110, 70, 40), 6));
                p.drawLine(QPointF(50, 64), QPointF(50, 36));
                for (auto [x, y] :
                     {std::pair{38.0, 34.0}, {62.0, 32.0}, {50.0, 22.0}, {50.0, 40.0}})
                    Relleno(p, Elipse(QPointF(x, y), 16, 12), QColor(60, 140, 60), 1.5,
                            QColor(20, 70, 20));
                Maceta(p, maceta);
            };
    }
}

// i must be from 0 to 3, as it indexes the angles unchecked; a larger kEmpujones needs more of
// them. Numbers 0 and 3 both point straight down and differ in colour.
Dibujo Empujon(int i)
{
    // arrows pointing down at the human's cards, from four angles
    const double angulo = std::array<double, 4>{0, -30, 30, 0}[i];
    const QColor color = i == 3 ? QColor(240, 60, 60) : QColor(250, 200, 30);
    return [angulo, color](QPainter& p) {
        // Moves the origin to the middle of the box so that the arrow turns about its own centre.
        // At -30 degrees the tip goes from (50, 94) to about (72, 88), down and to the right.
        p.translate(50, 50);
        p.rotate(angulo);
        QPainterPath flecha;
        // The corner farthest from the centre is about 45.6 units away. With half the outline that
        // is still under 50, so the arrow fits the box at any angle.
        flecha.moveTo(-12, -44);
        flecha.lineTo(12, -44);
        flecha.lineTo(12, 6);
        flecha.lineTo(30, 6);
        flecha.lineTo(0, 44);
        flecha.lineTo(-30, 6);
        flecha.lineTo(-12, 6);
        flecha.closeSubpath();
        Relleno(p, flecha, color, 4, kTinta);
    };
}

}  // namespace

void AnadeObjetos(ListaTrabajos& lista)
{
    // Shared by all the jobs below, so a change in either fingerprint redraws every object.
    const std::string v = std::string(kHuellaObjetos) + kHuellaPintura;
    // Nothing is drawn here: the lambda keeps its own copy of i and builds the drawing when a
    // worker runs the job.
    for (int i = 0; i < kComidasBebidas; ++i)
        lista.push_back({ImagenComidaBebida(i), v, [i] { return Caja(120, 110, Comida(i)); }});
    // No picture name may come up under two of these numbers, because GeneraImagenes rejects a
    // list with repeated names.
    for (int personaje : {3, 4, 5, 6, 7, 9, 11, 12})
        for (const std::string& nombre : ImagenesComidaPersonaje(personaje)) {
            // The prefix has 16 characters and the extension with its dot takes 4. A name of 25
            // characters therefore keeps 5, such as 05_10, and a change in the naming pattern must
            // be carried over to these numbers.
            const std::string cual =
                nombre.substr(16, nombre.size() - 16 - 4);  // after "ComidaPersonaje_"
            lista.push_back({nombre, v, [cual] { return Caja(120, 110, ComidaPropia(cual)); }});
        }
    for (int i = 0; i < kIconosImpaciencia; ++i)
        lista.push_back({ImagenImpaciencia(i), v, [i] { return Caja(64, 64, Impaciencia(i)); }});
    // At 80 by 100 pixels the heights keep the box's units while the widths shrink to 0.8.
    for (int i = 0; i < kPlantas; ++i)
        lista.push_back({ImagenPlanta(i), v, [i] { return Caja(80, 100, PlantaDibujo(i)); }});
    for (int i = 0; i < kEmpujones; ++i)
        lista.push_back({ImagenEmpujon(i), v, [i] { return Caja(64, 64, Empujon(i)); }});
}
