// The composed table of a match, built from the generated pictures: every face
// place falls on its character's painted head, every card place on the table
// top, and the BMP is written. With BORINDA_CAPTURAS set to a folder, the three
// line-ups are also saved there as small PNGs with faces and cards laid over.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "ComunPruebas.h"
#include "players/Reparto.h"
#include "presentation/GeometriaPersonajes.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/ComposicionEscena.h"
#include "presentation/qt/PlataformaQt.h"

namespace {

const std::string kImagenes = std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/" + kCarpetaImagenes;

QGuiApplication& Aplicacion()
{
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    if (auto* otra = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return *otra;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication aplicacion(argc, argv);
    return aplicacion;
}

QPoint Pixel(Punto p)
{
    return QPoint(p.x / kTwipsPorPixelEscena, p.y / kTwipsPorPixelEscena);
}

double Distancia(QColor a, QColor b)
{
    return std::hypot(a.red() - b.red(), std::hypot(a.green() - b.green(), a.blue() - b.blue()));
}

// The skin as the head is painted: a shade of the character's skin colour.
bool EsPiel(QColor c, std::uint32_t piel)
{
    const QColor base((piel >> 16) & 0xFF, (piel >> 8) & 0xFF, piel & 0xFF);
    return Distancia(c, base) < 60;
}

// Lays faces and cards over the composed scene, as the table window does.
void SuperponeCarasYCartas(QImage& imagen, const Alineacion& a)
{
    QPainter p(&imagen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double k = 1.0 / kTwipsPorPixelEscena;
    auto coloca = [&](const Rectangulo& r, const std::string& nombre) {
        p.drawImage(QRectF(r.izquierda * k, r.arriba * k, r.ancho * k, r.alto * k),
                    QImage(QString::fromStdString(kImagenes + nombre)));
    };
    for (int personaje : a.personajes) {
        const GeometriaPersonaje g = GeometriaDePersonaje(personaje);
        const JuegosCara j = JuegosCaraDePersonaje(personaje);
        coloca(g.cara[ParteBoca], ImagenBoca(j.JuegoBocas, BocaReposo));
        coloca(g.cara[ParteOjoIzquierdo], ImagenOjo(j.JuegoOjos, OjoAbierto, false));
        coloca(g.cara[ParteOjoDerecho], ImagenOjo(j.JuegoOjos, OjoAbierto, true));
        coloca(g.cara[ParteCejaIzquierda], ImagenCeja(j.JuegoCejas, CejaNormal, false));
        coloca(g.cara[ParteCejaDerecha], ImagenCeja(j.JuegoCejas, CejaNormal, true));
        for (int hueco = 0; hueco < 4; ++hueco) {
            const Punto c = PosicionCartaColocada(personaje, hueco);
            coloca({c.x, c.y, kAnchoReverso, kAltoReverso}, ImagenReverso(1));
        }
    }
    for (int hueco = 0; hueco < 4; ++hueco) {
        const Punto c = PosicionCartaDiseno(0, hueco);
        coloca({c.x, c.y, kAnchoCarta, kAltoCarta}, ImagenCarta(hueco * 11 % 40));
    }
}

const Alineacion kAlineaciones[] = {
    {0, {1, 2, 3}, 0},
    {15, {7, 5, 12}, 1},
    {20, {10, 11, 9}, 2},
    {4, {4, 8, 6}, 1},
};

}  // namespace

TEST(ComposicionEscena, LasCarasCaenEnLasCabezasYLasCartasEnLaMesa)
{
    Aplicacion();
    for (const Alineacion& a : kAlineaciones) {
        std::vector<std::string> faltan;
        const QImage escena = ComponeImagenEscena(kImagenes, a, &faltan);
        EXPECT_TRUE(faltan.empty()) << faltan.front();
        ASSERT_EQ(escena.width(), PixelesEscena(kAnchoLienzo));
        for (int personaje : a.personajes) {
            const GeometriaPersonaje g = GeometriaDePersonaje(personaje);
            for (int parte = 0; parte < kNumeroPartesCara; ++parte) {
                const Rectangulo& r = g.cara[parte];
                EXPECT_TRUE(g.cabeza.Contiene(r))
                    << "personaje " << personaje << " parte " << parte;
                // the middle of the place and four points around it are bare
                // skin in the composed picture: no hair, hat or background
                // where the face part goes (frames and moustaches may touch
                // its edges)
                const int dx = r.ancho / 4, dy = r.alto / 4;
                const Punto m{r.izquierda + r.ancho / 2, r.arriba + r.alto / 2};
                for (Punto q : {m, Punto{m.x - dx, m.y - dy}, Punto{m.x + dx, m.y - dy},
                                Punto{m.x - dx, m.y + dy}, Punto{m.x + dx, m.y + dy}}) {
                    const QColor c = escena.pixelColor(Pixel(q));
                    EXPECT_TRUE(EsPiel(c, g.colorPiel))
                        << "personaje " << personaje << " parte " << parte << " en (" << q.x << ","
                        << q.y << ") color " << c.name().toStdString();
                }
            }
            for (int hueco = 0; hueco < 4; ++hueco) {
                const Punto c = PosicionCartaColocada(personaje, hueco);
                for (Punto esquina :
                     {c, Punto{c.x + kAnchoReverso, c.y}, Punto{c.x, c.y + kAltoReverso},
                      Punto{c.x + kAnchoReverso, c.y + kAltoReverso}})
                    EXPECT_TRUE(DentroDeMesa(esquina))
                        << "personaje " << personaje << " hueco " << hueco;
            }
        }
        if (const char* carpeta = std::getenv("BORINDA_CAPTURAS")) {
            QImage captura = escena;
            SuperponeCarasYCartas(captura, a);
            captura.scaledToWidth(800, Qt::SmoothTransformation)
                .save(QString::fromStdString(std::string(carpeta) + "/mesa_escenario_" +
                                             std::to_string(a.escena) + ".png"));
        }
    }
}

TEST(ComposicionEscena, LaPlataformaGuardaUnBmpYSobreviveAImagenesQueFaltan)
{
    Aplicacion();
    CarpetaTemporal carpeta;
    const Alineacion a{22, {4, 2, 9}, 2};
    const std::string ruta = carpeta.Ruta() + "Escenario_temp.bmp";
    PlataformaQt plataforma;
    ASSERT_TRUE(
        plataforma.escena.ComponeEscena(kImagenes, a.escena, a.personajes, a.estiloMuebles, ruta));
    QImage leida(QString::fromStdString(ruta), "BMP");
    ASSERT_FALSE(leida.isNull());
    EXPECT_EQ(leida.size(), ComponeImagenEscena(kImagenes, a).size());

    // With no pictures at all the design's background colour is left, and
    // every missing name is told.
    std::vector<std::string> faltan;
    const QImage vacia = ComponeImagenEscena(carpeta.Ruta(), a, &faltan);
    EXPECT_EQ(vacia.pixelColor(10, 10), QColor(64, 0, 64));
    EXPECT_EQ(faltan.size(), kOrdenCapas.size());
    EXPECT_EQ(faltan.front(), "Escenario_22.jpg");  // painted first, at the back
}
