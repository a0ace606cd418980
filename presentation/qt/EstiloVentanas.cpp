/*
 * Small helpers for converting rectangles, reading the screen size and choosing fonts.
 */
#include "presentation/qt/EstiloVentanas.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

QRect ARect(const Rectangulo& r)
{
    return {r.izquierda, r.arriba, r.ancho, r.alto};
}

QSize PixelesPantalla()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla != nullptr ? pantalla->size() : QSize(1024, 768);
}

QFont FuenteVentana(int pixeles)
{
    QFont fuente(QStringLiteral("DejaVu Sans"));
    // Qt refuses a pixel size of zero or less, which a very small window could ask for.
    fuente.setPixelSize(std::max(1, pixeles));
    return fuente;
}

QString FamiliaEstrecha()
{
    // Looked up once and kept; the first call needs the application object to exist already.
    static const QString familia =
        QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Condensed"))
            ? QStringLiteral("DejaVu Sans Condensed")
            : QStringLiteral("DejaVu Sans");
    return familia;
}
