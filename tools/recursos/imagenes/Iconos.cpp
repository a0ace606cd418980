// Icons of the windows: toolbars, menu commands, one per option value, message
// boxes, progress bars, the clock's digits, bubble tails, the score board, the
// activity light, the pause box, the hand cursor, the program's icon, the
// banner and the about pictures. Icons are drawn in a 100 x 100 box scaled to
// their picture, on a round glossy base of one colour per family.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "HuellasImagenes.h"
#include "presentation/NombresImagenes.h"
#include "tools/recursos/imagenes/Figuras.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// These sit at namespace scope, so the drawing lambdas below use them without capturing them.
// kBlanco is also the default colour of several helpers.
const QColor kBlanco(255, 255, 255);
const QColor kTinta(35, 30, 40);
const QColor kAzul(40, 100, 200);
const QColor kVerde(40, 150, 70);
const QColor kRojo(200, 40, 40);
const QColor kAmarillo(240, 190, 30);
const QColor kMorado(120, 60, 160);
const QColor kNaranja(230, 120, 30);

using Dibujo = std::function<void(QPainter&)>;

// A square picture of `lado` pixels drawn in a 100 x 100 box.
QImage Icono(int lado, const Dibujo& dibuja)
{
    QImage imagen = Lienzo(lado, lado);
    QPainter p(&imagen);
    Suave(p);
    // Set before the drawing runs, so pen widths shrink along with the shapes: in a 64 pixel icon
    // one box unit is 0.64 pixels, and a pen of 5 comes out 3.2 pixels wide.
    p.scale(lado / 100.0, lado / 100.0);
    dibuja(p);
    return imagen;
}

// Like Icono, but with a factor for each axis. The shapes keep their proportions only if picture
// and box have the same ratio, as with 24 x 40 over 60 x 100, where both factors are 0.4.
QImage IconoRect(int ancho, int alto, double anchoCaja, double altoCaja, const Dibujo& dibuja)
{
    QImage imagen = Lienzo(ancho, alto);
    QPainter p(&imagen);
    Suave(p);
    p.scale(ancho / anchoCaja, alto / altoCaja);
    dibuja(p);
    return imagen;
}

// Covers the whole box, so it has to be the first call of a drawing: what follows is painted over
// it.
void Base(QPainter& p, QColor color)
{
    BaseIcono(p, QRectF(0, 0, 100, 100), color);
}

// Leaves its pen on the painter, so a caller that goes on to draw outlined shapes has to set a pen
// of its own.
void Linea(QPainter& p, QPointF a, QPointF b, double grosor, QColor color = kBlanco)
{
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// Strikes out what has already been drawn, from bottom left to top right. It belongs at the end of
// a drawing, or later shapes would cover it.
void Tachado(QPainter& p)
{
    p.setPen(QPen(QColor(230, 30, 30), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 80), QPointF(80, 20));
}

void Altavoz(QPainter& p, bool suena)
{
    QPolygonF cuerpo;
    cuerpo << QPointF(22, 40) << QPointF(36, 40) << QPointF(54, 24) << QPointF(54, 76)
           << QPointF(36, 60) << QPointF(22, 60);
    p.setPen(QPen(kTinta, 3));
    p.setBrush(kBlanco);
    p.drawPolygon(cuerpo);
    if (suena) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBlanco, 5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
        // at -50 and spanning 100 centres the wave on that point, so it opens to the right, away
        // from the cone.
        p.drawArc(QRectF(44, 34, 24, 32), -50 * 16, 100 * 16);
        p.drawArc(QRectF(40, 24, 40, 52), -50 * 16, 100 * 16);
    }
}

// The letter's height follows the rectangle: 84 units high gives 67.2, and the 40 left under the
// title bar of the screen icon gives 32.
void Interrogacion(QPainter& p, const QRectF& r, QColor color = kBlanco)
{
    Texto(p, r, "?", r.height() * 0.8, color, true, true);
}

void Disquete(QPainter& p)
{
    p.setPen(QPen(kTinta, 3));
    p.setBrush(QColor(50, 70, 140));
    p.drawRoundedRect(QRectF(24, 24, 52, 52), 4, 4);
    p.setBrush(QColor(220, 225, 235));
    p.drawRect(QRectF(34, 24, 30, 18));
    p.setBrush(kBlanco);
    p.drawRect(QRectF(32, 52, 36, 24));
    // The slot in the metal shutter is painted in the colour of the disk's body, so it looks like
    // a hole. fillRect takes no pen, which leaves it without an outline.
    p.fillRect(QRectF(54, 27, 6, 12), QColor(50, 70, 140));
}

// The strokes run from 32 to 68, and the round caps add half the thickness at both ends: with the
// default 11 the cross reaches from 26.5 to 73.5.
void Cruz(QPainter& p, double grosor = 11)
{
    Linea(p, QPointF(32, 32), QPointF(68, 68), grosor);
    Linea(p, QPointF(68, 32), QPointF(32, 68), grosor);
}

// One polyline and not two calls to Linea, so that the corner at the bottom gets a single round
// join.
void Visto(QPainter& p, double grosor = 11)
{
    p.setPen(QPen(kBlanco, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(27, 52) << QPointF(43, 68) << QPointF(73, 34));
}

void Ojo(QPainter& p, QPointF c)
{
    QPainterPath ojo;
    // A quadratic curve rises only half way to its control point, so the lids reach 12 units above
    // and below the centre, not 24. The iris of radius 9 just fits between them; a larger one
    // would spill over the outline.
    ojo.moveTo(c + QPointF(-24, 0));
    ojo.quadTo(c + QPointF(0, -24), c + QPointF(24, 0));
    ojo.quadTo(c + QPointF(0, 24), c + QPointF(-24, 0));
    p.setPen(QPen(kTinta, 3));
    p.setBrush(kBlanco);
    p.drawPath(ojo);
    p.setBrush(QColor(90, 60, 30));
    p.drawEllipse(c, 9, 9);
    p.setBrush(kTinta);
    p.drawEllipse(c, 4, 4);
}

// Draws the card round its own centre after moving and turning the painter. The restore undoes
// both, so several cards can be drawn one after another without their angles adding up; a later
// card covers an earlier one.
void CartaMini(QPainter& p, QPointF c, double angulo, int palo)
{
    p.save();
    p.translate(c);
    p.rotate(angulo);
    p.setPen(QPen(kTinta, 2));
    p.setBrush(QColor(255, 252, 240));
    p.drawRoundedRect(QRectF(-17, -25, 34, 50), 4, 4);
    DibujaPalo(p, QRectF(-13, -18, 26, 36), palo);
    p.restore();
}

// A row of n stars centred on x = 50. Up to three they stand 22 apart, so three fall at 28, 50 and
// 72; from four on the step drops to 19, which gives 21.5, 40.5, 59.5 and 78.5 and keeps the row
// narrower. With n at zero nothing is drawn.
void Estrellas(QPainter& p, int n)
{
    for (int i = 0; i < n; ++i) {
        const double x = 50 + (i - (n - 1) / 2.0) * (n > 3 ? 19 : 22);
        QPolygonF estrella;
        // Ten points 36 degrees apart, switching between the outer radius 10.5 and the inner 4.5.
        // The first angle is -90 degrees, which is straight up because y grows downwards, so the
        // star stands on two points.
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 ? 4.5 : 10.5;
            const double a = -M_PI / 2 + k * M_PI / 5;
            estrella << QPointF(x + r * std::cos(a), 52 + r * std::sin(a));
        }
        p.setPen(QPen(QColor(120, 80, 0), 1.5));
        p.setBrush(QColor(255, 215, 40));
        p.drawPolygon(estrella);
    }
}

// A cow's head whose measures, pen included, are all multiplied by s. The horns reach 32 * s above
// the centre while the chin is only 20 * s below it, so callers put the centre lower than the
// middle of the icon. At (50, 56) with s = 1.3 the head runs from about 14 to 82.
void Vaca(QPainter& p, QPointF c, double s)
{
    p.setPen(QPen(kTinta, 2.5 * s));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c, 22 * s, 20 * s);
    // From here on the order matters: the patch and the snout go over the white head, and the
    // nostrils and eyes over those.
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(c + QPointF(-9 * s, -8 * s), 7 * s, 6 * s);
    p.setBrush(QColor(240, 170, 170));
    p.drawEllipse(c + QPointF(0, 12 * s), 15 * s, 9 * s);
    p.setBrush(kTinta);
    p.drawEllipse(c + QPointF(-5 * s, 12 * s), 2 * s, 2 * s);
    p.drawEllipse(c + QPointF(5 * s, 12 * s), 2 * s, 2 * s);
    p.drawEllipse(c + QPointF(-8 * s, -2 * s), 2.5 * s, 2.5 * s);
    p.drawEllipse(c + QPointF(8 * s, -2 * s), 2.5 * s, 2.5 * s);
    p.setBrush(QColor(230, 220, 190));
    // The sign mirrors the horn: -1 draws the left one and 1 the right one. The brush is still on,
    // so the space between the curve and its chord is filled as well as stroked.
    for (double l : {-1.0, 1.0}) {
        QPainterPath cuerno(c + QPointF(l * 14 * s, -16 * s));
        cuerno.quadTo(c + QPointF(l * 26 * s, -22 * s), c + QPointF(l * 24 * s, -32 * s));
        p.setPen(QPen(QColor(200, 180, 140), 4 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cuerno);
    }
}

void Piedras(QPainter& p, QColor tinte)
{
    // Listed from the bottom row up, three, two and one. The rows are about 18 apart and a stone
    // is 20 high, so they overlap a little, and painting in this order puts the upper stones in
    // front.
    const std::array<QPointF, 6> sitio = {QPointF(30, 70), QPointF(52, 72), QPointF(74, 70),
                                          QPointF(40, 52), QPointF(62, 52), QPointF(51, 34)};
    for (const QPointF& c : sitio) {
        // The gradient starts up and to the left of the stone's centre, so the whole pile seems
        // lit from the same side.
        QRadialGradient g(c + QPointF(-4, -5), 16);
        g.setColorAt(0, Claro(tinte, 150));
        g.setColorAt(1, Oscuro(tinte, 160));
        p.setBrush(g);
        p.setPen(QPen(Oscuro(tinte, 250), 1.5));
        p.drawEllipse(c, 13, 10);
    }
}

// ---------------------------------------------------------------- families

Dibujo DibujoBarra(int icono)
{
    // Gives back a drawing and not a finished picture, so the menu, message and option icons can
    // reuse it. A number with no case of its own falls to the default, which means that a new
    // constant without a case would show the discard icon.
    switch (icono) {
        case IconoAltavoz:
            return [](QPainter& p) {
                Base(p, kAzul);
                Altavoz(p, true);
            };
        // The speaker without its waves on a grey base, with the stroke last so that it crosses
        // the whole figure.
        case IconoAltavozNO:
            return [](QPainter& p) {
                Base(p, QColor(110, 110, 120));
                Altavoz(p, false);
                Tachado(p);
            };
        case IconoAyudaPantalla:
            return [](QPainter& p) {
                Base(p, kVerde);
                p.setPen(QPen(kBlanco, 4));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(22, 26, 56, 48), 4, 4);
                p.drawLine(QPointF(22, 36), QPointF(78, 36));
                Interrogacion(p, QRectF(22, 36, 56, 40));
            };
        case IconoAyudaPrograma:
            return [](QPainter& p) {
                Base(p, kVerde);
                Interrogacion(p, QRectF(10, 8, 80, 84));
            };
        case IconoEstadisticas:
            return [](QPainter& p) {
                Base(p, kMorado);
                // Heights measured upwards from y = 74: the first bar starts at 74 - 20 = 54 and
                // the tallest at 30. The axis is drawn afterwards, just under their feet.
                const std::array<double, 4> alto = {20, 34, 26, 44};
                for (int i = 0; i < 4; ++i)
                    Relleno(p, Redondeado(QRectF(24 + i * 14, 74 - alto[i], 10, alto[i]), 2),
                            kAmarillo, 1.5, kTinta);
                Linea(p, QPointF(20, 76), QPointF(80, 76), 3);
            };
        case IconoWeb:
            return [](QPainter& p) {
                Base(p, kAzul);
                p.setPen(QPen(kBlanco, 3.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(50, 50), 28, 28);
                p.drawEllipse(QPointF(50, 50), 12, 28);
                p.drawLine(QPointF(22, 50), QPointF(78, 50));
                p.drawLine(QPointF(50, 22), QPointF(50, 78));
                // The two parallels bow towards the equator: the first arc runs from 200 to 340
                // degrees, the lower side of its ellipse, and the second from 20 to 160, the upper
                // side.
                p.drawArc(QRectF(26, 20, 48, 20), 200 * 16, 140 * 16);
                p.drawArc(QRectF(26, 60, 48, 20), 20 * 16, 140 * 16);
            };
        case IconoSalvar:
            return [](QPainter& p) {
                Base(p, kNaranja);
                Disquete(p);
            };
        case IconoPausa:
            return [](QPainter& p) {
                Base(p, kAmarillo);
                p.setPen(Qt::NoPen);
                p.setBrush(kTinta);
                p.drawRoundedRect(QRectF(33, 28, 12, 44), 3, 3);
                p.drawRoundedRect(QRectF(55, 28, 12, 44), 3, 3);
            };
        case IconoContinuar:
            return [](QPainter& p) {
                Base(p, kVerde);
                p.setPen(QPen(kTinta, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(kBlanco);
                // The triangle spans 38 to 72, which looks off centre by its edges, but its
                // centroid is at (38 + 72 + 38) / 3, about 49, so its weight sits in the middle of
                // the base.
                p.drawPolygon(QPolygonF() << QPointF(38, 27) << QPointF(72, 50) << QPointF(38, 73));
            };
        case IconoMinimizar:
            return [](QPainter& p) {
                Base(p, kAzul);
                // The bar at the bottom, then an arrow whose shaft and two barbs meet at (50, 56),
                // above the bar.
                Linea(p, QPointF(30, 70), QPointF(70, 70), 9);
                Linea(p, QPointF(50, 26), QPointF(50, 56), 7);
                Linea(p, QPointF(38, 44), QPointF(50, 56), 7);
                Linea(p, QPointF(62, 44), QPointF(50, 56), 7);
            };
        case IconoCerrar:
            return [](QPainter& p) {
                Base(p, kRojo);
                Cruz(p);
            };
        case IconoMezclador:
            return [](QPainter& p) {
                Base(p, kAzul);
                // The centre of each knob in y, so a smaller number sits higher on its track: 40
                // puts the knob between 35 and 45. The tracks stand at x = 32, 50 and 68.
                const std::array<double, 3> nivel = {40, 62, 32};
                for (int i = 0; i < 3; ++i) {
                    const double x = 32 + i * 18;
                    Linea(p, QPointF(x, 24), QPointF(x, 76), 4);
                    Relleno(p, Redondeado(QRectF(x - 8, nivel[i] - 5, 16, 10), 3), kAmarillo, 1.5,
                            kTinta);
                }
            };
        case IconoSenaVista1:
        case IconoSenaVista3:
            // Both icons share the drawing and differ only in the arrows. The number is captured
            // by copy because the lambda is run after this function has returned.
            return [icono](QPainter& p) {
                Base(p, kAmarillo);
                Ojo(p, QPointF(50, 42));
                Texto(p, QRectF(20, 56, 60, 30), icono == IconoSenaVista1 ? ">>" : "<<", 24,
                      kTinta);
            };
        default:  // IconoDescarte
            return [](QPainter& p) {
                Base(p, kRojo);
                CartaMini(p, QPointF(44, 46), -12, 0);
                // The shaft and both barbs end at (66, 72), so the arrow points down beside the
                // tilted card.
                Linea(p, QPointF(66, 30), QPointF(66, 72), 6);
                Linea(p, QPointF(56, 62), QPointF(66, 72), 6);
                Linea(p, QPointF(76, 62), QPointF(66, 72), 6);
            };
    }
}

Dibujo DibujoMenu(int icono)
{
    // Commands that also have a toolbar button, such as help, hide and close, borrow the drawing
    // from DibujoBarra, so a change there shows in both places. The rest are drawn here, and the
    // default is the copy of files.
    switch (icono) {
        case MenuPartidaNueva:
            return [](QPainter& p) {
                Base(p, kVerde);
                // The cards overlap and are painted from left to right, so the right one ends up
                // in front.
                CartaMini(p, QPointF(36, 54), -20, 3);
                CartaMini(p, QPointF(50, 48), 0, 0);
                CartaMini(p, QPointF(64, 54), 20, 1);
            };
        case MenuCargarPartida:
            return [](QPainter& p) {
                Base(p, kNaranja);
                p.setPen(QPen(kTinta, 3));
                p.setBrush(QColor(250, 210, 100));
                p.drawPolygon(QPolygonF() << QPointF(22, 32) << QPointF(40, 32) << QPointF(46, 38)
                                          << QPointF(78, 38) << QPointF(78, 72) << QPointF(22, 72));
                // The front flap goes over the back of the folder, with its upper edge shifted to
                // the right so that the folder looks open. The ink pen set above still outlines
                // it.
                p.setBrush(QColor(255, 230, 140));
                p.drawPolygon(QPolygonF() << QPointF(22, 72) << QPointF(30, 46) << QPointF(86, 46)
                                          << QPointF(78, 72));
            };
        case MenuOpciones:
            return [](QPainter& p) {
                Base(p, QColor(100, 110, 130));
                QPainterPath rueda;
                // Eight teeth, one every 45 degrees. Moving the origin to the centre before
                // turning makes them go round it, and the save and restore keep one turn from
                // adding to the next.
                for (int i = 0; i < 8; ++i) {
                    p.save();
                    p.translate(50, 50);
                    p.rotate(i * 45);
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(230, 230, 235));
                    p.drawRoundedRect(QRectF(-6, -32, 12, 16), 2, 2);
                    p.restore();
                }
                p.setPen(QPen(kTinta, 2));
                p.setBrush(QColor(230, 230, 235));
                // Drawn after the teeth, whose inner ends lie at radius 16: the disc of radius 21
                // hides them, so teeth and wheel join with no gap. The small circle in the colour
                // of the base then reads as the hole of the axle.
                p.drawEllipse(QPointF(50, 50), 21, 21);
                p.setBrush(QColor(100, 110, 130));
                p.drawEllipse(QPointF(50, 50), 8, 8);
            };
        case MenuAyuda:
            return DibujoBarra(IconoAyudaPrograma);
        case MenuAcercaDe:
            return [](QPainter& p) {
                Base(p, kAzul);
                Texto(p, QRectF(10, 10, 80, 80), "i", 62, kBlanco, true, true);
            };
        case MenuMejores:
            return [](QPainter& p) {
                Base(p, kMorado);
                QPainterPath copa;
                copa.moveTo(30, 26);
                copa.lineTo(70, 26);
                // The two curves mirror each other across x = 50 and bring the outline back to
                // where it began, which closes the cup.
                copa.cubicTo(70, 52, 60, 58, 50, 58);
                copa.cubicTo(40, 58, 30, 52, 30, 26);
                Relleno(p, copa, kAmarillo, 2.5, QColor(120, 80, 0));
                p.setPen(QPen(kAmarillo, 4));
                p.setBrush(Qt::NoBrush);
                // Half circles for the handles: from 90 degrees over 180 gives the left half, from
                // -90 the right half. Both tuck their open ends against the cup.
                p.drawArc(QRectF(20, 28, 16, 18), 90 * 16, 180 * 16);
                p.drawArc(QRectF(64, 28, 16, 18), -90 * 16, 180 * 16);
                // The stem begins one unit inside the cup and ends one unit inside the foot, so no
                // line of background shows between the pieces.
                Relleno(p, Redondeado(QRectF(45, 57, 10, 10), 1), kAmarillo, 2, QColor(120, 80, 0));
                Relleno(p, Redondeado(QRectF(36, 66, 28, 9), 2), kAmarillo, 2, QColor(120, 80, 0));
            };
        case MenuSistema:
            return [](QPainter& p) {
                Base(p, QColor(70, 80, 100));
                Relleno(p, Redondeado(QRectF(22, 26, 56, 38), 3), QColor(230, 230, 235), 2.5,
                        kTinta);
                p.fillRect(QRectF(27, 31, 46, 28), QColor(60, 140, 220));
                Relleno(p, Redondeado(QRectF(38, 68, 24, 6), 2), QColor(230, 230, 235), 2, kTinta);
                // The neck comes last and bridges the gap from the bottom of the screen at 64 to
                // the top of the stand at 68.
                Linea(p, QPointF(50, 64), QPointF(50, 68), 4, QColor(230, 230, 235));
            };
        case MenuOcultar:
            return DibujoBarra(IconoMinimizar);
        case MenuSalir:
            return [](QPainter& p) {
                Base(p, kRojo);
                Relleno(p, Redondeado(QRectF(26, 22, 30, 56), 2), QColor(150, 90, 40), 2.5, kTinta);
                p.setBrush(kAmarillo);
                p.drawEllipse(QPointF(50, 52), 3, 3);
                // The arrow starts at the right edge of the door, x = 56, so it seems to come out
                // of it.
                Linea(p, QPointF(56, 50), QPointF(80, 50), 6);
                Linea(p, QPointF(70, 40), QPointF(80, 50), 6);
                Linea(p, QPointF(70, 60), QPointF(80, 50), 6);
            };
        case MenuGuardarCerrar:
            return [](QPainter& p) {
                Base(p, kNaranja);
                Disquete(p);
                p.setPen(QPen(kVerde, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                // The tick is set towards the lower right so that the disk stays recognisable.
                // drawPolyline doesn't fill, so the white brush left by Disquete has no effect on
                // it.
                p.drawPolyline(QPolygonF()
                               << QPointF(52, 66) << QPointF(62, 76) << QPointF(84, 50));
            };
        case MenuCerrarVentana:
            return DibujoBarra(IconoCerrar);
        default:  // MenuCopiarFicheros
            return [](QPainter& p) {
                Base(p, kAzul);
                for (int i = 0; i < 2; ++i) {
                    // The second sheet is shifted by (14, 12) and painted over the first, which
                    // leaves the top and left edges of the first in view.
                    const QRectF hoja(26 + i * 14, 22 + i * 12, 32, 42);
                    Relleno(p, Redondeado(hoja, 2), kBlanco, 2.5, kTinta);
                    p.setPen(QPen(QColor(150, 150, 160), 2));
                    // Lines of text every 7 units, stopping short of the lower edge: on the first
                    // sheet, from 22 to 64, they fall at 32, 39, 46 and 53.
                    for (double y = hoja.top() + 10; y < hoja.bottom() - 6; y += 7)
                        p.drawLine(QPointF(hoja.left() + 6, y), QPointF(hoja.right() - 6, y));
                }
            };
    }
}

Dibujo DibujoNumero(QColor base, const QString& texto, double altura)
{
    // Captures by copy: the drawing outlives this call, and references to the colour and the text
    // would be left dangling.
    return [=](QPainter& p) {
        Base(p, base);
        Texto(p, QRectF(5, 5, 90, 90), texto, altura, kBlanco, true, true);
    };
}

Dibujo DibujoMensaje(int icono)
{
    // Information and the cross reuse the menu and toolbar drawings, so they look alike all over
    // the program. The default is the tick.
    switch (icono) {
        case MensajeInformacion:
            return DibujoMenu(MenuAcercaDe);
        case MensajeAtencion:
            // The triangle is itself the ground of this icon, so there is no call to Base.
            return [](QPainter& p) {
                QPainterPath triangulo;
                triangulo.moveTo(50, 8);
                triangulo.lineTo(94, 88);
                triangulo.lineTo(6, 88);
                triangulo.closeSubpath();
                Relleno(p, triangulo, kAmarillo, 5, QColor(120, 80, 0));
                Texto(p, QRectF(20, 28, 60, 60), "!", 52, kTinta, true, true);
            };
        case MensajeCruz:
            return DibujoBarra(IconoCerrar);
        case MensajePregunta:
            return [](QPainter& p) {
                Base(p, QColor(30, 140, 180));
                Interrogacion(p, QRectF(10, 8, 80, 84));
            };
        default:
            return [](QPainter& p) {
                Base(p, kVerde);
                Visto(p);
            };
    }
}

// Seven segments, lit in red, on a black ground.
QImage Digito(int digito)
{
    // Takes 0 to 9 for the digits, 10 for the lit colon and anything above for the unlit one. The
    // two colons differ only in colour, so switching between them makes the dots blink in place.
    return IconoRect(24, 40, 60, 100, [digito](QPainter& p) {
        p.fillRect(QRectF(0, 0, 60, 100), QColor(15, 15, 18));
        const QColor encendido(255, 60, 40), apagado(60, 20, 20);
        // Has to return before the table below is read, which has entries for 0 to 9 only.
        if (digito >= 10) {
            p.setPen(Qt::NoPen);
            p.setBrush(digito == 10 ? encendido : apagado);
            p.drawEllipse(QPointF(30, 33), 7, 7);
            p.drawEllipse(QPointF(30, 67), 7, 7);
            return;
        }
        // Bit s of a digit's mask lights segmentos[s], so the two tables must keep the same order.
        // For the digit 1, 0x06 has bits 1 and 2 set, and those are the two vertical segments on
        // the right.
        static const std::array<int, 10> mascara = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                    0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        const std::array<QLineF, 7> segmentos = {QLineF(16, 10, 44, 10), QLineF(50, 16, 50, 44),
                                                 QLineF(50, 56, 50, 84), QLineF(16, 90, 44, 90),
                                                 QLineF(10, 56, 10, 84), QLineF(10, 16, 10, 44),
                                                 QLineF(16, 50, 44, 50)};
        for (int s = 0; s < 7; ++s) {
            // The shift binds tighter than the mask and the mask tighter than the choice, so this
            // tests bit s. Unlit segments are drawn too, in a dark red, like those of a real
            // display.
            p.setPen(QPen(mascara[digito] >> s & 1 ? encendido : apagado, 9, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(segmentos[s]);
        }
    });
}

// A bar of 200 x 20 whose box has the same size, so the coordinates are pixels. The score bars and
// the progress bars both come from here.
QImage BarraColor(QColor color)
{
    return IconoRect(200, 20, 200, 20, [color](QPainter& p) {
        QLinearGradient g(0, 0, 0, 20);
        g.setColorAt(0, Claro(color, 160));
        g.setColorAt(0.45, color);
        g.setColorAt(1, Oscuro(color, 150));
        p.setPen(QPen(Oscuro(color, 200), 1));
        p.setBrush(g);
        // Inset by half a pixel so that the one pixel outline falls on whole pixels and stays
        // within the picture.
        p.drawRoundedRect(QRectF(0.5, 0.5, 199, 19), 5, 5);
    });
}

QImage Cola(int asiento)
{
    // seat 0 speaks from below, 1 from the right, 2 from above (its bubble sits
    // over its head), 3 from the left
    return Icono(48, [asiento](QPainter& p) {
        QPolygonF cola;
        // The tails hang from the top edge and differ in where the tip falls at the bottom: far
        // right for seat 1, far left for seat 3, and near the middle for 0 and 2.
        switch (asiento) {
            case 0:
                cola << QPointF(30, 0) << QPointF(70, 0) << QPointF(40, 100);
                break;
            case 1:
                cola << QPointF(20, 0) << QPointF(60, 0) << QPointF(100, 100);
                break;
            case 2:
                cola << QPointF(30, 0) << QPointF(70, 0) << QPointF(55, 100);
                break;
            default:
                cola << QPointF(40, 0) << QPointF(80, 0) << QPointF(0, 100);
                break;
        }
        p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(cola);
        // A white line over the top edge hides the outline there, so the tail seems to open into
        // the bubble. It relies on the cases above listing the two upper corners first; with
        // another order it would wipe out one of the sides.
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(cola[0] + QPointF(3, 2), cola[1] + QPointF(-3, 2));
    });
}

QImage Tanteo(int pieza)
{
    // The pieces don't share one size: the round tokens are 40 pixels, the stones 48, and the bars
    // 200 x 20. The default gives the other side's stones.
    switch (pieza) {
        case TanteoVacio:
            return Icono(40, [](QPainter& p) {
                // A dashed ring with a nearly clear fill, so an empty place on the board lets its
                // background show through.
                p.setPen(QPen(QColor(200, 200, 210), 5, Qt::DashLine));
                p.setBrush(QColor(255, 255, 255, 30));
                p.drawEllipse(QPointF(50, 50), 40, 40);
            });
        case TanteoJuegoGanado:
            return Icono(40, [](QPainter& p) { DibujaOro(p, QPointF(50, 50), 44); });
        case TanteoVacaGanada:
            return Icono(40, [](QPainter& p) {
                BaseIcono(p, QRectF(0, 0, 100, 100), QColor(90, 160, 60));
                Vaca(p, QPointF(50, 56), 1.3);
            });
        case TanteoBarraNosotros:
            return BarraColor(QColor(40, 190, 60));
        case TanteoBarraEllos:
            return BarraColor(QColor(30, 190, 200));
        case TanteoBarraAmarilla:
            return BarraColor(QColor(240, 210, 30));
        case TanteoBarraAviso:
            return IconoRect(200, 20, 200, 20, [](QPainter& p) {
                p.setPen(QPen(QColor(120, 0, 0), 1));
                p.setBrush(QColor(220, 30, 30));
                p.drawRoundedRect(QRectF(0.5, 0.5, 199, 19), 5, 5);
                // Set after the bar's body so that the stripes stay inside it and don't run over
                // its outline.
                p.setClipRect(QRectF(1, 1, 198, 18));
                p.setPen(QPen(QColor(255, 200, 40), 5));
                // Each stripe leans 20 units to the right over the height of the bar. The first
                // starts at -20 so that it reaches the top left corner, and the last start past
                // the right end; without that margin the corners would be bare.
                for (double x = -20; x < 220; x += 16)
                    p.drawLine(QPointF(x, 20), QPointF(x + 20, 0));
            });
        case TanteoPiedrasNosotros:
            return Icono(48, [](QPainter& p) { Piedras(p, QColor(90, 180, 90)); });
        default:
            return Icono(48, [](QPainter& p) { Piedras(p, QColor(80, 170, 190)); });
    }
}

// Lit and unlit share the shape, the rim and the position of the highlight, and only the three
// colours of the gradient change, so swapping the pictures doesn't make the light jump.
QImage Luz(bool encendida)
{
    return Icono(32, [encendida](QPainter& p) {
        QRadialGradient g(QPointF(42, 40), 40);
        g.setColorAt(0, encendida ? QColor(200, 255, 200) : QColor(60, 90, 60));
        g.setColorAt(0.5, encendida ? QColor(40, 230, 60) : QColor(25, 60, 30));
        g.setColorAt(1, encendida ? QColor(0, 120, 20) : QColor(10, 30, 12));
        p.setBrush(g);
        p.setPen(QPen(QColor(30, 30, 30), 5));
        p.drawEllipse(QPointF(50, 50), 42, 42);
    });
}

// The pause bars, or the play triangle on the box's green.
QImage CajaPausa(bool continuar)
{
    return Icono(128, [continuar](QPainter& p) {
        QLinearGradient g(0, 0, 0, 100);
        g.setColorAt(0, continuar ? QColor(90, 200, 110) : QColor(80, 110, 200));
        g.setColorAt(1, continuar ? QColor(20, 90, 35) : QColor(20, 30, 90));
        p.setBrush(g);
        p.setPen(QPen(QColor(230, 230, 250), 3));
        p.drawRoundedRect(QRectF(4, 4, 92, 92), 16, 16);
        // The frame needed a pen, the symbol doesn't: without this the bars and the triangle would
        // get its pale outline.
        p.setPen(Qt::NoPen);
        p.setBrush(kBlanco);
        if (continuar) {
            p.drawPolygon(QPolygonF() << QPointF(36, 24) << QPointF(74, 50) << QPointF(36, 76));
        } else {
            p.drawRoundedRect(QRectF(30, 24, 14, 52), 4, 4);
            p.drawRoundedRect(QRectF(56, 24, 14, 52), 4, 4);
        }
    });
}

QImage Cursor()
{
    return Icono(32, [](QPainter& p) {
        // One closed outline, clockwise from the left side of the raised finger. The curve at its
        // tip tops out at (37, 4), about pixel (12, 1) of the 32 pixel picture, which counts for a
        // hot spot meant to lie on the fingertip.
        QPainterPath mano;
        mano.moveTo(30, 40);
        mano.lineTo(30, 8);
        mano.quadTo(37, 0, 44, 8);
        mano.lineTo(44, 38);
        // The three folded fingers, 12 units wide each. One ends where the next begins, at 56 and
        // 68, and the last ends at 80, where the side of the hand goes on downwards.
        for (double x : {44.0, 56.0, 68.0}) {
            mano.lineTo(x, 36);
            mano.quadTo(x + 6, 28, x + 12, 36);
        }
        mano.lineTo(80, 70);
        mano.quadTo(76, 92, 56, 94);
        mano.lineTo(42, 94);
        // Back up round the thumb on the left, to the foot of the raised finger.
        mano.quadTo(24, 80, 12, 56);
        mano.quadTo(14, 46, 24, 50);
        mano.lineTo(30, 58);
        mano.closeSubpath();
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(mano);
    });
}

void Abanico(QPainter& p, QPointF c, double escala)
{
    // Tens are the suit and units the card: 30 is suit 3 with units 0, and 19 is suit 1 with units
    // 9. Units of 9 are drawn as a king and any other card as a single large sign of its suit.
    const std::array<int, 4> cartas = {30, 9, 0, 19};
    for (int i = 0; i < 4; ++i) {
        p.save();
        // Turns the cards round a point 40 * escala below the centre of the fan, as if held in a
        // hand: down to the pivot, turn, and back up. Turning at the centre itself would only spin
        // them one on top of another. The angles are -33, -11, 11 and 33 degrees.
        p.translate(c + QPointF(0, 40 * escala));
        p.rotate(-33 + i * 22);
        p.translate(0, -40 * escala);
        p.setPen(QPen(kTinta, 2 * escala));
        p.setBrush(QColor(255, 252, 240));
        const QRectF carta(-22 * escala, -32 * escala, 44 * escala, 64 * escala);
        p.drawRoundedRect(carta, 4 * escala, 4 * escala);
        const int n = cartas[i];
        // The figure gets thinner margins than the sign, so it fills nearly the whole card.
        if (n % 10 == 9)
            DibujaFiguraCarta(p, carta.adjusted(5 * escala, 4 * escala, -5 * escala, -4 * escala),
                              2, n / 10);
        else
            DibujaPalo(p, carta.adjusted(6 * escala, 10 * escala, -6 * escala, -10 * escala),
                       n / 10);
        p.restore();
    }
}

// Box and picture are both 468 x 60, so the numbers are pixels. At scale 0.55 a card is about 24 x
// 35, and the fan, even with its outer cards turned, stays within the height of the strip.
QImage Banner()
{
    return IconoRect(468, 60, 468, 60, [](QPainter& p) {
        QLinearGradient g(0, 0, 468, 0);
        g.setColorAt(0, QColor(20, 90, 45));
        g.setColorAt(1, QColor(10, 40, 90));
        p.fillRect(QRectF(0, 0, 468, 60), g);
        p.save();
        Abanico(p, QPointF(40, 28), 0.55);
        p.restore();
        Texto(p, QRectF(80, 2, 300, 36), "Borinda", 32, QColor(255, 220, 90), true, true);
        Texto(p, QRectF(80, 36, 300, 20), QString::fromUtf8("El mus de parejas"), 14, kBlanco,
              false);
        // The four signs start at 380, 401, 422 and 443, one pixel apart, and the last one ends 5
        // pixels before the right edge.
        for (int palo = 0; palo < 4; ++palo)
            DibujaPalo(p, QRectF(380 + palo * 21, 18, 20, 24), palo);
    });
}

// Index 0 is the fan of cards on green; any other gives two court figures on blue, the king of
// suit 0 and the horse of suit 2.
QImage AcercaDe(int indice)
{
    return IconoRect(240, 180, 240, 180, [indice](QPainter& p) {
        QRadialGradient tapete(QPointF(120, 90), 160);
        tapete.setColorAt(0, indice == 0 ? QColor(50, 150, 80) : QColor(60, 90, 170));
        tapete.setColorAt(1, indice == 0 ? QColor(10, 60, 30) : QColor(15, 25, 70));
        p.fillRect(QRectF(0, 0, 240, 180), tapete);
        if (indice == 0) {
            Abanico(p, QPointF(120, 85), 1.5);
        } else {
            DibujaFiguraCarta(p, QRectF(20, 20, 90, 148), 2, 0);
            DibujaFiguraCarta(p, QRectF(130, 20, 90, 148), 1, 2);
        }
    });
}

}  // namespace

// Kept out of the unnamed namespace so that other sources can ask for a size of their own. The
// frame and the fan are drawn in box units, so they scale with it.
QImage IconoPrograma(int lado)
{
    return Icono(lado, [](QPainter& p) {
        QRadialGradient tapete(QPointF(40, 35), 80);
        tapete.setColorAt(0, QColor(60, 170, 90));
        tapete.setColorAt(1, QColor(15, 80, 40));
        p.setBrush(tapete);
        p.setPen(QPen(QColor(120, 70, 30), 5));
        p.drawRoundedRect(QRectF(3, 3, 94, 94), 18, 18);
        Abanico(p, QPointF(50, 50), 1.0);
    });
}

// Appends one job per picture: its name, the text v and a function that paints it. Nothing is
// painted here. The functions are stored and run later, so they take their loop values by copy; a
// reference would point to a variable that no longer exists.
void AnadeIconos(ListaTrabajos& lista)
{
    // The same text goes with all the jobs added here, so a change in any of its three parts
    // alters it for the whole set of icons.
    const std::string v = std::string(kHuellaIconos) + kHuellaFiguras + kHuellaPintura;
    for (int i = 0; i < kIconosBarra; ++i)
        lista.push_back({ImagenIconoBarra(i), v, [i] { return Icono(64, DibujoBarra(i)); }});
    // Index 0 is the light off and 1 the light on.
    for (int i = 0; i < 2; ++i)
        lista.push_back({ImagenLuzActividad(i), v, [i] { return Luz(i == 1); }});
    lista.push_back({ImagenCajaPausa(), v, [] { return CajaPausa(false); }});
    lista.push_back({ImagenCajaContinuar(), v, [] { return CajaPausa(true); }});
    for (int i = 0; i < kIconosMenu; ++i)
        lista.push_back({ImagenIconoMenu(i), v, [i] { return Icono(64, DibujoMenu(i)); }});

    // The number itself is the argument of the name and the label on the icon, so the list in the
    // loop is the only place to change for another amount.
    for (int piedras : {30, 40})
        lista.push_back({ImagenOpcionPiedras(piedras), v, [piedras] {
                             return Icono(64, [piedras](QPainter& p) {
                                 Base(p, QColor(120, 120, 130));
                                 Piedras(p, QColor(200, 200, 190));
                                 // Written after the stones because its box overlaps the top of
                                 // the pile, which would otherwise cover the figures.
                                 Texto(p, QRectF(10, 8, 80, 40), QString::number(piedras), 34,
                                       kBlanco);
                             });
                         }});
    for (int vacas : {0, 1, 3})
        lista.push_back({ImagenOpcionDuracion(vacas), v, [vacas] {
                             // Zero has no cow to show and gets a plain label; 1 and 3 get the cow
                             // with the number to its right.
                             if (vacas == 0) return Icono(64, DibujoNumero(kVerde, "1J", 44));
                             return Icono(64, [vacas](QPainter& p) {
                                 Base(p, QColor(90, 160, 60));
                                 Vaca(p, QPointF(42, 58), 1.05);
                                 Texto(p, QRectF(58, 14, 36, 40), QString::number(vacas), 34,
                                       kBlanco);
                             });
                         }});
    // True gives the red icon with a 4 and false the blue one with an 8, both under the same
    // crown.
    for (bool cuatro : {true, false})
        lista.push_back({ImagenOpcionReyes(cuatro), v, [cuatro] {
                             return Icono(64, [cuatro](QPainter& p) {
                                 Base(p, cuatro ? kRojo : kAzul);
                                 QPainterPath corona;
                                 corona.moveTo(24, 44);
                                 corona.lineTo(24, 20);
                                 corona.lineTo(37, 32);
                                 corona.lineTo(50, 16);
                                 corona.lineTo(63, 32);
                                 corona.lineTo(76, 20);
                                 corona.lineTo(76, 44);
                                 corona.closeSubpath();
                                 Relleno(p, corona, kAmarillo, 2.5, QColor(120, 80, 0));
                                 Texto(p, QRectF(10, 44, 80, 46), cuatro ? "4" : "8", 40, kBlanco);
                             });
                         }});
    for (int nivel = 0; nivel < 4; ++nivel)
        lista.push_back(
            {ImagenOpcionNivel(nivel), v, [nivel] {
                 // The table is static, so the inner lambda can read it without a capture. It goes
                 // with the loop's four levels: level 0 is green with one star, level 3 red with
                 // four.
                 static const std::array<QColor, 4> color = {kVerde, kAzul, kNaranja, kRojo};
                 return Icono(64, [nivel](QPainter& p) {
                     Base(p, color[nivel]);
                     Estrellas(p, nivel + 1);
                 });
             }});
    // Both answers of four yes or no options. The negative one is either a different picture or
    // the same on grey and struck out.
    for (bool si : {true, false}) {
        lista.push_back({ImagenOpcionVoces(si), v, [si] {
                             return Icono(
                                 64, si ? DibujoBarra(IconoAltavoz) : DibujoBarra(IconoAltavozNO));
                         }});
        lista.push_back({ImagenOpcionTaberna(si), v, [si] {
                             return Icono(64, [si](QPainter& p) {
                                 Base(p, si ? QColor(150, 90, 40) : QColor(230, 130, 170));
                                 if (si) {  // a beer mug
                                     Relleno(p, Redondeado(QRectF(28, 30, 34, 46), 4),
                                             QColor(245, 180, 30), 3, kTinta);
                                     // The foam is centred on the rim of the mug and is 2 units
                                     // wider on both sides, so it seems to brim over.
                                     Relleno(p, Elipse(QPointF(45, 30), 19, 8), kBlanco, 2, kTinta);
                                     p.setPen(QPen(kTinta, 5));
                                     p.setBrush(Qt::NoBrush);
                                     // The right half of an ellipse whose centre is close to the
                                     // side of the mug, so the ends of the handle meet it.
                                     p.drawArc(QRectF(54, 38, 20, 26), -90 * 16, 180 * 16);
                                 } else {  // a baby's bottle
                                     Relleno(p, Redondeado(QRectF(36, 38, 28, 40), 8), kBlanco, 3,
                                             kTinta);
                                     Relleno(p, Redondeado(QRectF(34, 32, 32, 8), 3),
                                             QColor(120, 180, 240), 2, kTinta);
                                     Relleno(p, Elipse(QPointF(50, 24), 7, 9),
                                             QColor(250, 200, 130), 2, kTinta);
                                 }
                             });
                         }});
        lista.push_back({ImagenOpcion31Real(si), v, [si] {
                             return Icono(64, [si](QPainter& p) {
                                 Base(p, si ? kMorado : QColor(110, 110, 120));
                                 Texto(p, QRectF(5, 20, 90, 60), "31", 46, kAmarillo, true, true);
                                 // After the text, so that the stroke crosses the number.
                                 if (!si) Tachado(p);
                             });
                         }});
        lista.push_back({ImagenOpcionMaestro(si), v, [si] {
                             return Icono(64, [si](QPainter& p) {  // a master's cap
                                 Base(p, si ? QColor(30, 60, 140) : QColor(110, 110, 120));
                                 QPainterPath birrete;
                                 birrete.moveTo(50, 22);
                                 birrete.lineTo(84, 38);
                                 birrete.lineTo(50, 54);
                                 birrete.lineTo(16, 38);
                                 birrete.closeSubpath();
                                 // The part that fits the head goes first, so that the board laid
                                 // over it hides its upper edge.
                                 Relleno(p, Redondeado(QRectF(32, 44, 36, 22), 4), kTinta, 2,
                                         kTinta);
                                 Relleno(p, birrete, QColor(40, 40, 50), 2, kTinta);
                                 p.setPen(QPen(kAmarillo, 3));
                                 // The cord hangs from close to the right corner of the board, and
                                 // its tassel covers the lower end.
                                 p.drawLine(QPointF(80, 40), QPointF(80, 66));
                                 Relleno(p, Elipse(QPointF(80, 70), 4, 5), kAmarillo, 1, kAmarillo);
                                 if (!si) Tachado(p);
                             });
                         }});
    }
    for (int i = 0; i < kIconosMensaje; ++i)
        lista.push_back({ImagenIconoMensaje(i), v, [i] { return Icono(64, DibujoMensaje(i)); }});
    lista.push_back({ImagenFondoBarra(), v, [] {
                         // The empty track of a progress bar, with the same size, inset and
                         // corners as BarraColor so that a bar laid over it matches. Its gradient
                         // goes from dark to light, the reverse of the bars, which makes it look
                         // sunken.
                         return IconoRect(200, 20, 200, 20, [](QPainter& p) {
                             QLinearGradient g(0, 0, 0, 20);
                             g.setColorAt(0, QColor(40, 40, 45));
                             g.setColorAt(1, QColor(110, 110, 120));
                             p.setBrush(g);
                             p.setPen(QPen(QColor(20, 20, 20), 1));
                             p.drawRoundedRect(QRectF(0.5, 0.5, 199, 19), 5, 5);
                         });
                     }});
    // Static because the jobs read it after this function has returned. It needs kColoresBarra
    // entries: with fewer, the rest would be invalid colours, and with more it wouldn't compile.
    static const std::array<QColor, kColoresBarra> colores = {
        QColor(40, 90, 220),  QColor(30, 190, 210), QColor(220, 40, 40),
        QColor(200, 50, 200), QColor(40, 190, 60),  QColor(240, 210, 30)};
    for (int i = 0; i < kColoresBarra; ++i)
        lista.push_back({ImagenBarraProgreso(i), v, [i] { return BarraColor(colores[i]); }});
    // Twelve pictures: the ten digits, then the lit colon as 10 and the unlit one as 11, in the
    // numbering that Digito expects.
    for (int d = 0; d < 12; ++d)
        lista.push_back({ImagenDigitoReloj(d), v, [d] { return Digito(d); }});
    for (int s = 0; s < 4; ++s)
        lista.push_back({ImagenColaBocadillo(s), v, [s] { return Cola(s); }});
    for (int i = 0; i < kImagenesTanteo; ++i)
        lista.push_back({ImagenTanteoPieza(i), v, [i] { return Tanteo(i); }});
    lista.push_back({ImagenCursorMano(), v, [] { return Cursor(); }});
    // 256 pixels, the largest of the square pictures in this list.
    lista.push_back({ImagenIconoPrograma(), v, [] { return IconoPrograma(256); }});
    lista.push_back({ImagenBanner(), v, [] { return Banner(); }});
    for (int i = 0; i < 2; ++i)
        lista.push_back({ImagenAcercaDe(i), v, [i] { return AcercaDe(i); }});
}
