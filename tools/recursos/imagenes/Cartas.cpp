// The Spanish deck: forty faces with their pips laid out as on real cards and
// the Sota, Caballo and Rey as figures, the unknown card, six back designs with
// their decks, and the picture of a card marked for the discard. A face is
// drawn in its own twips (1001 x 1452) and scaled to the picture.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "HuellasImagenes.h"
#include "presentation/NombresImagenes.h"
#include "tools/recursos/imagenes/Figuras.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// Draws the pictures of the deck and lists them as jobs. AnadeCartas pairs each picture's name
// with a function that draws it, and the card number alone decides a face: DibujaCara splits it
// into suit and rank, then places pips from tables of fractions or hands over to the figures.
// Reverso and Baraja share DibujaReverso, which measures everything from the rectangle it gets, so
// one design serves both sizes.
constexpr int kAnchoPixeles = 300;
constexpr int kAltoPixeles = 435;

// A pip's centre as fractions of kZonaPintas, from its left and top edges, so the layouts do not
// depend on the card's measures.
struct Posicion {
    double u, v;
};
// The two ends of a long pip, in the same fractions. The tables put the upper end first;
// DibujaCara relies on that order when it swaps the ends for clubs.
struct Segmento {
    double u1, v1, u2, v2;
};

// The pips' area inside the frame, in card twips.
const QRectF kZonaPintas(150, 230, 701, 992);

// The middle of the area is the middle of the card: (0.5, 0.5) gives 150 + 350.5 = 500.5 and 230 +
// 496 = 726, half of 1001 x 1452.
QPointF EnZona(double u, double v)
{
    return {kZonaPintas.left() + u * kZonaPintas.width(),
            kZonaPintas.top() + v * kZonaPintas.height()};
}

// Coins and cups stand in rows and columns.
std::vector<Posicion> PintasRedondas(int numero)
{
    // DibujaCara asks only for 1 to 7, so the default is the seven: three pairs, with the odd pip
    // between the upper two rows.
    switch (numero) {
        case 1:
            return {{0.5, 0.5}};
        case 2:
            return {{0.5, 0.18}, {0.5, 0.82}};
        case 3:
            return {{0.5, 0.15}, {0.5, 0.5}, {0.5, 0.85}};
        case 4:
            return {{0.25, 0.18}, {0.75, 0.18}, {0.25, 0.82}, {0.75, 0.82}};
        case 5:
            return {{0.25, 0.15}, {0.75, 0.15}, {0.5, 0.5}, {0.25, 0.85}, {0.75, 0.85}};
        case 6:
            return {{0.25, 0.14}, {0.75, 0.14}, {0.25, 0.5},
                    {0.75, 0.5},  {0.25, 0.86}, {0.75, 0.86}};
        default:
            return {{0.22, 0.12}, {0.78, 0.12}, {0.5, 0.31}, {0.22, 0.5},
                    {0.78, 0.5},  {0.22, 0.88}, {0.78, 0.88}};
    }
}

// Swords and clubs cross each other as on the real cards.
std::vector<Segmento> PintasLargas(int numero)
{
    std::vector<Segmento> s;
    // An odd number is the even layout below it plus one upright piece: 5 takes the four crossed
    // ones of case 4 and adds the centre. The default serves 6 and 7; the ace never comes here, as
    // DibujaCara draws it by itself.
    const bool centro = numero % 2 == 1;
    switch (numero) {
        case 2:
        case 3:
            s = {{0.15, 0.06, 0.85, 0.94}, {0.85, 0.06, 0.15, 0.94}};
            break;
        case 4:
        case 5:
            s = {{0.05, 0.06, 0.6, 0.94},
                 {0.4, 0.06, 0.95, 0.94},
                 {0.95, 0.06, 0.4, 0.94},
                 {0.6, 0.06, 0.05, 0.94}};
            break;
        default:
            s = {{0.04, 0.06, 0.4, 0.94}, {0.32, 0.06, 0.68, 0.94}, {0.6, 0.06, 0.96, 0.94},
                 {0.96, 0.06, 0.6, 0.94}, {0.68, 0.06, 0.32, 0.94}, {0.4, 0.06, 0.04, 0.94}};
            break;
    }
    // Added last, so it is painted over the crossing of the others.
    if (centro) s.push_back({0.5, 0.03, 0.5, 0.97});
    return s;
}

void Marco(QPainter& p, int palo)
{
    // The frame line is broken once per suit after oros: the "pintas" that
    // tell the suit of a card seen by its edge.
    const QRectF r(70, 70, 861, 1312);
    p.setPen(QPen(ColorPalo(palo), 9));
    p.setBrush(Qt::NoBrush);
    // Suit 0 has no gaps, so its frame can be one closed shape with round corners; the other suits
    // are drawn line by line.
    if (palo == 0) {
        p.drawRoundedRect(r, 30, 30);
        return;
    }
    const double hueco = 60;
    const int huecos = palo;
    // Gaps are spread evenly over the width. For suit 2 the step is 861 / 3 = 287, which centres
    // them at x = 357 and x = 644, on the top and bottom edges alike.
    const double paso = r.width() / (huecos + 1);
    for (double y : {r.top(), r.bottom()}) {
        // x is where the next stretch of line starts: each gap moves it past its right end, and
        // the stretch left over after the last gap is drawn below the loop.
        double x = r.left();
        for (int h = 1; h <= huecos; ++h) {
            const double centro = r.left() + paso * h;
            p.drawLine(QPointF(x, y), QPointF(centro - hueco / 2, y));
            x = centro + hueco / 2;
        }
        p.drawLine(QPointF(x, y), QPointF(r.right(), y));
    }
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
}

void Indices(QPainter& p, int valor, int palo)
{
    const QString texto = QString::number(valor);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        p.save();
        // The second pass turns the card half round, taking (x, y) to (1001 - x, 1452 - y), so the
        // same rectangle puts the number upside down in the opposite corner. Save and restore keep
        // the turn from the pips drawn afterwards.
        if (vuelta == 1) {
            p.translate(1001, 1452);
            p.rotate(180);
        }
        Texto(p, QRectF(88, 82, 170, 150), texto, 128, ColorPalo(palo), true, true);
        p.restore();
    }
}

QImage DibujaCara(int carta)
{
    QImage imagen = Lienzo(kAnchoPixeles, kAltoPixeles);
    QPainter p(&imagen);
    Suave(p);
    // From here on coordinates are card twips. Both factors are close to 0.2997, so round pips
    // stay round; a change to one picture side needs the other changed in proportion.
    p.scale(kAnchoPixeles / 1001.0, kAltoPixeles / 1452.0);

    QLinearGradient papel(0, 0, 1001, 1452);
    papel.setColorAt(0, QColor(255, 253, 245));
    papel.setColorAt(1, QColor(242, 236, 220));
    p.setBrush(papel);
    p.setPen(QPen(QColor(90, 80, 70), 10));
    p.drawRoundedRect(QRectF(8, 8, 985, 1436), 60, 60);

    // Handled before the division into suit and rank, which has no meaning for this number.
    if (carta == kImagenCartaDesconocida) {
        p.setPen(QPen(QColor(150, 140, 120), 9));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(70, 70, 861, 1312), 30, 30);
        Texto(p, QRectF(0, 500, 1001, 450), "?", 420, QColor(170, 160, 140), true, true);
        return imagen;
    }
    // Ten cards to a suit, in the order coins, cups, swords, clubs. Card 27 is suit 2 and rank 7,
    // whose printed value is 10: ranks 0 to 6 show 1 to 7, and ranks 7 to 9 jump to 10, 11 and 12.
    const int palo = carta / 10;
    const int rango = carta % 10;
    const int valor = rango < 7 ? rango + 1 : rango + 3;
    Marco(p, palo);
    Indices(p, valor, palo);

    if (rango >= 7) {
        DibujaFiguraCarta(p, QRectF(150, 150, 701, 1152), rango - 7, palo);
        return imagen;
    }
    const int numero = rango + 1;
    if (palo <= 1) {
        // Six and seven need smaller pips: on the seven the odd pip's centre is about 272 twips
        // from its upper neighbours, hardly more than twice 135.
        const double radio = numero == 1 ? 250 : numero >= 6 ? 118 : 135;
        for (const auto& pos : PintasRedondas(numero)) {
            const QPointF c = EnZona(pos.u, pos.v);
            if (palo == 0)
                DibujaOro(p, c, radio);
            else
                DibujaCopa(p, c, radio * (numero >= 6 ? 1.6 : 2.05));
        }
    } else if (numero == 1) {
        const QPointF a = EnZona(0.5, 0.0), b = EnZona(0.5, 1.0);
        // Clubs get the two ends in the opposite order to swords, here and in the loop below.
        if (palo == 2)
            DibujaEspada(p, a, b, 120);
        else
            DibujaBasto(p, b, a, 150);
    } else {
        // Pieces get thinner as each further crossing pair joins: 80 for 2 and 3, 66 for 4 and 5,
        // 54 for 6 and 7. Clubs are a fifth thicker.
        const double grosor = numero <= 3 ? 80 : numero <= 5 ? 66 : 54;
        for (const auto& s : PintasLargas(numero)) {
            const QPointF a = EnZona(s.u1, s.v1), b = EnZona(s.u2, s.v2);
            if (palo == 2)
                DibujaEspada(p, a, b, grosor);
            else
                DibujaBasto(p, b, a, grosor * 1.2);
        }
    }
    return imagen;
}

struct Diseno {
    QColor fondo, dibujo;
    int patron;
};
constexpr int kPatrones = 6;
// The last number of each row picks the case in DibujaReverso. Rows and kPatrones must agree,
// because the remainder there is what keeps the index on a filled row.
const std::array<Diseno, kDisenosReverso> kDisenos = {{
    {QColor(170, 25, 35), QColor(240, 200, 120), 0},
    {QColor(25, 60, 150), QColor(210, 225, 250), 1},
    {QColor(20, 110, 60), QColor(230, 215, 140), 2},
    {QColor(35, 30, 40), QColor(220, 180, 70), 3},
    {QColor(105, 35, 120), QColor(245, 215, 245), 4},
    {QColor(190, 90, 20), QColor(255, 235, 190), 5},
}};

// A back in the rectangle r, in any coordinate system.
void DibujaReverso(QPainter& p, const QRectF& r, int diseno)
{
    const Diseno& d = kDisenos[diseno % kPatrones];
    // One hundredth of the width, the unit for margins, corners and pens: 1.48 in Reverso, 0.92 in
    // Baraja.
    const double u = r.width() / 100.0;
    p.setPen(QPen(QColor(80, 70, 60), u * 1.2));
    p.setBrush(QColor(252, 250, 244));
    p.drawRoundedRect(r, 7 * u, 7 * u);
    const QRectF dentro = r.adjusted(7 * u, 7 * u, -7 * u, -7 * u);
    // Saved for the clip: the patterns below run past the inner rectangle on purpose and are cut
    // at its rounded border.
    p.save();
    QPainterPath borde;
    borde.addRoundedRect(dentro, 4 * u, 4 * u);
    p.setClipPath(borde);
    p.fillRect(dentro, d.fondo);
    p.setPen(QPen(d.dibujo, u * 1.6));
    p.setBrush(Qt::NoBrush);
    const double paso = 12 * u;
    // Starts one height to the left because slanted lines move right by up to a whole height on
    // their way down; starting at 0 would leave a bare triangle in a lower corner.
    for (double a = -dentro.height(); a < dentro.width() + dentro.height(); a += paso) {
        switch (d.patron) {
            case 0:  // lattice
                p.drawLine(QPointF(dentro.left() + a, dentro.top()),
                           QPointF(dentro.left() + a + dentro.height(), dentro.bottom()));
                p.drawLine(QPointF(dentro.left() + a, dentro.bottom()),
                           QPointF(dentro.left() + a + dentro.height(), dentro.top()));
                break;
            case 1:  // rings
                for (double y = dentro.top(); y < dentro.bottom() + paso; y += paso)
                    p.drawEllipse(QPointF(dentro.left() + a, y), paso * 0.38, paso * 0.38);
                break;
            case 2:  // checks
                for (double y = dentro.top(); y < dentro.bottom(); y += paso) {
                    const int fila = static_cast<int>((y - dentro.top()) / paso);
                    const int col = static_cast<int>(a / paso);
                    // Columns left of the rectangle can make the sum negative, and an odd negative
                    // sum leaves -1, so the test is against 0 and not 1.
                    if ((fila + col) % 2 == 0)
                        p.fillRect(QRectF(dentro.left() + a, y, paso / 2, paso / 2),
                                   Mezcla(d.fondo, d.dibujo, 0.45));
                }
                break;
            case 3:  // stripes
                p.drawLine(QPointF(dentro.left() + a, dentro.top()),
                           QPointF(dentro.left() + a + dentro.height() * 0.3, dentro.bottom()));
                break;
            case 4:  // diamonds
                for (double y = dentro.top(); y < dentro.bottom() + paso; y += paso) {
                    QPolygonF rombo;
                    const QPointF c(dentro.left() + a, y);
                    rombo << c + QPointF(0, -paso * 0.4) << c + QPointF(paso * 0.3, 0)
                          << c + QPointF(0, paso * 0.4) << c + QPointF(-paso * 0.3, 0);
                    p.drawPolygon(rombo);
                }
                break;
            default:  // waves
                for (double y = dentro.top(); y < dentro.bottom() + paso; y += paso) {
                    QPainterPath ola;
                    // Begins and ends at the same height, one step apart, so it joins the wave of
                    // the next column into a continuous line.
                    ola.moveTo(dentro.left() + a, y);
                    ola.cubicTo(dentro.left() + a + paso * 0.3, y - paso * 0.4,
                                dentro.left() + a + paso * 0.7, y + paso * 0.4,
                                dentro.left() + a + paso, y);
                    p.drawPath(ola);
                }
                break;
        }
    }
    // The medallion in the middle.
    const QPointF c = dentro.center();
    const double rx = std::min(dentro.width(), dentro.height()) * 0.3;
    p.setPen(QPen(d.dibujo, u * 2));
    // Filled with the ground colour so that the pattern does not show behind the coin.
    p.setBrush(d.fondo);
    p.drawEllipse(c, rx, rx * 1.2);
    DibujaOro(p, c, rx * 0.7);
    // Ends the clip before the last inner outline is drawn.
    p.restore();
    p.setPen(QPen(d.dibujo, u * 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(dentro.adjusted(2.5 * u, 2.5 * u, -2.5 * u, -2.5 * u), 3 * u, 3 * u);
}

QImage Reverso(int diseno)
{
    QImage imagen = Lienzo(150, 245);
    QPainter p(&imagen);
    Suave(p);
    DibujaReverso(p, QRectF(1, 1, 148, 243), diseno);
    return imagen;
}

// The deck lies on the table: a few card edges under a back seen sideways.
QImage Baraja(int diseno)
{
    QImage imagen = Lienzo(168, 108);
    QPainter p(&imagen);
    Suave(p);
    // Furthest edge first, so each nearer one covers it. Layer 5 reaches x = 161.5 and y = 107,
    // just inside the 168 x 108 picture; more layers need a larger canvas.
    for (int capa = 5; capa >= 1; --capa) {
        p.setPen(QPen(QColor(120, 110, 100), 1));
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(QRectF(4 + capa * 1.5, 4 + capa * 2.2, 150, 92), 7, 7);
    }
    // After the quarter turn a point (x, y) lands on (154 - y, 4 + x), so the upright 92 x 150
    // back fills x 4 to 154 and y 4 to 96, the same size as the edges under it.
    p.translate(4 + 150, 4);
    p.rotate(90);
    DibujaReverso(p, QRectF(0, 0, 92, 150), diseno);
    return imagen;
}

QImage Marcada()
{
    QImage imagen = Lienzo(kAnchoPixeles, kAltoPixeles);
    QPainter p(&imagen);
    Suave(p);
    p.scale(kAnchoPixeles / 1001.0, kAltoPixeles / 1452.0);
    p.setPen(QPen(QColor(90, 80, 70), 10));
    p.setBrush(QColor(215, 215, 220));
    // Same scale and outline as in DibujaCara, so a marked card keeps the shape of a face.
    p.drawRoundedRect(QRectF(8, 8, 985, 1436), 60, 60);
    // In a fanned hand the next card covers the right third: the cross and
    // the word keep to the left two thirds, which always show.
    p.setPen(QPen(QColor(200, 30, 30, 220), 80, Qt::SolidLine, Qt::RoundCap));
    // Two thirds of the card end near x = 667. The cross reaches 540 plus half its 80 pen, 580,
    // and the word's box ends at 630.
    p.drawLine(QPointF(110, 380), QPointF(540, 1072));
    p.drawLine(QPointF(540, 380), QPointF(110, 1072));
    Texto(p, QRectF(20, 1150, 610, 180), "DESCARTE", 96, QColor(150, 20, 20));
    return imagen;
}

}  // namespace

void AnadeCartas(ListaTrabajos& lista)
{
    // All the jobs share this string, so a change in any of the three parts shows in every picture
    // listed here.
    const std::string v = std::string(kHuellaCartas) + kHuellaFiguras + kHuellaPintura;
    // The bound is included, as the unknown card is the last number. The number is captured by
    // value because the job outlives the loop's variable.
    for (int c = 0; c <= kImagenCartaDesconocida; ++c)
        lista.push_back({ImagenCarta(c), v, [c] { return DibujaCara(c); }});
    for (int d = 0; d < kDisenosReverso; ++d) {
        lista.push_back({ImagenReverso(d), v, [d] { return Reverso(d); }});
        lista.push_back({ImagenBaraja(d), v, [d] { return Baraja(d); }});
    }
    lista.push_back({ImagenCartaMarcada(), v, [] { return Marcada(); }});
}
