/*
 * Draws the four suit emblems and the three court figures of a Spanish deck with plain QPainter
 * shapes. DibujaFiguraCarta maps the target rectangle onto a 700 x 1150 grid, picks the costume
 * for the suit and calls the figure, which paints itself from back to front in fixed grid
 * coordinates and ends by putting the emblem in its hand through Objeto. DibujaPalo draws an
 * emblem alone, fitted to a rectangle. Suits are numbered 0 coins, 1 cups, 2 swords and 3 clubs.
 * The private helpers change pen, brush and sometimes transform freely; the public drawing
 * functions shield their caller with save and restore.
 */
#include "tools/recursos/imagenes/Figuras.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "tools/recursos/imagenes/Pintura.h"

namespace {

// The three golds are the highlight, body and rim of the coin. The last two also serve as fill and
// outline for the cup's trim, the sword's hilt and the crown.
const QColor kOroClaro(255, 232, 128);
const QColor kOro(222, 168, 20);
const QColor kOroOscuro(140, 90, 0);
const QColor kPiel(241, 200, 160);
const QColor kTinta(50, 35, 30);

// Along an axis: the painter is moved so that x runs from `desde` to `hasta`.
double Alinea(QPainter& p, QPointF desde, QPointF hasta)
{
    // Returns the distance between the points, which callers use as the length of their shape. The
    // painter stays moved and turned, so the caller must wrap the call in save and restore.
    const QPointF d = hasta - desde;
    p.translate(desde);
    // atan2 gives radians and rotate wants degrees. From (0, 0) to (0, -100) the angle is -90, so
    // x then runs up the canvas and a shape drawn along it stands upright.
    p.rotate(std::atan2(d.y(), d.x()) * 180.0 / M_PI);
    return std::hypot(d.x(), d.y());
}

// principal dresses the body and sleeves; segundo is the contrast, used for the page's legs, the
// caps, the saddle cloth and the king's cape.
struct Traje {
    QColor principal, segundo;
};
Traje TrajeDePalo(int palo)
{
    // The rows follow the suit numbers, so their order matters. The outer pair of braces is the
    // std::array and the inner one the plain array it holds.
    static const std::array<Traje, 4> trajes = {{
        {QColor(198, 40, 40), QColor(242, 194, 48)},
        {QColor(30, 90, 168), QColor(198, 40, 40)},
        {QColor(46, 125, 50), QColor(198, 40, 40)},
        {QColor(198, 40, 40), QColor(30, 90, 168)},
    }};
    // The remainder wraps numbers above 3, but keeps the sign of a negative one, so palo must be 0
    // or more.
    return trajes[palo % 4];
}

// c is the centre of the face and r its half height. All measures, line widths included, are
// multiples of r, so the king's 82 and the rider's 62 give the same face at two sizes.
void Cabeza(QPainter& p, QPointF c, double r, bool barba, QColor pelo)
{
    p.setPen(QPen(kTinta, r * 0.06));
    // hair behind the face
    p.setBrush(pelo);
    // Wider than the face (1.08 r against 0.86 r) and raised by 0.1 r, so hair shows at the sides
    // and 0.15 r above the forehead, while the chin hides its lower edge.
    p.drawEllipse(c + QPointF(0, -r * 0.1), r * 1.08, r * 1.05);
    p.setBrush(kPiel);
    p.drawEllipse(c, r * 0.86, r);
    if (barba) {
        QPainterPath b;
        b.moveTo(c + QPointF(-r * 0.85, r * 0.05));
        // The first curve goes under the chin from cheek to cheek and the second comes back higher
        // up, leaving a crescent. On the centre line it spans about 0.46 r to 0.99 r.
        b.cubicTo(c + QPointF(-r * 0.8, r * 1.3), c + QPointF(r * 0.8, r * 1.3),
                  c + QPointF(r * 0.85, r * 0.05));
        b.cubicTo(c + QPointF(r * 0.5, r * 0.6), c + QPointF(-r * 0.5, r * 0.6),
                  c + QPointF(-r * 0.85, r * 0.05));
        p.setBrush(pelo);
        p.drawPath(b);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kTinta);
    p.drawEllipse(c + QPointF(-r * 0.32, -r * 0.1), r * 0.1, r * 0.12);
    p.drawEllipse(c + QPointF(r * 0.32, -r * 0.1), r * 0.1, r * 0.12);
    p.setPen(QPen(kTinta, r * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -r * 0.02), c + QPointF(-r * 0.08, r * 0.25));
    p.setPen(QPen(QColor(170, 40, 40), r * 0.08, Qt::SolidLine, Qt::RoundCap));
    // The mouth lies at 0.5 r, inside the beard's crescent, so it has to be painted after the
    // beard or the king would lose it.
    p.drawLine(c + QPointF(-r * 0.18, r * 0.5), c + QPointF(r * 0.18, r * 0.5));
}

// Places the emblem around the hand. Each one is measured in its own way, the coin by radius, the
// cup by height, the sword and club by their two ends, so each case has its own factors of escala.
void Objeto(QPainter& p, int palo, QPointF mano, double escala)
{
    switch (palo) {
        case 0:
            // The centre is 1.1 above the hand and the radius 1.25, so the rim dips 0.15 below the
            // hand's centre and the coin looks held rather than floating.
            DibujaOro(p, mano + QPointF(0, -escala * 1.1), escala * 1.25);
            break;
        case 1:
            DibujaCopa(p, mano + QPointF(0, -escala * 1.2), escala * 2.7);
            break;
        case 2:
            // The sword is 5.6 escala long with the hand 0.4 from its lower end, about 7% of the
            // way. That falls on the grip, which DibujaEspada draws between 4% and 19%.
            DibujaEspada(p, mano + QPointF(0, escala * 0.4), mano + QPointF(0, -escala * 5.2),
                         escala * 0.5);
            break;
        default:
            DibujaBasto(p, mano + QPointF(0, escala * 0.5),
                        mano + QPointF(escala * 0.4, -escala * 4.6), escala * 0.7);
            break;
    }
}

void Mano(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(kTinta, r * 0.15));
    p.setBrush(kPiel);
    p.drawEllipse(c, r, r);
}

// The arm is one straight line widened into a band, so that the sleeve gets an ink outline of its
// own. Callers draw the hand afterwards to cover the cuff.
void Brazo(QPainter& p, QPointF hombro, QPointF mano, double grosor, QColor color)
{
    QPainterPath camino(hombro);
    camino.lineTo(mano);
    Relleno(p, Trazo(camino, grosor), color, 4, kTinta);
}

// The page, built around the axis x = 350. Order does the hiding: the tunic covers the tops of the
// legs, the cap the top of the head, and the emblem goes over the hand.
void Sota(QPainter& p, const Traje& t, int palo)
{
    // legs and shoes
    p.setPen(QPen(kTinta, 4));
    p.setBrush(t.segundo);
    p.drawRect(QRectF(285, 850, 55, 230));
    p.drawRect(QRectF(360, 850, 55, 230));
    p.setBrush(kTinta);
    p.drawRoundedRect(QRectF(270, 1070, 80, 40), 15, 15);
    p.drawRoundedRect(QRectF(350, 1070, 80, 40), 15, 15);
    // tunic
    QPainterPath tunica;
    tunica.moveTo(255, 430);
    tunica.lineTo(445, 430);
    tunica.lineTo(510, 870);
    tunica.quadTo(350, 900, 190, 870);
    tunica.closeSubpath();
    Relleno(p, tunica, t.principal, 5, kTinta);
    // At this height the tunic reaches from about 225 to 475, so a belt from 230 to 470 stays
    // inside its outline.
    p.fillRect(QRectF(230, 630, 240, 28), kOro);
    p.setPen(QPen(t.segundo, 14));
    p.drawLine(QPointF(350, 440), QPointF(350, 630));
    p.drawLine(QPointF(350, 660), QPointF(350, 880));
    Brazo(p, QPointF(265, 460), QPointF(210, 700), 55, t.principal);
    Mano(p, QPointF(210, 715), 28);
    Brazo(p, QPointF(440, 460), QPointF(510, 560), 55, t.principal);
    Mano(p, QPointF(515, 575), 28);
    Cabeza(p, QPointF(350, 340), 78, false, QColor(120, 70, 30));
    // cap with a feather
    p.setPen(QPen(kTinta, 4));
    p.setBrush(t.segundo);
    p.drawEllipse(QPointF(350, 268), 110, 32);
    p.setBrush(t.principal);
    // Qt counts these angles in sixteenths of a degree, so 180 * 16 is half a turn: the upper half
    // of the ellipse, with its flat side at y = 260 resting on the brim.
    p.drawChord(QRectF(270, 200, 160, 120), 0, 180 * 16);
    QPainterPath pluma;
    pluma.moveTo(410, 240);
    pluma.cubicTo(480, 150, 540, 160, 560, 120);
    Relleno(p, Trazo(pluma, 22), QColor(250, 250, 250), 3, kTinta);
    Objeto(p, palo, QPointF(520, 560), 90);
}

// The knight: first the horse, then the rider on top of it, all in the same grid as the other two
// figures.
void Caballo(QPainter& p, const Traje& t, int palo)
{
    // Even suits, coins and swords, ride a pale horse; odd ones, cups and clubs, a brown one. The
    // mane follows the same test.
    const QColor pelaje = palo % 2 == 0 ? QColor(238, 236, 228) : QColor(150, 95, 50);
    const QColor crin = palo % 2 == 0 ? QColor(150, 150, 150) : QColor(70, 40, 20);
    // legs behind the body
    for (double x : {200.0, 260.0, 420.0, 480.0}) {
        // The legs start at y = 800, inside the body's ellipse, which is filled afterwards and
        // hides where they join.
        QPainterPath pata(QPointF(x, 800));
        pata.cubicTo(QPointF(x - 10, 900), QPointF(x + 15, 980), QPointF(x, 1070));
        Relleno(p, Trazo(pata, 42), pelaje, 4, kTinta);
        p.setBrush(kTinta);
        p.drawRoundedRect(QRectF(x - 26, 1060, 52, 30), 8, 8);
    }
    QPainterPath cola(QPointF(130, 730));
    cola.cubicTo(QPointF(60, 780), QPointF(90, 880), QPointF(60, 960));
    Relleno(p, Trazo(cola, 36), crin, 3, kTinta);
    Relleno(p, Elipse(QPointF(330, 760), 215, 110), pelaje, 5, kTinta);
    QPainterPath cuello;
    cuello.moveTo(440, 700);
    cuello.lineTo(520, 520);
    cuello.lineTo(600, 540);
    cuello.lineTo(540, 760);
    cuello.closeSubpath();
    Relleno(p, cuello, pelaje, 5, kTinta);
    p.save();
    // Moving the origin to the head's centre lets the ellipse tilt about itself, which brings the
    // muzzle down to about (670, 609). The restore matters because the eye below is given in grid
    // coordinates again.
    p.translate(600, 560);
    p.rotate(35);
    Relleno(p, Elipse(QPointF(0, 0), 85, 42), pelaje, 5, kTinta);
    p.restore();
    p.setBrush(kTinta);
    p.drawEllipse(QPointF(590, 535), 9, 9);
    QPainterPath melena(QPointF(520, 515));
    melena.lineTo(445, 690);
    Relleno(p, Trazo(melena, 30), crin, 3, kTinta);
    // saddle cloth and rider
    Relleno(p, Redondeado(QRectF(240, 650, 190, 150), 20), t.segundo, 4, kTinta);
    // The rider's leg goes over the saddle cloth, and the torso painted next reaches down to 690
    // and covers its top at 680.
    QPainterPath pierna(QPointF(330, 680));
    pierna.lineTo(350, 850);
    Relleno(p, Trazo(pierna, 55), t.principal, 4, kTinta);
    p.setBrush(kTinta);
    p.drawRoundedRect(QRectF(320, 840, 80, 40), 12, 12);
    QPainterPath torso;
    torso.moveTo(270, 430);
    torso.lineTo(390, 430);
    torso.lineTo(410, 690);
    torso.lineTo(250, 690);
    torso.closeSubpath();
    Relleno(p, torso, t.principal, 5, kTinta);
    p.fillRect(QRectF(255, 600, 150, 22), kOro);
    Brazo(p, QPointF(380, 460), QPointF(470, 540), 48, t.principal);
    Mano(p, QPointF(478, 548), 25);
    Cabeza(p, QPointF(330, 355), 62, false, QColor(90, 55, 25));
    p.setPen(QPen(kTinta, 4));
    p.setBrush(t.segundo);
    p.drawChord(QRectF(262, 270, 136, 100), 0, 180 * 16);
    Objeto(p, palo, QPointF(478, 540), 75);
}

// The king: cape, robe and ermine are nested layers, each narrower than the one before. At the hem
// the cape runs from 140 to 560 and the robe from 210 to 490, so 70 of cape shows on each side.
void Rey(QPainter& p, const Traje& t, int palo)
{
    // cape, robe and ermine
    QPainterPath capa;
    capa.moveTo(230, 430);
    capa.lineTo(470, 430);
    capa.lineTo(560, 1100);
    capa.lineTo(140, 1100);
    capa.closeSubpath();
    Relleno(p, capa, t.segundo, 5, kTinta);
    QPainterPath manto;
    manto.moveTo(265, 430);
    manto.lineTo(435, 430);
    manto.lineTo(490, 1100);
    manto.lineTo(210, 1100);
    manto.closeSubpath();
    Relleno(p, manto, t.principal, 5, kTinta);
    p.setPen(QPen(kTinta, 3));
    p.setBrush(QColor(252, 252, 248));
    p.drawRect(QRectF(325, 440, 50, 660));
    p.drawRect(QRectF(210, 1060, 280, 45));
    p.setBrush(kTinta);
    // Eight spots from 480 to 1040; the limit stops them before the hem band at 1060, which gets
    // its own row of four.
    for (double y = 480; y < 1060; y += 80)
        p.drawEllipse(QPointF(350, y), 6, 9);
    for (double x = 240; x < 480; x += 60)
        p.drawEllipse(QPointF(x, 1082), 6, 9);
    Brazo(p, QPointF(250, 470), QPointF(230, 700), 58, t.principal);
    Mano(p, QPointF(232, 715), 28);
    Brazo(p, QPointF(450, 470), QPointF(500, 640), 58, t.principal);
    Mano(p, QPointF(505, 655), 28);
    Cabeza(p, QPointF(350, 330), 82, true, QColor(200, 200, 205));
    // crown
    QPainterPath corona;
    // The crown's base at 265 lies below the top of the hair, near 236, so it must follow Cabeza
    // to sit on the head instead of behind it.
    corona.moveTo(270, 265);
    corona.lineTo(270, 180);
    corona.lineTo(305, 225);
    corona.lineTo(350, 160);
    corona.lineTo(395, 225);
    corona.lineTo(430, 180);
    corona.lineTo(430, 265);
    corona.closeSubpath();
    Relleno(p, corona, kOro, 4, kOroOscuro);
    p.setBrush(QColor(200, 30, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(350, 240), 13, 13);
    Objeto(p, palo, QPointF(505, 650), 95);
}

}  // namespace

// One flat colour per suit, separate from the costumes of TrajeDePalo: changing one table leaves
// the other as it was. palo wraps at 4 and must not be negative.
QColor ColorPalo(int palo)
{
    static const std::array<QColor, 4> colores = {QColor(184, 120, 0), QColor(190, 30, 40),
                                                  QColor(30, 75, 150), QColor(40, 120, 45)};
    return colores[palo % 4];
}

void DibujaOro(QPainter& p, QPointF c, double r)
{
    p.save();
    // The light is off centre, up and to the left. The near rim is at about 0.41 of the gradient,
    // still paler than kOro, while the opposite rim lies past its end and takes the darkest gold.
    QRadialGradient brillo(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
    brillo.setColorAt(0, kOroClaro);
    brillo.setColorAt(0.55, kOro);
    brillo.setColorAt(1, kOroOscuro);
    p.setBrush(brillo);
    p.setPen(QPen(kOroOscuro, r * 0.07));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOroOscuro, r * 0.04));
    p.drawEllipse(c, r * 0.78, r * 0.78);
    // a rosette of eight petals
    p.setPen(QPen(kOroOscuro, r * 0.03));
    p.setBrush(QColor(236, 190, 50));
    for (int i = 0; i < 8; ++i) {
        // Each petal needs its own save and restore, or the turns would add up. Eight steps of 45
        // degrees close the circle; a petal runs from 0.08 r to 0.68 r, inside the ring at 0.78 r,
        // and the red centre hides the inner tips.
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.drawEllipse(QPointF(0, -r * 0.38), r * 0.13, r * 0.3);
        p.restore();
    }
    p.setBrush(QColor(190, 40, 30));
    p.drawEllipse(c, r * 0.14, r * 0.14);
    p.restore();
}

// c is the middle of the cup and alto its height: the rim tops out at -0.49 h and the foot ends at
// 0.5 h. Parts go from the foot upwards, so the bowl covers the top of the stem and the gold rim
// the bowl's straight upper edge.
void DibujaCopa(QPainter& p, QPointF c, double alto)
{
    p.save();
    p.translate(c);
    const double h = alto, w = alto * 0.78;
    const QColor rojo(196, 34, 40);
    QPainterPath base;
    base.moveTo(-w * 0.36, h * 0.5);
    base.quadTo(0, h * 0.32, w * 0.36, h * 0.5);
    base.closeSubpath();
    Relleno(p, base, kOro, h * 0.02, kOroOscuro);
    Relleno(p, Redondeado(QRectF(-w * 0.07, h * 0.02, w * 0.14, h * 0.42), w * 0.04), rojo,
            h * 0.02, QColor(100, 10, 10));
    Relleno(p, Elipse(QPointF(0, h * 0.17), w * 0.14, h * 0.06), kOro, h * 0.015, kOroOscuro);
    QPainterPath cuenco;
    cuenco.moveTo(-w * 0.5, -h * 0.42);
    cuenco.cubicTo(-w * 0.5, -h * 0.02, -w * 0.2, h * 0.06, 0, h * 0.06);
    cuenco.cubicTo(w * 0.2, h * 0.06, w * 0.5, -h * 0.02, w * 0.5, -h * 0.42);
    cuenco.closeSubpath();
    Relleno(p, cuenco, rojo, h * 0.02, QColor(100, 10, 10));
    Relleno(p, Elipse(QPointF(0, -h * 0.42), w * 0.5, h * 0.07), kOro, h * 0.02, kOroOscuro);
    p.setPen(QPen(QColor(255, 255, 255, 120), h * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-w * 0.33, -h * 0.3), QPointF(-w * 0.22, -h * 0.08));
    p.restore();
}

// desde is the pommel and hasta the tip. Once Alinea has turned the painter, lengths are shares of
// L and widths multiples of g, so a longer sword gets no thicker.
void DibujaEspada(QPainter& p, QPointF desde, QPointF hasta, double g)
{
    p.save();
    const double L = Alinea(p, desde, hasta);
    const QColor azul(30, 64, 120);
    QPainterPath hoja;
    hoja.moveTo(L * 0.2, -g * 0.3);
    hoja.lineTo(L * 0.93, -g * 0.22);
    hoja.lineTo(L, 0);
    hoja.lineTo(L * 0.93, g * 0.22);
    hoja.lineTo(L * 0.2, g * 0.3);
    hoja.closeSubpath();
    // The gradient runs across the blade in the turned coordinates, so its light edge stays on the
    // same side of the sword at any angle.
    QLinearGradient acero(0, -g * 0.3, 0, g * 0.3);
    acero.setColorAt(0, QColor(235, 242, 250));
    acero.setColorAt(0.5, QColor(170, 190, 215));
    acero.setColorAt(1, QColor(110, 135, 170));
    p.setBrush(acero);
    p.setPen(QPen(azul, g * 0.08));
    p.drawPath(hoja);
    p.setPen(QPen(QColor(90, 110, 150), g * 0.05));
    p.drawLine(QPointF(L * 0.22, 0), QPointF(L * 0.9, 0));
    // grip, guard and pommel
    Relleno(p, Redondeado(QRectF(L * 0.04, -g * 0.2, L * 0.15, g * 0.4), g * 0.1),
            QColor(120, 60, 30), g * 0.06, QColor(60, 30, 10));
    QPainterPath guarda;
    guarda.moveTo(L * 0.2, -g * 1.1);
    // Bends slightly towards the pommel and, drawn after both, covers the gap between the grip,
    // which ends at 0.19 L, and the blade, which starts at 0.2 L.
    guarda.quadTo(L * 0.16, 0, L * 0.2, g * 1.1);
    Relleno(p, Trazo(guarda, g * 0.28), kOro, g * 0.05, kOroOscuro);
    Relleno(p, Elipse(QPointF(L * 0.035, 0), g * 0.3, g * 0.3), kOro, g * 0.05, kOroOscuro);
    p.restore();
}

void DibujaBasto(QPainter& p, QPointF desde, QPointF hasta, double g)
{
    p.save();
    const double L = Alinea(p, desde, hasta);
    const QColor madera(196, 140, 62);
    const QColor corteza(100, 62, 20);
    QPainterPath palo;
    palo.moveTo(0, -g * 0.26);
    // The half width grows from 0.26 g at the handle to 0.55 g near the far end. The lower side
    // mirrors the upper one, so edits must be made in pairs.
    palo.cubicTo(L * 0.4, -g * 0.32, L * 0.75, -g * 0.5, L * 0.9, -g * 0.55);
    palo.quadTo(L * 1.02, -g * 0.5, L, 0);
    palo.quadTo(L * 1.02, g * 0.5, L * 0.9, g * 0.55);
    palo.cubicTo(L * 0.75, g * 0.5, L * 0.4, g * 0.32, 0, g * 0.26);
    palo.quadTo(-g * 0.15, 0, 0, -g * 0.26);
    QLinearGradient luz(0, -g * 0.5, 0, g * 0.5);
    luz.setColorAt(0, QColor(230, 190, 110));
    luz.setColorAt(0.5, madera);
    luz.setColorAt(1, QColor(140, 90, 35));
    p.setBrush(luz);
    p.setPen(QPen(corteza, g * 0.08));
    p.drawPath(palo);
    // knots with a green shoot, alternating sides
    const std::array<double, 4> nudos = {0.3, 0.48, 0.64, 0.8};
    for (std::size_t i = 0; i < nudos.size(); ++i) {
        const double x = L * nudos[i];
        const double lado = i % 2 ? 1 : -1;
        // Estimates the club's half width at the knot, 0.355 g at 0.3 and 0.48 g at 0.8, so that
        // knots and shoots follow the swelling edge. It must be adjusted along with the outline
        // above.
        const double ancho = g * (0.28 + 0.25 * nudos[i]);
        p.setPen(QPen(corteza, g * 0.06));
        p.setBrush(QColor(150, 100, 40));
        p.drawEllipse(QPointF(x, lado * ancho * 0.9), g * 0.14, g * 0.1);
        QPainterPath brote(QPointF(x, lado * ancho * 1.0));
        brote.quadTo(QPointF(x + g * 0.2, lado * ancho * 1.5),
                     QPointF(x + g * 0.45, lado * ancho * 1.45));
        Relleno(p, Trazo(brote, g * 0.14), QColor(60, 150, 60), g * 0.03, QColor(20, 70, 20));
    }
    p.setPen(QPen(corteza, g * 0.05));
    p.drawLine(QPointF(L * 0.15, 0), QPointF(L * 0.55, -g * 0.05));
    p.restore();
}

void DibujaPalo(QPainter& p, const QRectF& r, int palo)
{
    // The shorter side sets the size and the centre the place, so the emblem keeps its proportions
    // in an oblong rectangle.
    const double lado = std::min(r.width(), r.height());
    const QPointF c = r.center();
    switch (palo % 4) {
        case 0:
            DibujaOro(p, c, lado * 0.44);
            break;
        case 1:
            DibujaCopa(p, c, lado * 0.9);
            break;
        case 2:
            // Sword and club lie along the diagonal, handle at the lower left. In a 100 x 100
            // square the sword goes from (10, 90) to (92, 8).
            DibujaEspada(p, c + QPointF(-lado * 0.4, lado * 0.4),
                         c + QPointF(lado * 0.42, -lado * 0.42), lado * 0.16);
            break;
        default:
            DibujaBasto(p, c + QPointF(-lado * 0.4, lado * 0.4),
                        c + QPointF(lado * 0.4, -lado * 0.4), lado * 0.22);
            break;
    }
}

void DibujaFiguraCarta(QPainter& p, const QRectF& r, int figura, int palo)
{
    p.save();
    p.translate(r.topLeft());
    // Must come after the translate, or the offset would be scaled too. A 350 x 575 rectangle
    // gives 0.5 on both axes; other proportions stretch the figure, line widths included.
    p.scale(r.width() / 700.0, r.height() / 1150.0);
    const Traje t = TrajeDePalo(palo);
    switch (figura) {
        case 0:
            Sota(p, t, palo);
            break;
        case 1:
            Caballo(p, t, palo);
            break;
        default:
            Rey(p, t, palo);
            break;
    }
    p.restore();
}
