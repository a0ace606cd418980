// The 23 scenes and their thumbnails. A scene is a room (or a patio) seen
// from the human's chair: a back wall or a skyline down to the floor line, the
// floor coming towards the viewer, and the things that make the place; the
// middle stays calm because the table and the players go there.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "HuellasImagenes.h"
#include "presentation/NombresImagenes.h"
#include "storage/OpcionesPartida.h"
#include "tools/recursos/imagenes/Decorados.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// Each value picks a branch of the switch in PintaSuelo. That switch has no default, so a value
// added here without its own case gets the plain shaded floor and no pattern.
enum class Suelo { Madera, Baldosa, Terrazo, Moqueta, Hierba, Piedra, Cemento, Barro };

// Covers the canvas from the top to the floor line with an opaque wall, so it goes first in a
// scene: a window or picture drawn before it would vanish. With papel it adds wallpaper stripes.
void Pared(QPainter& p, QColor color, bool papel = false)
{
    QLinearGradient g(0, 0, 0, kSuelo);
    g.setColorAt(0, Oscuro(color, 125));
    g.setColorAt(1, Claro(color, 108));
    p.fillRect(QRectF(0, 0, kAncho, kSuelo), g);
    if (papel) {
        p.setPen(QPen(Oscuro(color, 112), 40));
        // Stripes are centred at 100, 420, 740 and so on; with a 40 wide pen that leaves 280 of
        // bare wall between two of them.
        for (double x = 100; x < kAncho; x += 320)
            p.drawLine(QPointF(x, 0), QPointF(x, kSuelo));
    }
    // The skirting board takes the last 90 twips above the floor, from 2510 to 2600. It comes
    // after the stripes so that it hides their lower ends.
    p.fillRect(QRectF(0, kSuelo - 90, kAncho, 90), Oscuro(color, 170));
}

// hasta is where the sky ends, and the gradient is fitted to that height, so a low value still
// runs through both colours. The clouds ignore it: the lowest reaches 800 + 150 = 950, so a
// smaller hasta would leave them hanging below the sky.
void Cielo(QPainter& p, QColor arriba, QColor abajo, double hasta = kSuelo)
{
    QLinearGradient g(0, 0, 0, hasta);
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    p.fillRect(QRectF(0, 0, kAncho, hasta), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Just the first item spells out std::pair; the bare braces after it take their type from it,
    // so it has to stay. A cloud is four ellipses 220 apart with every second one raised by 90:
    // the first has its centres at (1400, 500), (1620, 410), (1840, 500) and (2060, 410).
    for (auto [x, y] : {std::pair{1400.0, 500.0}, {6900.0, 350.0}, {8800.0, 800.0}})
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(x + i * 220, y - (i % 2) * 90), 260, 150);
}

// Fills from the floor line to the bottom edge and hides whatever was there. What stands on the
// floor must be drawn after this call; what should look cut off by it, such as a backdrop or a
// distant tree, goes before.
void PintaSuelo(QPainter& p, Suelo tipo, QColor color)
{
    const QRectF zona(0, kSuelo, kAncho, kAlto - kSuelo);
    QLinearGradient g(0, kSuelo, 0, kAlto);
    g.setColorAt(0, Oscuro(color, 120));
    g.setColorAt(1, Claro(color, 110));
    p.fillRect(zona, g);
    // It lies 1800 twips above the floor line, so the joints lean towards a point on the wall
    // behind the players.
    const QPointF fuga(kAncho / 2, 800);  // vanishing point
    p.setPen(QPen(Oscuro(color, 150), 18));
    auto radiales = [&](double paso) {
        // Starts and ends 6000 outside the canvas, because a line that meets the bottom edge out
        // there can still cross the visible floor higher up.
        for (double x = -6000; x <= kAncho + 6000; x += paso) {
            const QPointF abajo(x, kAlto);
            // The share of the way from the vanishing point to the bottom edge at which y equals
            // kSuelo: 1800 / (kAlto - 800). Starting each line there keeps the joints off the
            // wall.
            const double t = (kSuelo - fuga.y()) / (kAlto - fuga.y());
            p.drawLine(fuga + (abajo - fuga) * t, abajo);
        }
    };
    auto horizontales = [&](int n) {
        for (int i = 1; i <= n; ++i) {
            // The exponent crowds the rows near the wall, as distance would. With n = 4 they fall
            // at about 0.11, 0.33, 0.63 and 1 of the floor's depth, the last one on the bottom
            // edge.
            const double t = std::pow(static_cast<double>(i) / n, 1.6);
            const double y = kSuelo + (kAlto - kSuelo) * t;
            p.drawLine(QPointF(0, y), QPointF(kAncho, y));
        }
    };
    switch (tipo) {
        case Suelo::Madera:
            radiales(700);
            break;
        case Suelo::Baldosa:
        case Suelo::Barro:
            radiales(900);
            horizontales(7);
            break;
        case Suelo::Terrazo: {
            radiales(1400);
            horizontales(4);
            break;
        }
        case Suelo::Piedra: {
            // The generator is made anew from a constant in each call, so the full scene and its
            // thumbnail start from the same point.
            Semilla s(7);
            p.setPen(QPen(Oscuro(color, 140), 20));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 60; ++i) {
                const double y = s.Entre(kSuelo, kAlto);
                // Runs from 0.4 at the wall to 1.4 at the viewer's edge, so a slab grows from 280
                // x 104 to 980 x 364 twips. The slabs have no fill, so they need no sorting by
                // depth: one can't hide another.
                const double escala = 0.4 + (y - kSuelo) / (kAlto - kSuelo);
                p.drawRoundedRect(QRectF(s.Entre(-200, kAncho), y, 700 * escala, 260 * escala), 60,
                                  60);
            }
            break;
        }
        case Suelo::Hierba: {
            Semilla s(3);
            p.setPen(QPen(Oscuro(color, 130), 14));
            for (int i = 0; i < 900; ++i) {
                const QPointF b(s.Entre(0, kAncho), s.Entre(kSuelo, kAlto));
                // Blades grow upwards from their root, so those rooted near the floor line stick
                // out up to 120 twips above it and break the hard edge with the backdrop.
                p.drawLine(b, b + QPointF(s.Entre(-30, 30), -s.Entre(40, 120)));
            }
            break;
        }
        case Suelo::Cemento: {
            p.setPen(Qt::NoPen);
            // Low alpha, so the two stains darken the concrete but let its shading through.
            p.setBrush(QColor(40, 40, 40, 60));
            p.drawEllipse(QPointF(1500, 4700), 700, 180);
            p.drawEllipse(QPointF(8000, 5200), 500, 130);
            break;
        }
        // Carpet has no joints: the gradient laid before the switch is all it needs.
        case Suelo::Moqueta:
            break;
    }
}

// A backdrop with no floor line: a glow centred a little above the middle that fades to borde at
// 0.7 of the canvas width and keeps that colour beyond.
void Neutro(QPainter& p, QColor centro, QColor borde)
{
    QRadialGradient g(QPointF(kAncho / 2, kAlto * 0.45), kAncho * 0.7);
    g.setColorAt(0, centro);
    g.setColorAt(1, borde);
    p.fillRect(QRectF(0, 0, kAncho, kAlto), g);
}

// Paints back to front: wall or sky, then floor, then what stands on it, with distant things
// slipped in before the floor. The case number is the scene's identity, shared with the image
// names made in AnadeEscenarios, so new scenes go after the existing numbers rather than between
// them.
void DibujaEscenario(QPainter& p, int e)
{
    switch (e) {
        case 0:  // the teacher's living room
            Pared(p, QColor(220, 200, 160), true);
            PintaSuelo(p, Suelo::Madera, QColor(160, 110, 70));
            Estanteria(p, QRectF(200, 300, 1900, 2200));
            Ventana(p, QRectF(6900, 500, 1500, 1300), QColor(170, 60, 50));
            Lampara(p, 2600, 1200, QColor(240, 220, 160));
            break;
        case 1:  // a modern kitchen
            Pared(p, QColor(225, 230, 235));
            PintaSuelo(p, Suelo::Baldosa, QColor(170, 170, 175));
            Armarios(p, 0, 2900, QColor(245, 245, 248));
            Armarios(p, 6800, kAncho, QColor(245, 245, 248), true);
            Ventana(p, QRectF(3700, 400, 2200, 1100), QColor(0, 0, 0, 0));
            break;
        case 2:  // the doctor's waiting room
            Pared(p, QColor(190, 220, 200));
            PintaSuelo(p, Suelo::Terrazo, QColor(200, 200, 190));
            Cuadro(p, QRectF(600, 600, 900, 1200), 3, QColor(200, 200, 200));
            Reloj(p, QPointF(4806, 500), 260);
            // Two chairs on each side leave the middle free. The legs go first: they start at
            // kSuelo - 420, behind the seat that spans kSuelo - 500 to kSuelo - 340, and end 60
            // below the floor line, so the floor must already be there.
            for (double x : {300.0, 1100.0, 7700.0, 8500.0}) {
                p.setPen(QPen(QColor(90, 90, 95), 40));
                p.drawLine(QPointF(x + 80, kSuelo - 420), QPointF(x + 80, kSuelo + 60));
                p.drawLine(QPointF(x + 570, kSuelo - 420), QPointF(x + 570, kSuelo + 60));
                Relleno(p, Redondeado(QRectF(x, kSuelo - 950, 650, 520), 60), QColor(60, 110, 170),
                        12, kLinea);
                Relleno(p, Redondeado(QRectF(x - 30, kSuelo - 500, 710, 160), 50),
                        QColor(50, 95, 150), 12, kLinea);
            }
            Planta(p, 9200, kSuelo + 300, 0.9);
            break;
        case 3:  // the doctor's modern living room
            Pared(p, QColor(200, 200, 205));
            PintaSuelo(p, Suelo::Madera, QColor(200, 170, 130));
            Cuadro(p, QRectF(500, 500, 1800, 1200), 1, QColor(30, 30, 30));
            Tele(p, QRectF(6900, 700, 2200, 1300), false);
            // The sofa starts 300 above the floor line and is 1000 high, so 700 of it lies over
            // the floor; painted before PintaSuelo it would lose that part.
            Sofa(p, QRectF(6800, kSuelo - 300, 2700, 1000), QColor(90, 90, 100));
            break;
        case 4:  // the summer restaurant
            Cielo(p, QColor(90, 160, 230), QColor(255, 210, 150));
            p.fillRect(QRectF(0, 1700, kAncho, 900), QColor(40, 120, 190));
            // Both palms come before the floor, which covers their base 100 twips below the floor
            // line, so they seem to grow beyond the terrace.
            Palmera(p, 800, kSuelo + 100, 1.0);
            Palmera(p, 8700, kSuelo + 100, 0.9);
            PintaSuelo(p, Suelo::Barro, QColor(200, 110, 70));
            Toldo(p, QColor(250, 250, 240), QColor(220, 60, 50));
            Guirnalda(p, 750);
            break;
        case 5:  // the councillor's classic living room
            Pared(p, QColor(140, 40, 45), true);
            PintaSuelo(p, Suelo::Madera, QColor(120, 70, 40));
            Cuadro(p, QRectF(3700, 250, 2200, 1200), 0, QColor(210, 170, 60));
            Chimenea(p, QRectF(300, 1100, 1900, 1500));
            Estanteria(p, QRectF(7600, 300, 1800, 2200));
            break;
        case 6:  // the party-goer's patio
            // The sky stops at 1500, where the wall begins, so its whole gradient shows above it.
            // The wall then runs 1500 + 1100 = 2600, right down to the floor line.
            Cielo(p, QColor(110, 170, 230), QColor(220, 235, 250), 1500);
            p.fillRect(QRectF(0, 1500, kAncho, 1100), QColor(240, 235, 220));
            PintaSuelo(p, Suelo::Piedra, QColor(170, 160, 150));
            Planta(p, 900, kSuelo + 600, 1.4, true);
            Planta(p, 8800, kSuelo + 300, 1.0);
            Guirnalda(p, 1300);
            break;
        case 7:  // an American patio
            Cielo(p, QColor(90, 150, 230), QColor(200, 225, 250));
            Fachada(p, QRectF(5800, 600, 3800, 2000), QColor(180, 60, 50), false);
            Valla(p, 1600, QColor(245, 245, 245));
            PintaSuelo(p, Suelo::Hierba, QColor(90, 160, 70));
            Bandera(p, 800, kSuelo + 300);
            Barbacoa(p, 8900, kSuelo + 700);
            break;
        case 8:  // the café's patio
            Pared(p, QColor(170, 90, 60));
            p.setPen(QPen(QColor(220, 200, 180), 20));
            // Rows are 160 high and every second one is shifted by half a brick: y = 120 gives x =
            // 0, y = 280 gives x = 200. The last row, at 2520, overshoots the floor line by 80,
            // which the floor painted next covers.
            for (double y = 120; y < kSuelo; y += 160)
                for (double x = (static_cast<int>(y / 160) % 2) * 200; x < kAncho; x += 400)
                    p.drawRect(QRectF(x, y, 400, 160));
            PintaSuelo(p, Suelo::Baldosa, QColor(190, 150, 110));
            Toldo(p, QColor(40, 110, 60), QColor(245, 240, 220));
            Relleno(p, Redondeado(QRectF(7300, 900, 1700, 1200), 30), QColor(40, 45, 40), 25,
                    QColor(120, 80, 40));
            Texto(p, QRectF(7300, 950, 1700, 300), QString::fromUtf8("CAFÉ"), 230,
                  QColor(240, 240, 230));
            Texto(p, QRectF(7300, 1300, 1700, 700), QString::fromUtf8("Churros\nCafé con leche"),
                  160, QColor(240, 240, 200), false);
            Planta(p, 800, kSuelo + 200, 1.0);
            break;
        case 9:  // the mechanic's living room: not a spanner in sight
            Pared(p, QColor(200, 210, 170));
            PintaSuelo(p, Suelo::Moqueta, QColor(120, 100, 80));
            Cuadro(p, QRectF(600, 600, 1800, 1000), 2);
            Tele(p, QRectF(7000, 800, 2000, 1200), false);
            Sofa(p, QRectF(200, kSuelo - 300, 2600, 1000), QColor(150, 60, 40));
            break;
        case 10:  // the programmer's patio and house
            Cielo(p, QColor(100, 170, 240), QColor(210, 235, 255));
            Fachada(p, QRectF(0, 500, kAncho, 2100), QColor(235, 235, 230), true);
            PintaSuelo(p, Suelo::Hierba, QColor(100, 170, 80));
            Router(p, 8600, 350);
            break;
        case 11:  // the doctor's kitchen, a suckling pig in the oven
            Pared(p, QColor(240, 225, 190));
            PintaSuelo(p, Suelo::Baldosa, QColor(150, 60, 50));
            Armarios(p, 0, 3000, QColor(160, 110, 70), true, true);
            Armarios(p, 6700, kAncho, QColor(160, 110, 70));
            Reloj(p, QPointF(4806, 450), 240);
            break;
        case 12:  // the Basque's living room, and his old TV
            Pared(p, QColor(235, 225, 205));
            p.fillRect(QRectF(0, 150, kAncho, 140), QColor(100, 60, 35));
            // Posts share the beam's colour, so the crossings show no seam. The television and the
            // fireplace come later and cover the posts behind them.
            for (double x = 600; x < kAncho; x += 2400)
                p.fillRect(QRectF(x, 0, 160, kSuelo), QColor(100, 60, 35));
            PintaSuelo(p, Suelo::Madera, QColor(130, 80, 45));
            Tele(p, QRectF(7000, 1300, 1600, 1100), true);
            Chimenea(p, QRectF(300, 1100, 1800, 1500));
            break;
        case 13:  // the cook's patio, for a coffee
            Cielo(p, QColor(120, 180, 240), QColor(230, 240, 250));
            p.fillRect(QRectF(0, 1300, kAncho, 1300), QColor(245, 235, 210));
            Pergola(p);
            PintaSuelo(p, Suelo::Barro, QColor(190, 120, 80));
            Planta(p, 600, kSuelo + 400, 1.1);
            Planta(p, 9000, kSuelo + 400, 1.1);
            break;
        case 14:  // the councillor's lovely patio
            Cielo(p, QColor(90, 160, 235), QColor(220, 235, 250));
            Arcos(p, QColor(235, 220, 190));
            PintaSuelo(p, Suelo::Piedra, QColor(210, 200, 180));
            Fuente(p, 1300, kSuelo + 400);
            Palmera(p, 8700, kSuelo + 200, 0.9);
            break;
        case 15:  // the garage, busy today
            Pared(p, QColor(170, 170, 160));
            PintaSuelo(p, Suelo::Cemento, QColor(140, 140, 140));
            Taller(p);
            break;
        case 16:  // the cowboy's big patio in Burgos
            Cielo(p, QColor(100, 160, 230), QColor(235, 230, 210));
            // Its base is at 1750 and the field painted next starts at 1700, which buries the last
            // 50 twips and sets the cathedral behind the horizon. The fence follows the field for
            // the same reason.
            Catedral(p, 4806, 1750);
            p.fillRect(QRectF(0, 1700, kAncho, 900), QColor(190, 170, 110));
            Valla(p, 1900, QColor(150, 100, 60));
            PintaSuelo(p, Suelo::Barro, QColor(180, 150, 100));
            for (double x : {700.0, 8700.0})
                Relleno(p, Redondeado(QRectF(x - 500, kSuelo - 500, 1000, 700), 120),
                        QColor(220, 190, 90), 12, QColor(150, 120, 50));
            break;
        case 17:  // the teacher's modern living room
            Pared(p, QColor(240, 240, 235));
            PintaSuelo(p, Suelo::Madera, QColor(210, 180, 140));
            Estanteria(p, QRectF(7400, 400, 2000, 2000));
            Cuadro(p, QRectF(600, 600, 1600, 1100), 1, QColor(250, 250, 250));
            Lampara(p, 2800, 1000, QColor(250, 250, 250));
            break;
        case 18:  // another living room
            Pared(p, QColor(120, 160, 120), true);
            PintaSuelo(p, Suelo::Madera, QColor(150, 100, 60));
            Reloj(p, QPointF(1300, 800), 320);
            Cuadro(p, QRectF(7200, 500, 1800, 1100), 0);
            Sofa(p, QRectF(6800, kSuelo - 300, 2700, 1000), QColor(170, 140, 90));
            break;
        case 19:  // the winter restaurant
            Pared(p, QColor(120, 80, 50));
            p.setPen(QPen(QColor(90, 60, 35), 30));
            for (double x = 0; x < kAncho; x += 300)
                p.drawLine(QPointF(x, 1200), QPointF(x, kSuelo));
            PintaSuelo(p, Suelo::Barro, QColor(150, 80, 50));
            for (double x : {2200.0, 2900.0, 6600.0, 7300.0})
                Jamon(p, x, 250);
            Chimenea(p, QRectF(3900, 800, 1800, 1800));
            Barril(p, 700, kSuelo + 300);
            Barril(p, 8900, kSuelo + 300);
            break;
        case 20:  // the pool
            Cielo(p, QColor(60, 150, 240), QColor(200, 230, 255));
            Seto(p, 1500);
            PintaSuelo(p, Suelo::Baldosa, QColor(230, 225, 210));
            Piscina(p);
            Palmera(p, 700, kSuelo + 100, 1.0);
            break;
        case 21:
            Neutro(p, QColor(70, 110, 200), QColor(10, 20, 70));
            break;
        // Takes scene 22 and also any number without a case, so raising kNumeroEscenarios alone
        // gives this green backdrop.
        default:
            Neutro(p, QColor(60, 160, 80), QColor(5, 50, 20));
            break;
    }
}

QImage Escenario(int e, int ancho, int alto)
{
    QImage imagen = Lienzo(ancho, alto, Qt::black);
    QPainter p(&imagen);
    Suave(p);
    // Scenes are written in canvas twips, and this maps them onto whatever pixel size is asked
    // for, each axis on its own. The casts keep the fraction that an integer division would cut to
    // 0.
    p.scale(static_cast<double>(ancho) / kAnchoLienzo, static_cast<double>(alto) / kAltoLienzo);
    DibujaEscenario(p, e);
    return imagen;
}

}  // namespace

// Queues two jobs per scene, the full picture and its thumbnail. No pixel is painted here: each
// job carries a function that paints when it is called.
void AnadeEscenarios(ListaTrabajos& lista)
{
    // Joins the marks of the scenes, the decor and the painting helpers, so a change in any of the
    // three changes the text that goes with each job.
    const std::string v = std::string(kHuellaEscenarios) + kHuellaDecorados + kHuellaPintura;
    for (int e = 0; e < kNumeroEscenarios; ++e) {
        // e is captured by value because the job may run after the loop has moved on; a reference
        // would then point to a variable that is gone.
        lista.push_back({ImagenEscenario(e), v, [e] {
                             return Escenario(e, PixelesEscena(kAnchoLienzo),
                                              PixelesEscena(kAltoLienzo));
                         }});
        lista.push_back({ImagenMiniaturaEscenario(e), v, [e] { return Escenario(e, 240, 146); }});
    }
}
