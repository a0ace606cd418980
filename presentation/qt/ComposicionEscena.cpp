/*
 * Builds the table's background off-screen by walking kOrdenCapas and painting one picture per
 * layer. For each layer the kind decides the file name and the place in twips, then the file is
 * read and drawn either pixel for pixel or stretched. GuardaEscenaCompuesta runs the same
 * composition and writes the result to disk.
 */
#include "presentation/qt/ComposicionEscena.h"

#include <QPainter>
#include <vector>

#include "presentation/GeometriaPersonajes.h"
#include "presentation/NombresImagenes.h"

namespace {

// The design's canvas colour, seen where no picture covers it.
const QColor kFondoDiseno(64, 0, 64);

QRectF EnPixeles(const Rectangulo& r)
{
    // A double, so that a place that is not a whole number of pixels keeps its fraction when a
    // picture is stretched to it.
    const double k = 1.0 / kTwipsPorPixelEscena;
    return QRectF(r.izquierda * k, r.arriba * k, r.ancho * k, r.alto * k);
}

}  // namespace

QImage ComponeImagenEscena(const std::string& carpetaImagenes, const Alineacion& alineacion,
                           std::vector<std::string>* faltan)
{
    const Rectangulo lienzo{0, 0, kAnchoLienzo, kAltoLienzo};
    QImage imagen(PixelesEscena(kAnchoLienzo), PixelesEscena(kAltoLienzo), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before any layer.
    imagen.fill(kFondoDiseno);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // kOrdenCapas runs front to back; painting goes back to front.
    for (auto capa = kOrdenCapas.rbegin(); capa != kOrdenCapas.rend(); ++capa) {
        std::string nombre;
        Rectangulo zona = lienzo;
        switch (capa->tipo) {
            case CapaEscena::Fondo:
                nombre = ImagenEscenario(alineacion.escena);
                break;
            case CapaEscena::Mueble:
                nombre = ImagenMueble(alineacion.estiloMuebles, capa->pieza);
                zona = RectanguloMueble(capa->pieza);
                break;
            case CapaEscena::Personaje: {
                // Seats count from 1 and the array from 0, so seat 1 reads entry 0. Character 0
                // means an empty seat: its layers are skipped and not reported as missing.
                const int personaje = alineacion.personajes[capa->asiento - 1];
                if (personaje == 0) continue;
                nombre = ImagenCapaPersonaje(personaje, capa->pieza);
                zona = GeometriaDePersonaje(personaje).capas[capa->pieza];
                break;
            }
        }
        const QImage dibujo(QString::fromStdString(carpetaImagenes + nombre));
        if (dibujo.isNull()) {
            if (faltan) faltan->push_back(nombre);
            continue;
        }
        // Our own pictures fit their place pixel for pixel; any other size is
        // stretched to the place, as the design's stretching images do.
        const bool propia = capa->tipo == CapaEscena::Fondo
                                ? dibujo.size() == imagen.size()
                                : dibujo.width() == PixelesPieza(zona.ancho) &&
                                      dibujo.height() == PixelesPieza(zona.alto) &&
                                      zona.izquierda % kTwipsPorPixelEscena == 0 &&
                                      zona.arriba % kTwipsPorPixelEscena == 0;
        // The exact case draws at a whole-pixel point, which keeps the picture free of resampling;
        // the remainder tests above ensure these divisions lose nothing.
        if (propia)
            p.drawImage(
                QPoint(zona.izquierda / kTwipsPorPixelEscena, zona.arriba / kTwipsPorPixelEscena),
                dibujo);
        else
            p.drawImage(EnPixeles(zona), dibujo);
    }
    return imagen;
}

bool GuardaEscenaCompuesta(const std::string& carpetaImagenes, const Alineacion& alineacion,
                           const std::string& ruta)
{
    // No list of missing pictures is asked for, so true tells only that the file was written, even
    // if some layers were left out.
    return ComponeImagenEscena(carpetaImagenes, alineacion)
        .save(QString::fromStdString(ruta), "BMP");
}
