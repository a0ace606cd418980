/*
 * Lays the named pictures out on pages of ten by ten cells and saves each page as one image. The
 * page count comes from the number of names; each page then gets a new canvas, and each cell loads
 * its picture from the folder, shrinks it if it is too big, sets it on a chequered ground and
 * writes the name below. Nothing carries over from page to page. A picture that can't be loaded or
 * a page that can't be saved throws, and the pages saved before it stay on disk.
 */
#include "tools/recursos/imagenes/Hoja.h"

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "tools/recursos/imagenes/Pintura.h"

namespace {

constexpr int kColumnas = 10;
constexpr int kFilasPorPagina = 10;
constexpr int kAnchoCelda = 200;
constexpr int kAltoCelda = 180;
constexpr int kAltoDibujo = 150;

// A chequered ground, so that transparent parts show as such.
void Cuadros(QPainter& p, const QRectF& r)
{
    p.save();
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    for (int y = 0; y * 10 < r.height(); ++y)
        for (int x = 0; x * 10 < r.width(); ++x) {
            p.setBrush((x + y) % 2 ? QColor(205, 205, 205) : QColor(240, 240, 240));
            p.drawRect(QRectF(r.left() + x * 10, r.top() + y * 10, 10, 10));
        }
    p.restore();
}

}  // namespace

void DibujaHoja(const std::filesystem::path& carpeta, const std::vector<std::string>& nombres,
                const std::filesystem::path& hoja)
{
    const int porPagina = kColumnas * kFilasPorPagina;
    // Rounds up: 100 names give 1 page, 101 give 2, and an empty list gives none, so no file is
    // written.
    const int paginas = (static_cast<int>(nombres.size()) + porPagina - 1) / porPagina;
    for (int pagina = 0; pagina < paginas; ++pagina) {
        QImage imagen =
            Lienzo(kColumnas * kAnchoCelda, kFilasPorPagina * kAltoCelda, QColor(60, 60, 70));
        QPainter p(&imagen);
        Suave(p);
        for (int i = 0; i < porPagina; ++i) {
            const std::size_t indice = static_cast<std::size_t>(pagina * porPagina + i);
            if (indice >= nombres.size()) break;
            const QRectF celda((i % kColumnas) * kAnchoCelda, (i / kColumnas) * kAltoCelda,
                               kAnchoCelda, kAltoCelda);
            // 190 by 145 units; the strip left below holds the name.
            const QRectF zona = celda.adjusted(5, 5, -5, -(kAltoCelda - kAltoDibujo));
            const QImage dibujo(QString::fromStdString((carpeta / nombres[indice]).string()));
            if (dibujo.isNull())
                throw std::runtime_error("la hoja no encuentra " + nombres[indice]);
            QSizeF tamano = dibujo.size();
            tamano.scale(zona.size(), Qt::KeepAspectRatio);
            // Small pictures keep their own size, so a 24 x 40 one isn't blown up.
            if (tamano.width() > dibujo.width()) tamano = dibujo.size();
            const QRectF destino(zona.center() - QPointF(tamano.width(), tamano.height()) / 2,
                                 tamano);
            Cuadros(p, destino);
            p.drawImage(destino, dibujo);
            Texto(p, QRectF(celda.left(), zona.bottom() + 2, kAnchoCelda, 22),
                  QString::fromStdString(nombres[indice]), 11, Qt::white, false);
        }
        // The painter must let go of the image before it is saved.
        p.end();
        std::filesystem::path salida = hoja;
        if (pagina > 0)
            salida.replace_filename(hoja.stem().string() + "-" + std::to_string(pagina + 1) +
                                    hoja.extension().string());
        if (!imagen.save(QString::fromStdString(salida.string())))
            throw std::runtime_error("no se pudo escribir la hoja " + salida.string());
    }
}
