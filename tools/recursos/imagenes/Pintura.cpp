/*
 * Sets up a picture, its painter and its coordinates, then draws the shapes, shades, icon bases
 * and text that the pictures have in common. A caller takes a canvas, turns on smoothing and, for
 * scenery, maps twips to pixels before drawing. The path builders only return shapes; the filling
 * and text helpers paint at once and leave their brush, pen or font set on the painter. Seeded
 * numbers keep textures the same from run to run.
 */
#include "tools/recursos/imagenes/Pintura.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>

QImage Lienzo(int ancho, int alto, QColor fondo)
{
    // A new QImage holds undefined pixels, so the fill is needed even for a transparent
    // background.
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(fondo);
    return imagen;
}

void Suave(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void EnTwips(QPainter& p, const Rectangulo& zona)
{
    // Qt applies the last transform to a point first: the zone's corner is subtracted in twips and
    // the result is then scaled to pixels. In the other order the offset would count as pixels.
    p.scale(1.0 / kTwipsPorPixelEscena, 1.0 / kTwipsPorPixelEscena);
    p.translate(-zona.izquierda, -zona.arriba);
}

QRectF Rect(const Rectangulo& r)
{
    return QRectF(r.izquierda, r.arriba, r.ancho, r.alto);
}

QColor Rgb(std::uint32_t c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

QColor Mezcla(QColor a, QColor b, double t)
{
    // The added 0.5 rounds to nearest before the cast truncates: halfway from 0 to 255 is 127.5,
    // giving 128. This holds for t from 0 to 1.
    auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QColor Claro(QColor c, int porcentaje)
{
    return c.lighter(porcentaje);
}
QColor Oscuro(QColor c, int porcentaje)
{
    return c.darker(porcentaje);
}

void Relleno(QPainter& p, const QPainterPath& forma, QColor color, double contorno,
             QColor colorContorno)
{
    const QRectF caja = forma.boundingRect();
    QLinearGradient degradado(caja.topLeft(), caja.bottomLeft());
    degradado.setColorAt(0, Claro(color, 115));
    degradado.setColorAt(1, Oscuro(color, 118));
    p.setBrush(degradado);
    if (contorno > 0) {
        QPen pluma(colorContorno, contorno);
        pluma.setJoinStyle(Qt::RoundJoin);
        p.setPen(pluma);
    } else {
        // A pen of width 0 would still draw a one-pixel line in Qt, so no outline means no pen.
        p.setPen(Qt::NoPen);
    }
    p.drawPath(forma);
}

QPainterPath Elipse(QPointF centro, double rx, double ry)
{
    QPainterPath camino;
    camino.addEllipse(centro, rx, ry);
    return camino;
}

QPainterPath Redondeado(const QRectF& r, double radio)
{
    QPainterPath camino;
    camino.addRoundedRect(r, radio, radio);
    return camino;
}

QPainterPath Trazo(const QPainterPath& camino, double grosor)
{
    QPainterPathStroker trazador;
    trazador.setWidth(grosor);
    trazador.setCapStyle(Qt::RoundCap);
    trazador.setJoinStyle(Qt::RoundJoin);
    // Merging the overlaps removes inner edges, which would otherwise show when the shape is
    // outlined.
    return trazador.createStroke(camino).simplified();
}

void BaseIcono(QPainter& p, const QRectF& r, QColor color)
{
    // The margin leaves room for the half of the rim that falls outside the ellipse: at width 100
    // it is 4, and a rim of 3 reaches out 1.5.
    const QRectF c =
        r.adjusted(r.width() * 0.04, r.height() * 0.04, -r.width() * 0.04, -r.height() * 0.04);
    QRadialGradient brillo(c.center() - QPointF(c.width() * 0.2, c.height() * 0.25),
                           c.width() * 0.75);
    brillo.setColorAt(0, Claro(color, 160));
    brillo.setColorAt(0.6, color);
    brillo.setColorAt(1, Oscuro(color, 150));
    p.setBrush(brillo);
    p.setPen(QPen(Oscuro(color, 250), std::max(1.0, r.width() * 0.03)));
    p.drawEllipse(c);
}

void Texto(QPainter& p, const QRectF& r, const QString& texto, double altura, QColor color,
           bool negrita, bool serif)
{
    QFont fuente(serif ? "DejaVu Serif" : "DejaVu Sans");
    // Qt rejects a pixel size of zero or less, hence the minimum of 1.
    fuente.setPixelSize(std::max(1, static_cast<int>(altura)));
    fuente.setBold(negrita);
    fuente.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(fuente);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, texto);
}

double Semilla::Uniforme()
{
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 17;
    estado_ ^= estado_ << 5;
    // Dropping 8 bits leaves 24, so the largest result is 16777215 / 16777216, just under 1.
    return (estado_ >> 8) / 16777216.0;
}
