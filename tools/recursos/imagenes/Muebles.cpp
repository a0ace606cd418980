// The three furniture styles: the seat pieces of seats 3, 2 and 1 and the
// table top, each drawn in canvas twips at its place of GeometriaPersonajes.
#include <QLinearGradient>
#include <array>

#include "HuellasImagenes.h"
#include "presentation/NombresImagenes.h"
#include "tools/recursos/imagenes/Decorados.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// The first two colours paint the table and the last two the seats. The table below fills them by
// position, so their order matters.
struct Estilo {
    QColor tablero, borde, asiento, estructura;
};
// Indexed by estilo. Mesa chooses the surface pattern by the same index, so reordering the rows
// would put planks on another style's colours.
const std::array<Estilo, kEstilosMuebles> kEstilos = {{
    {QColor(150, 95, 50), QColor(100, 60, 30), QColor(130, 80, 40), QColor(95, 58, 28)},
    {QColor(30, 120, 60), QColor(110, 60, 30), QColor(170, 30, 40), QColor(90, 50, 25)},
    {QColor(225, 225, 228), QColor(150, 150, 158), QColor(40, 40, 45), QColor(170, 175, 185)},
}};

// Mesa relies on the order of the corners: far left, far right, near right, near left.
QPolygonF ContornoEnTwips()
{
    QPolygonF forma;
    for (const Punto& q : ContornoMesa())
        forma << QPointF(q.x, q.y);
    return forma;
}

void Mesa(QPainter& p, const Estilo& e, int estilo)
{
    const QPolygonF contorno = ContornoEnTwips();
    // the rim, then the top a little inside it
    QPolygonF borde;
    // The rim grows 60 twips sideways and 90 upwards at the far corners, and 120 sideways at the
    // near ones. It gains nothing below, so no rim shows along the near edge.
    borde << contorno[0] + QPointF(-60, -90) << contorno[1] + QPointF(60, -90)
          << contorno[2] + QPointF(120, 0) << contorno[3] + QPointF(-120, 0);
    QPainterPath caminoBorde;
    caminoBorde.addPolygon(borde);
    caminoBorde.closeSubpath();
    Relleno(p, caminoBorde, e.borde, 14, kLinea);
    QPainterPath tablero;
    tablero.addPolygon(contorno);
    tablero.closeSubpath();
    // The top is darker at the far edge and lightens towards the bottom of the canvas.
    QLinearGradient luz(0, contorno[0].y(), 0, kAlto);
    luz.setColorAt(0, Oscuro(e.tablero, 115));
    luz.setColorAt(1, Claro(e.tablero, 115));
    p.fillPath(tablero, luz);
    p.save();
    // The patterns below run past the table top and are cut to its outline here; the restore at
    // the end lifts the clip.
    p.setClipPath(tablero);
    if (estilo == 0) {  // planks
        p.setPen(QPen(Oscuro(e.tablero, 135), 14));
        // All plank lines meet at this point above the canvas, which gives the perspective. Their
        // feet start 4000 twips outside both sides, because lines that lean inwards would
        // otherwise leave the far corners bare.
        const QPointF fuga(kAncho / 2, -3000);
        for (double x = -4000; x < kAncho + 4000; x += 850)
            p.drawLine(fuga, QPointF(x, kAlto));
    } else if (estilo == 1) {  // baize with a gold line
        p.setPen(QPen(QColor(220, 190, 90), 20));
        p.setBrush(Qt::NoBrush);
        QPolygonF linea;
        linea << contorno[0] + QPointF(200, 150) << contorno[1] + QPointF(-200, 150)
              << contorno[2] + QPointF(-450, 0) << contorno[3] + QPointF(450, 0);
        p.drawPolygon(linea);
    } else {  // a glossy white top
        QLinearGradient brillo(0, contorno[0].y(), kAncho, kAlto);
        // The white is clear up to 0.3, strongest at 0.45 and clear again from 0.6, which leaves
        // one diagonal band of shine.
        brillo.setColorAt(0.3, QColor(255, 255, 255, 0));
        brillo.setColorAt(0.45, QColor(255, 255, 255, 120));
        brillo.setColorAt(0.6, QColor(255, 255, 255, 0));
        p.fillPath(tablero, brillo);
    }
    p.restore();
}

// lado is -1 for the left seat and 1 for the right. It moves the seat 3650 twips from the centre
// and the back 900 further out, so one drawing serves both sides mirrored.
void AsientoLateral(QPainter& p, const Estilo& e, double lado)
{
    // seen from the table's end: a back behind the sitter and the seat's edge
    const double cx = kAncho / 2 + lado * 3650;
    const double espalda = cx + lado * 900;
    Relleno(p, Redondeado(QRectF(espalda - 260, 2200, 520, 2100), 120), e.asiento, 14, kLinea);
    // The seat begins at 4200, over the last 100 twips of the back, and the legs begin at 4550,
    // inside the seat's lower edge at 4580, so the parts join without gaps.
    Relleno(p, Redondeado(QRectF(cx - 1000, 4200, 2000, 380), 120), Oscuro(e.asiento, 110), 14,
            kLinea);
    p.setPen(QPen(e.estructura, 90, Qt::SolidLine, Qt::RoundCap));
    for (double x : {cx - 850, cx + 850})
        p.drawLine(QPointF(x, 4550), QPointF(x, 5700));
}

void AsientoCentro(QPainter& p, const Estilo& e)
{
    // Everything hangs from the piece's own rectangle. The posts stand 1000 twips from its centre,
    // 50 outside the panel's edges, and run down to its bottom.
    const QRectF r = Rect(RectanguloMueble(MuebleCentro));
    Relleno(p, Redondeado(QRectF(r.center().x() - 950, r.top() + 250, 1900, 1100), 200), e.asiento,
            14, kLinea);
    p.setPen(QPen(e.estructura, 80, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.center().x() - 1000, r.top() + 300),
               QPointF(r.center().x() - 1000, r.bottom()));
    p.drawLine(QPointF(r.center().x() + 1000, r.top() + 300),
               QPointF(r.center().x() + 1000, r.bottom()));
}

QImage Mueble(int estilo, int pieza)
{
    const Rectangulo zona = RectanguloMueble(pieza);
    QImage imagen = Lienzo(PixelesPieza(zona.ancho), PixelesPieza(zona.alto));
    QPainter p(&imagen);
    Suave(p);
    // The image is only as large as the piece, while the drawing functions use positions on the
    // whole canvas; this call relates the two and must come before them.
    EnTwips(p, zona);
    const Estilo& e = kEstilos[estilo];
    switch (pieza) {
        case MuebleIzquierda:
            AsientoLateral(p, e, -1);
            break;
        case MuebleCentro:
            AsientoCentro(p, e);
            break;
        case MuebleDerecha:
            AsientoLateral(p, e, 1);
            break;
        // Every other piece number draws the table.
        default:
            Mesa(p, e, estilo);
            break;
    }
    return imagen;
}

}  // namespace

void AnadeMuebles(ListaTrabajos& lista)
{
    // All furniture shares these fingerprints, so a change in one of them redraws every style and
    // piece.
    const std::string v = std::string(kHuellaMuebles) + kHuellaPintura + kHuellaGeometriaPersonajes;
    // The jobs run later, on worker threads, so each lambda copies s and pieza instead of
    // referring to the loop variables.
    for (int s = 0; s < kEstilosMuebles; ++s)
        for (int pieza = 0; pieza < kNumeroPiezasMueble; ++pieza)
            lista.push_back({ImagenMueble(s, pieza), v, [s, pieza] { return Mueble(s, pieza); }});
}
