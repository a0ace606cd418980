// The face picture sets. Five mouth sets, five eye sets and three eyebrow sets
// differ in colour and weight; within a set every pose keeps the same place,
// so that a vowel or a signal changes only what moves.
#include "tools/recursos/imagenes/Caras.h"

#include <QPainterPath>
#include <array>

#include "HuellasImagenes.h"
#include "presentation/NombresImagenes.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// Colours shared by all the sets; only what the style tables below hold changes from one set to
// another.
const QColor kLinea(60, 25, 20);
const QColor kBocaDentro(90, 20, 25);
const QColor kDientes(250, 248, 240);
const QColor kLengua(220, 95, 110);

// Being a share, the thickness follows the picture: 0.16 on a mouth 62 high gives lips of about 10
// pixels.
struct EstiloBoca {
    QColor labio;
    double grueso;  // lip thickness, share of the height
};
// The row is the set's number. Raising the count without adding a row still compiles and leaves a
// set with no valid colour and no thickness.
constexpr std::array<EstiloBoca, kJuegosBocas> kEstilosBoca = {{
    {QColor(205, 110, 110), 0.16},
    {QColor(185, 60, 65), 0.2},
    {QColor(182, 98, 88), 0.15},
    {QColor(170, 92, 82), 0.14},
    {QColor(188, 106, 94), 0.15},
}};

// An open mouth: lips around a dark inside with teeth and tongue.
void BocaAbierta(QPainter& p, QPointF c, double rx, double ry, const EstiloBoca& e, double h,
                 bool dientesAbajo)
{
    const double g = e.grueso * h;
    // The lips are a larger filled ellipse painted first; the dark inside then covers its middle
    // and leaves a ring, a little thicker above and below than at the sides.
    Relleno(p, Elipse(c, rx + g * 0.6, ry + g * 0.8), e.labio, h * 0.03, Oscuro(e.labio, 150));
    p.save();
    QPainterPath dentro = Elipse(c, rx, ry);
    // Teeth and tongue are drawn as plain shapes larger than the opening, and this clip cuts them
    // to its curve. The restore below must come before the outline, or half the width of its
    // stroke would be cut away too.
    p.setClipPath(dentro);
    p.fillPath(dentro, kBocaDentro);
    p.setPen(Qt::NoPen);
    p.setBrush(kDientes);
    p.drawRect(QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 0.45));
    // The lower teeth go in before the tongue, which covers their middle and leaves them showing
    // at the sides.
    if (dientesAbajo) p.drawRect(QRectF(c.x() - rx, c.y() + ry * 0.65, rx * 2, ry * 0.4));
    p.setBrush(kLengua);
    p.drawEllipse(QPointF(c.x(), c.y() + ry * 0.95), rx * 0.6, ry * 0.45);
    p.restore();
    p.setPen(QPen(kLinea, h * 0.035));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx, ry);
}

// Closed lips along a curve whose ends rise (sonrisa > 0) or fall.
void BocaCerrada(QPainter& p, QPointF c, double medio, double sonrisa, double giro,
                 const EstiloBoca& e, double h)
{
    const double g = e.grueso * h;
    // y grows downwards, so a positive sonrisa lifts both ends. A positive giro lowers the left
    // end and raises the right one by the same amount.
    const QPointF izq = c + QPointF(-medio, -sonrisa + giro);
    const QPointF der = c + QPointF(medio, -sonrisa - giro);
    QPainterPath labios;
    labios.moveTo(izq);
    // A cubic reaches three quarters of the way to its control points: with level ends the upper
    // lip rises about 0.98 g and the lower one drops 1.2 g, which makes the lower fuller.
    labios.cubicTo(c + QPointF(-medio * 0.5, -g * 1.3), c + QPointF(medio * 0.5, -g * 1.3), der);
    labios.cubicTo(c + QPointF(medio * 0.5, g * 1.6), c + QPointF(-medio * 0.5, g * 1.6), izq);
    Relleno(p, labios, e.labio, h * 0.025, Oscuro(e.labio, 150));
    QPainterPath linea(izq);
    // The line between the lips shares their two ends and bends the opposite way from them, so a
    // smile sags in the middle and a sad mouth arches.
    linea.quadTo(c + QPointF(0, sonrisa * 0.6), der);
    p.setPen(QPen(kLinea, h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(linea);
}

// pestanas scales the width of the open eye's lid line and lash, but the length of the closed
// eye's lashes.
struct EstiloOjo {
    QColor iris;
    double pestanas;
};
constexpr std::array<EstiloOjo, kJuegosOjos> kEstilosOjo = {{
    {QColor(60, 110, 190), 1.0},
    {QColor(70, 140, 80), 1.0},
    {QColor(110, 120, 130), 0.8},
    {QColor(50, 35, 25), 1.2},
    {QColor(110, 70, 35), 1.0},
}};

// The thickness is a share of the picture's height: 0.22 of 40 is 8.8 pixels.
struct EstiloCeja {
    QColor color;
    double grueso;
};
constexpr std::array<EstiloCeja, kJuegosCejas> kEstilosCeja = {{
    {QColor(120, 80, 40), 0.22},
    {QColor(40, 30, 25), 0.3},
    {QColor(60, 42, 30), 0.27},
}};

// Gives the drawing function the whole picture as its rectangle. The functions place everything
// from the rectangle they receive, so they can also draw into part of a larger picture.
QImage Pieza(int ancho, int alto, const std::function<void(QPainter&, const QRectF&)>& dibuja)
{
    QImage imagen = Lienzo(ancho, alto);
    QPainter p(&imagen);
    Suave(p);
    dibuja(p, QRectF(0, 0, ancho, alto));
    return imagen;
}

}  // namespace

// Sizes are shares of r's width and height, so a mouth keeps its shape at any scale. A set beyond
// the last wraps round to the first, but juego must not be negative. A pose with no case of its
// own gets the resting mouth, closed with a slight smile.
void DibujaBoca(QPainter& p, const QRectF& r, int juego, int pose)
{
    const EstiloBoca& e = kEstilosBoca[juego % kJuegosBocas];
    const double w = r.width(), h = r.height();
    const QPointF c = r.center();
    p.save();
    switch (pose) {
        case BocaA:
            BocaAbierta(p, c, w * 0.26, h * 0.3, e, h, false);
            break;
        case BocaEI:
            // The widest and lowest of the open mouths, and the one that shows the lower teeth: on
            // 128 by 62 the opening is about 92 by 21, against 67 by 37 for BocaA.
            BocaAbierta(p, c, w * 0.36, h * 0.17, e, h, true);
            break;
        case BocaO:
            BocaAbierta(p, c, w * 0.17, h * 0.3, e, h, false);
            break;
        case BocaU: {
            // Drawn apart from BocaAbierta because the lips are very thick round a small hole,
            // with no room for teeth or tongue.
            const double g = e.grueso * h;
            Relleno(p, Elipse(c, w * 0.13 + g, h * 0.2 + g), e.labio, h * 0.03,
                    Oscuro(e.labio, 150));
            p.setBrush(kBocaDentro);
            p.setPen(QPen(kLinea, h * 0.035));
            p.drawEllipse(c, w * 0.07, h * 0.1);
            break;
        }
        case BocaFirme:
            BocaCerrada(p, c, w * 0.34, h * 0.12, 0, e, h);
            break;
        case BocaTriste:
            // The negative sonrisa drops the ends 0.16 h and the whole mouth sits 0.05 h lower, so
            // the corners end 0.21 h under the centre.
            BocaCerrada(p, c + QPointF(0, h * 0.05), w * 0.3, -h * 0.16, 0, e, h);
            break;
        case BocaSena1: {
            // the upper teeth bite the lower lip
            BocaCerrada(p, c, w * 0.3, 0, 0, e, h);
            p.setPen(QPen(kLinea, h * 0.025));
            p.setBrush(kDientes);
            // Goes over the finished lips to hide the line between them; it reaches from 0.04 h
            // above the centre to 0.16 h below, and the stroke after it splits it into two teeth.
            p.drawRoundedRect(QRectF(c.x() - w * 0.14, c.y() - h * 0.04, w * 0.28, h * 0.2),
                              h * 0.04, h * 0.04);
            p.drawLine(QPointF(c.x(), c.y() - h * 0.04), QPointF(c.x(), c.y() + h * 0.16));
            break;
        }
        case BocaSena2:
            // The twist outweighs the smile: the left end falls 0.16 h below the centre and the
            // right rises 0.24 h above it, with the mouth moved to the right.
            BocaCerrada(p, c + QPointF(w * 0.1, 0), w * 0.26, h * 0.04, h * 0.2, e, h);
            break;
        case BocaSena5:
        case BocaSena6: {
            // Both poses share the mouth and the tongue's shape; only its root and tip differ.
            // Straight, the tip hangs 0.4 h under the centre; to the side, it ends 0.34 w to the
            // right and 0.26 h down.
            const bool lado = pose == BocaSena6;
            BocaAbierta(p, c + QPointF(0, -h * 0.1), w * 0.22, h * 0.14, e, h, false);
            QPainterPath lengua;
            const QPointF base = c + QPointF(lado ? w * 0.14 : 0, -h * 0.02);
            const QPointF punta =
                lado ? base + QPointF(w * 0.2, h * 0.28) : base + QPointF(0, h * 0.42);
            const double a = w * 0.11;
            lengua.moveTo(base + QPointF(-a, 0));
            // The control points beside the tip are level with it, so the two curves meet there in
            // a round end and not a point.
            lengua.cubicTo(base + QPointF(-a, h * 0.3), punta + QPointF(-a, 0), punta);
            lengua.cubicTo(punta + QPointF(a, 0), base + QPointF(a, h * 0.3), base + QPointF(a, 0));
            lengua.closeSubpath();
            // Painted after the mouth, so that the tongue lies over the lower lip.
            Relleno(p, lengua, kLengua, h * 0.03, QColor(150, 40, 55));
            p.setPen(QPen(QColor(170, 60, 75), h * 0.025));
            p.drawLine(base + QPointF(0, h * 0.05), (base + punta) / 2);
            break;
        }
        case BocaSena8: {
            // a kiss: both lips pushed forward into a small rosebud
            const double g = e.grueso * h;
            const QPointF izq = c + QPointF(-w * 0.14, 0), der = c + QPointF(w * 0.14, 0);
            QPainterPath arriba(izq);
            // The two curves meet in a dip at the middle of the upper lip, lower than the peak on
            // either side.
            arriba.cubicTo(c + QPointF(-w * 0.13, -h * 0.3 - g),
                           c + QPointF(-w * 0.02, -h * 0.32 - g), c + QPointF(0, -h * 0.2));
            arriba.cubicTo(c + QPointF(w * 0.02, -h * 0.32 - g),
                           c + QPointF(w * 0.13, -h * 0.3 - g), der);
            arriba.quadTo(c + QPointF(0, -h * 0.04), izq);
            QPainterPath abajo(izq);
            abajo.quadTo(c + QPointF(0, h * 0.04), der);
            abajo.cubicTo(c + QPointF(w * 0.12, h * 0.36 + g), c + QPointF(-w * 0.12, h * 0.36 + g),
                          izq);
            // The lower lip goes first so that the upper, slightly darker, overlaps it where their
            // outlines meet.
            Relleno(p, abajo, e.labio, h * 0.03, Oscuro(e.labio, 150));
            Relleno(p, arriba, Oscuro(e.labio, 108), h * 0.03, Oscuro(e.labio, 150));
            p.setPen(QPen(Oscuro(e.labio, 160), h * 0.025, Qt::SolidLine, Qt::RoundCap));
            // Three creases on each lip; the factor 1.2 spreads the outer ones a little towards
            // their lower end.
            for (double x : {-0.06, 0.0, 0.06}) {
                p.drawLine(c + QPointF(w * x, -h * 0.14), c + QPointF(w * x * 1.2, -h * 0.06));
                p.drawLine(c + QPointF(w * x, h * 0.08), c + QPointF(w * x * 1.2, h * 0.18));
            }
            p.setBrush(kBocaDentro);
            p.setPen(Qt::NoPen);
            // The lips' inner edges leave a gap 0.02 h above and below the centre; this spot,
            // 0.035 h each way, covers its middle.
            p.drawEllipse(c, w * 0.025, h * 0.035);
            break;
        }
        default:
            BocaCerrada(p, c, w * 0.3, h * 0.03, 0, e, h);
            break;
    }
    p.restore();
}

// derecho changes only the side of the corner lash; the gaze and the shine are not mirrored, so
// both eyes of a pair look the same way. juego wraps round as in DibujaBoca.
void DibujaOjo(QPainter& p, const QRectF& r, int juego, int pose, bool derecho)
{
    const EstiloOjo& e = kEstilosOjo[juego % kJuegosOjos];
    const double w = r.width(), h = r.height();
    const QPointF c = r.center();
    const double fuera = derecho ? 1 : -1;  // the outer corner's side
    p.save();
    if (pose == OjoCerrado) {
        QPainterPath parpado(c + QPointF(-w * 0.4, 0));
        // The curve goes down half as far as its control point, to 0.16 h, so the middle lash
        // below, which starts at 0.15 h, grows out of the lid.
        parpado.quadTo(c + QPointF(0, h * 0.32), c + QPointF(w * 0.4, 0));
        p.setPen(QPen(kLinea, h * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(parpado);
        for (int i = 0; i < 3; ++i) {
            const QPointF b = c + QPointF((i - 1) * w * 0.18, h * 0.15);
            // The middle lash falls straight and the outer two lean away from it.
            p.drawLine(b, b + QPointF((i - 1) * w * 0.03, h * 0.14 * e.pestanas));
        }
        // This early way out needs its own restore to match the save above.
        p.restore();
        return;
    }
    // A stare has more white and a smaller iris and pupil: on 80 by 60 the white's half height is
    // 25.8 instead of 20.4, while the iris radius is 15.6 instead of 18.
    const double rx = w * (pose == OjoFijo ? 0.42 : 0.39);
    const double ry = h * (pose == OjoFijo ? 0.43 : 0.34);
    QPainterPath blanco = Elipse(c, rx, ry);
    p.fillPath(blanco, QColor(252, 252, 250));
    QPointF mira = c;
    if (pose == OjoMirada1) mira += QPointF(-rx * 0.5, 0);
    if (pose == OjoMirada2) mira += QPointF(rx * 0.5, 0);
    if (pose == OjoMirada3) mira += QPointF(0, -ry * 0.35);
    if (pose == OjoBajo) mira += QPointF(0, ry * 0.4);
    p.save();
    // Keeps the iris inside the white. It matters most when looking down: the iris then reaches
    // about 26 pixels below the centre of a 60 high picture, and the white ends at 20.4.
    p.setClipPath(blanco);
    // Both radii come from the height, so the iris stays round whatever the shape of r.
    const double ri = h * (pose == OjoFijo ? 0.26 : 0.3);
    p.setPen(QPen(Oscuro(e.iris, 180), h * 0.03));
    p.setBrush(e.iris);
    p.drawEllipse(mira, ri, ri);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 10, 10));
    p.drawEllipse(mira, ri * (pose == OjoFijo ? 0.35 : 0.5), ri * (pose == OjoFijo ? 0.35 : 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(mira + QPointF(-ri * 0.35, -ri * 0.35), ri * 0.2, ri * 0.2);
    if (pose == OjoBajo) {
        // the upper lid comes half way down
        p.setBrush(QColor(0, 0, 0, 0));
        // Clear wipes the pixels to transparent whatever the brush, here only within the clip. The
        // mode must go back to SourceOver, or the outline and lid line drawn next would erase as
        // well.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 0.9));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLinea, h * 0.04));
    p.drawEllipse(c, rx, ry);
    // upper lid line and lashes at the outer corner
    p.setPen(QPen(kLinea, h * 0.1 * e.pestanas, Qt::SolidLine, Qt::RoundCap));
    if (pose == OjoBajo) {
        // Runs along the lower edge of the band just wiped, which ends 0.1 ry above the centre.
        p.drawLine(c + QPointF(-rx, -ry * 0.1), c + QPointF(rx, -ry * 0.1));
    } else {
        // Qt counts angles in sixteenths of a degree, anticlockwise from the right: this arc goes
        // over the top from 20 to 160 degrees.
        p.drawArc(QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 2), 20 * 16, 140 * 16);
        // The lash starts just outside the outline and goes up and outwards, to the side fuera
        // gives.
        const QPointF esquina = c + QPointF(fuera * rx * 0.92, -ry * 0.45);
        p.setPen(QPen(kLinea, h * 0.06 * e.pestanas, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(esquina, esquina + QPointF(fuera * w * 0.07, -h * 0.1));
    }
    p.restore();
}

void DibujaCeja(QPainter& p, const QRectF& r, int juego, int pose, bool derecha)
{
    const EstiloCeja& e = kEstilosCeja[juego % kJuegosCejas];
    const double w = r.width(), h = r.height();
    // Drawn for the left brow (inner end on the right) and mirrored.
    double yFuera = 0.62, yPico = 0.38, yDentro = 0.55;
    // These are heights as shares of h from the top, so a smaller one is higher: CejaFirme brings
    // the inner end down to 0.8, and CejaTriste lifts it to 0.28.
    switch (pose) {
        case CejaAlta:
            yFuera = 0.4, yPico = 0.12, yDentro = 0.3;
            break;
        case CejaFirme:
            yFuera = 0.35, yPico = 0.42, yDentro = 0.8;
            break;
        case CejaTriste:
            yFuera = 0.72, yPico = 0.45, yDentro = 0.28;
            break;
        default:
            break;
    }
    p.save();
    if (derecha) {
        // The origin moves to the right edge before x is turned round; the inner end, at 0.92 w,
        // then lands 0.08 w from the left edge, still within r.
        p.translate(r.left() + w, r.top());
        p.scale(-1, 1);
    } else {
        p.translate(r.topLeft());
    }
    const double g = e.grueso * h;
    // The outline starts and ends at this one point, so the brow tapers to a tip outside, while
    // its inner end is about g thick.
    QPainterPath ceja(QPointF(w * 0.08, h * yFuera));
    ceja.quadTo(QPointF(w * 0.45, h * yPico - g), QPointF(w * 0.92, h * yDentro - g * 0.3));
    ceja.lineTo(QPointF(w * 0.9, h * yDentro + g * 0.7));
    ceja.quadTo(QPointF(w * 0.45, h * yPico + g * 0.6), QPointF(w * 0.08, h * yFuera));
    ceja.closeSubpath();
    p.setPen(QPen(Oscuro(e.color, 130), h * 0.03));
    p.setBrush(e.color);
    p.drawPath(ceja);
    p.restore();
}

// Only lists the pictures: each entry holds a name, the text v common to all the faces, and a
// function that draws the picture when it is called. Mouths have one picture per set and pose;
// eyes and brows have two, one for each side.
void AnadeCaras(ListaTrabajos& lista)
{
    const std::string v = std::string(kHuellaCaras) + kHuellaPintura;
    for (int j = 0; j < kJuegosBocas; ++j)
        for (int pose = 0; pose < kPosesBoca; ++pose)
            lista.push_back({ImagenBoca(j, pose), v, [j, pose] {
                                 return Pieza(128, 62, [&](QPainter& p, const QRectF& r) {
                                     DibujaBoca(p, r, j, pose);
                                 });
                             }});
    for (int j = 0; j < kJuegosOjos; ++j)
        for (int pose = 0; pose < kPosesOjo; ++pose)
            for (bool d : {false, true})
                lista.push_back({ImagenOjo(j, pose, d), v, [j, pose, d] {
                                     return Pieza(80, 60, [&](QPainter& p, const QRectF& r) {
                                         DibujaOjo(p, r, j, pose, d);
                                     });
                                 }});
    for (int j = 0; j < kJuegosCejas; ++j)
        for (int pose = 0; pose < kPosesCeja; ++pose)
            for (bool d : {false, true})
                lista.push_back({ImagenCeja(j, pose, d), v, [j, pose, d] {
                                     return Pieza(92, 40, [&](QPainter& p, const QRectF& r) {
                                         DibujaCeja(p, r, j, pose, d);
                                     });
                                 }});
}
