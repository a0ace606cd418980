// The table over every scene, with every character, at three screen sizes:
// each label straight on the scene reads over what lies behind it (nine in
// ten of the pixels under its letters at a contrast of 3:1 or more), and
// every bubble, its tail and every box lies inside the window, the board
// above the scene's bottom edge, no bubble over the clocks. With
// BORINDA_CAPTURAS set to a folder, the table at each size with the side
// seats' bubbles up, and the count, are saved there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "comun_qt/AplicacionUnica.h"
#include "players/Reparto.h"
#include "presentation/Contraste.h"
#include "presentation/DibujoCartas.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/ComposicionEscena.h"
#include "presentation/qt/EstiloVentanas.h"
#include "presentation/qt/LienzoMesa.h"

namespace {

// Ends in a slash because folder and file names are appended to it directly.
const std::string kRecursos = std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/";
const QSize kPantallas[] = {{1024, 768}, {1366, 768}, {1920, 1080}};

struct Rotulo {
    std::string nombre;
    Rectangulo px;  // from the design's top left
};

// Gives fourteen labels: four names and the version, the status line, a title and a stone count
// for each pair, and a title and digits for each clock. Index 4 of LugarNombre is the version,
// which has no character, so 0 is passed. The rectangles still lack the canvas origin, which the
// caller adds.
std::vector<Rotulo> RotulosSobreLaEscena(const FactoresEscala& f, const DatosPartidaMesa& d)
{
    std::vector<Rotulo> r;
    for (int i = 0; i < 5; ++i)
        r.push_back(
            {i < 4 ? d.nombres[static_cast<std::size_t>(i)] : "la versión",
             ControlAPixeles(LugarNombre(i, i < 4 ? d.personajes[static_cast<std::size_t>(i)] : 0),
                             f)});
    r.push_back({"el estado", ControlAPixeles(LugarEstado(), f)});
    for (int pareja = 0; pareja < 2; ++pareja) {
        r.push_back(
            {pareja == 0 ? "Nosotros" : "Ellos", ControlAPixeles(LugarRotuloPareja(pareja), f)});
        r.push_back({"las piedras " + std::to_string(pareja),
                     ControlAPixeles(LugarCuentaPiedras(pareja), f)});
    }
    for (int reloj = 0; reloj < 2; ++reloj) {
        r.push_back({"el título del reloj " + std::to_string(reloj),
                     ControlAPixeles(LugarTituloReloj(reloj), f)});
        r.push_back(
            {"el reloj " + std::to_string(reloj), ControlAPixeles(LugarCifrasReloj(reloj), f)});
    }
    return r;
}

// Drops the alpha byte that QRgb carries on top, so 0xFF112233 becomes 0x112233 and equal colours
// count as one key.
unsigned Rgb(QRgb c)
{
    return c & 0xFFFFFF;
}

// Sum of the three channel differences, from 0 for equal colours to 765 between black and white.
int Diferencia(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

struct Medida {
    int letras = 0;        // pixels the text changed
    unsigned color = 0;    // the text's own colour, the commonest of them
    double contraste = 0;  // reached by nine in ten of them over what lies behind
};

// `con` and `sin` the table painted with and without its texts. The text's
// colour is the commonest among the pixels it covers most: small letters
// cover few pixels whole.
Medida Mide(const QImage& con, const QImage& sin, QRect zona)
{
    Medida m;
    std::vector<QPoint> letras;
    int mayor = 0;
    // Clipped to the image, because QImage::pixel must not be asked for points outside it. An
    // empty intersection makes the loops run zero times.
    zona &= con.rect();
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const int d = Diferencia(con.pixel(x, y), sin.pixel(x, y));
            // Pixels that change by 60 or less of the possible 765 are faint edges of the letters
            // and are left out.
            if (d <= 60) continue;
            letras.emplace_back(x, y);
            mayor = std::max(mayor, d);
        }
    m.letras = static_cast<int>(letras.size());
    // Without letters there is no commonest colour, and the end iterator would be dereferenced
    // below. The zero count tells the caller that nothing was painted.
    if (letras.empty()) return m;
    std::map<unsigned, int> colores;
    // Keeps the pixels with at least four fifths of the largest change, in whole numbers: with a
    // largest change of 500, those from 400 up. The pixel with the largest change always
    // qualifies, so `colores` is never empty here.
    for (const QPoint& q : letras)
        if (Diferencia(con.pixel(q), sin.pixel(q)) * 5 >= mayor * 4) ++colores[Rgb(con.pixel(q))];
    m.color = std::max_element(colores.begin(), colores.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
              })->first;
    // The background is sampled only where letters stand, from the image without texts, so a bad
    // patch elsewhere in the rectangle does not count.
    FondoRotulo detras;
    for (const QPoint& q : letras)
        detras.luminancias.push_back(static_cast<float>(Luminancia(Rgb(sin.pixel(q)))));
    m.contraste = detras.ContrasteCon(m.color);
    return m;
}

// The four hands face up, as the count shows them.
void MuestraLasManos(MesaDibujada& mesa, const std::array<int, 4>& personajes)
{
    // The card formula gives sixteen different numbers from 0 to 39: seat 0 gets 9, 12, 15 and 18,
    // while seat 3 starts at 39 and wraps round to 2, 5 and 8.
    const GeometriaCartas g = GeometriaCartasMesa(personajes);
    for (int j = 0; j < 4; ++j)
        for (int h = 0; h < 4; ++h)
            mesa.cartas[static_cast<std::size_t>(j)][static_cast<std::size_t>(h)] =
                AspectoCarta(g, {}, j, h, (j * 10 + h * 3 + 9) % 40, kCartaBocaArriba, 0, false);
}

}  // namespace

TEST(LegibilidadMesa, CadaRotuloSeLeeYCadaBurbujaCabeEnCadaEscenaYTamano)
{
    // Comes before any painting, since Qt needs an application object before it can draw text.
    AplicacionUnica();
    // One file, overwritten for each line-up. The canvas is built anew inside the size loop, so no
    // canvas object outlives the picture it was given.
    const std::string ruta = testing::TempDir() + "escena_legibilidad.bmp";
    const char* capturas = std::getenv("BORINDA_CAPTURAS");
    for (int escena = 0; escena < 23; ++escena) {
        // k = 0 seats characters 1, 5 and 9; k = 1 seats 4, 8 and 12; k = 2 seats 7, 11 and 3; k =
        // 3 seats 10, 2 and 6. That is all twelve, once each.
        for (int k = 0; k < 4; ++k) {
            // Over the four line-ups each character sits once in every scene.
            const Alineacion a{escena,
                               {1 + 3 * k, 2 + 3 * ((k + 1) % 4), 3 + 3 * ((k + 2) % 4)},
                               (escena + k) % 3};
            // Stops the test on failure, because the measurements that follow would otherwise run
            // on the previous line-up's picture or on none.
            ASSERT_TRUE(ComponeImagenEscena(kRecursos + kCarpetaImagenes, a)
                            .save(QString::fromStdString(ruta), "BMP"));
            DatosPartidaMesa datos;
            datos.personajes = {0, a.personajes[0], a.personajes[1], a.personajes[2]};
            datos.nombres = {"Ricardo Borriquero"};
            // Characters count from 1 and kReparto from 0, hence the subtraction. Seat 0 is the
            // human, with character 0 and the fixed name above.
            for (int s = 1; s <= 3; ++s)
                datos.nombres[static_cast<std::size_t>(s)] =
                    kReparto[static_cast<std::size_t>(
                                 a.personajes[static_cast<std::size_t>(s - 1)] - 1)]
                        .nombre;
            datos.version = "Versión 2025-01";
            datos.fondo = ruta;
            for (std::size_t t = 0; t < std::size(kPantallas); ++t) {
                const QSize tamano = kPantallas[t];
                const std::string donde =
                    "escena " + std::to_string(escena) + " personajes " +
                    std::to_string(a.personajes[0]) + "," + std::to_string(a.personajes[1]) + "," +
                    std::to_string(a.personajes[2]) + " a " + std::to_string(tamano.width()) + "x" +
                    std::to_string(tamano.height());
                LienzoMesa lienzo(kRecursos);
                lienzo.PonDatos(datos);
                lienzo.PonTamano(tamano);
                // Read once the size is set. The places checked below are scaled by these factors,
                // and shifted by Origen wherever they are compared with the window or the image.
                const FactoresEscala f = lienzo.Factores();
                MesaDibujada mesa;
                // The labels need some text here: one that paints no letters fails the test below.
                mesa.relojHora = "21:50";
                mesa.relojDuracion = "01:42";
                mesa.estado = "Decidiendo MUS";
                for (auto& pareja : mesa.marcador.pareja)
                    pareja.numero = 28;
                // Every colour a label may be given, the first ones included,
                // comes round over the scenes.
                for (int i = 0; i < 5; ++i) {
                    // Runs from 0 to 8: the first eight values pick from kColoresAleatorios and 8
                    // picks a fixed colour, a different one for the version label. Scene 2 with k
                    // = 1, i = 1 and t = 0 gives 6 + 1 + 1 = 8, the fixed one.
                    const int turno = (escena * 3 + k + i + static_cast<int>(t)) % 9;
                    mesa.colorEtiqueta[static_cast<std::size_t>(i)] =
                        turno < 8 ? kColoresAleatorios[turno]
                        : i < 4   ? 128 + 256 * 255 + 65536 * 128
                                  : 65536 * 255;
                }
                // Odd line-ups have cards on the table, so labels are measured both with and
                // without them.
                if (k % 2 == 1) MuestraLasManos(mesa, datos.personajes);
                // Both calls paint the same `mesa` at the same size, so that a pixel differs
                // between the two images only through the texts.
                const auto pinta = [&](bool textos) {
                    QImage imagen(tamano, QImage::Format_RGB32);
                    QPainter p(&imagen);
                    if (textos)
                        lienzo.Pinta(p, mesa, {});
                    else
                        lienzo.PintaSinTextos(p, mesa, {});
                    return imagen;
                };
                const QImage con = pinta(true);
                const QImage sin = pinta(false);
                for (const Rotulo& r : RotulosSobreLaEscena(f, datos)) {
                    const Medida m = Mide(con, sin, ARect(r.px).translated(lienzo.Origen()));
                    // Checked before the contrast, which is also 0 when nothing was painted and
                    // would hide the real cause.
                    ASSERT_GT(m.letras, 0) << r.nombre << " sin pintar, " << donde;
                    EXPECT_GE(m.contraste, kContrasteMinimo)
                        << r.nombre << " en " << std::hex << m.color << std::dec << ", " << donde;
                }

                const QRect ventana(QPoint(0, 0), tamano);
                const auto dentro = [&](const Rectangulo& px) {
                    return ventana.contains(ARect(px).translated(lienzo.Origen()));
                };
                // Not shifted by the origin, and neither is the score board compared with it
                // further down; both sides must stay in the same frame.
                const int escenaAbajo = APixeles({0, 0, kAnchoLienzo, kAltoLienzo}, f).Abajo();
                for (int s = 0; s < 4; ++s) {
                    // Also left unshifted, like the clocks it is compared with. The whole bounding
                    // rectangle is tested, which is stricter than the oval drawn inside it.
                    const QRect ovalo = ARect(APixeles(LugarBurbuja(s), f));
                    EXPECT_TRUE(dentro(APixeles(LugarBurbuja(s), f)))
                        << "burbuja " << s << ", " << donde;
                    EXPECT_TRUE(dentro(APixeles(LugarColaBurbuja(s), f)))
                        << "cola " << s << ", " << donde;
                    for (int reloj = 0; reloj < 2; ++reloj)
                        EXPECT_FALSE(ovalo.intersects(ARect(ControlAPixeles(LugarReloj(reloj), f))))
                            << "burbuja " << s << " sobre el reloj " << reloj << ", " << donde;
                    if (s > 0)
                        EXPECT_TRUE(dentro(ControlAPixeles(
                            LugarInfoJugador(s, datos.personajes[static_cast<std::size_t>(s)]), f)))
                            << "información " << s << ", " << donde;
                    EXPECT_TRUE(dentro(ControlAPixeles(
                        LugarNombre(s, datos.personajes[static_cast<std::size_t>(s)]), f)))
                        << "nombre " << s << ", " << donde;
                }
                // The panel as tall as it gets, lowered by one row less than
                // its options, and the boxes and buttons over the table.
                for (int n = 1; n <= 8; ++n) {
                    PanelDibujado panel;
                    panel.rotulos.assign(static_cast<std::size_t>(n), "  Paso  ");
                    // Options and lowering always add up to 9: one option is lowered by 8, eight
                    // options by 1.
                    panel.bajada = 9 - n;
                    EXPECT_TRUE(dentro(ControlAPixeles(LugarPanel(panel), f)))
                        << n << ", " << donde;
                    // The last option is the lowest row, the one that would leave the window
                    // first.
                    EXPECT_TRUE(dentro(ControlAPixeles(LugarOpcion(panel, n - 1), f)))
                        << n << ", " << donde;
                }
                for (const Rectangulo& caja : {LugarPanelSenas(), LugarCajaPausa(), LugarDescarte(),
                                               LugarBotonSena(0), LugarBotonSena(1)})
                    EXPECT_TRUE(dentro(ControlAPixeles(caja, f))) << donde;
                for (int pareja = 0; pareja < 2; ++pareja)
                    for (int i = 0; i < 6; ++i)
                        EXPECT_LE(ControlAPixeles(LugarJuegoPareja(pareja, i), f).Abajo(),
                                  escenaAbajo)
                            << "tanteo " << pareja << " " << i << ", " << donde;

                // Four pictures in all: with k = 0 the bubbles of seats 1 and 3 at each of the
                // three sizes, and with k = 1 the bubble of seat 2 over the open hands, at 1366
                // wide only.
                if (capturas != nullptr && escena == 0 && k < 2) {
                    MesaDibujada vista = mesa;
                    const bool recuento = k == 1;
                    for (const int s : recuento ? std::vector<int>{2} : std::vector<int>{1, 3})
                        vista.burbujaVisible[static_cast<std::size_t>(s)] = true;
                    vista.burbuja = {"", "Me quedo  2", "2 de juego", "Pares SI"};
                    QImage imagen(tamano, QImage::Format_RGB32);
                    QPainter p(&imagen);
                    lienzo.Pinta(p, vista, {});
                    // The painter has to finish before the image is saved. QImage::save creates no
                    // folders, so the one named in the variable must already exist.
                    p.end();
                    if (!recuento || tamano.width() == 1366)
                        imagen.save(QString::fromStdString(
                            std::string(capturas) +
                            (recuento ? "/mesa_recuento_" : "/mesa_burbuja_derecha_") +
                            std::to_string(tamano.width()) + "x" + std::to_string(tamano.height()) +
                            ".png"));
                }
            }
        }
    }
}

// A computer seat's name lies beside its character, never across what the
// character wears on the head: under the name the scene is the same with the
// character and without it.
TEST(LegibilidadMesa, NingunNombreCruzaASuPersonaje)
{
    AplicacionUnica();
    const std::string imagenes = kRecursos + kCarpetaImagenes;
    for (int k = 0; k < 4; ++k) {
        // Here the characters go in runs of three, 1 to 3, then 4 to 6, up to 12, so each is
        // tested in one seat, always in scene 21.
        const Alineacion a{21, {1 + 3 * k, 2 + 3 * k, 3 + 3 * k}, 0};
        const QImage con = ComponeImagenEscena(imagenes, a);
        for (int asiento = 1; asiento <= 3; ++asiento) {
            // Emptying only this seat makes the character the sole difference between the two
            // pictures.
            Alineacion sinEl = a;
            sinEl.personajes[static_cast<std::size_t>(asiento - 1)] = 0;
            const QImage sin = ComponeImagenEscena(imagenes, sinEl);
            const int personaje = a.personajes[static_cast<std::size_t>(asiento - 1)];
            for (const QSize tamano : kPantallas) {
                // No canvas is needed, as only the layout at this window size matters and nothing
                // is painted on the table.
                const FactoresEscala f = FactoresDeVentana(tamano.width(), tamano.height());
                const Rectangulo escena = APixeles({0, 0, kAnchoLienzo, kAltoLienzo}, f);
                const Rectangulo px = ControlAPixeles(LugarNombre(asiento, personaje), f);
                // Picture pixels per window pixel. The name's place is known in window pixels but
                // the comparison runs on the composed picture at its own size, so a picture half
                // as wide as the scaled scene would turn x = 400 into 200.
                const double kx = static_cast<double>(con.width()) / escena.ancho;
                const double ky = static_cast<double>(con.height()) / escena.alto;
                const QRect zona =
                    QRect(static_cast<int>(px.izquierda * kx), static_cast<int>(px.arriba * ky),
                          static_cast<int>(px.ancho * kx), static_cast<int>(px.alto * ky)) &
                    con.rect();
                int distintos = 0;
                // The threshold of 30 is half the one used for letters, so softer edges of the
                // character count too.
                for (int y = zona.top(); y <= zona.bottom(); ++y)
                    for (int x = zona.left(); x <= zona.right(); ++x)
                        distintos += Diferencia(con.pixel(x, y), sin.pixel(x, y)) > 30;
                // At most one pixel in a hundred may differ: a zone of 100 by 20 allows 20. The
                // division is whole, so a zone under 100 pixels allows none.
                EXPECT_LE(distintos, zona.width() * zona.height() / 100)
                    << "personaje " << personaje << " a " << tamano.width() << "x"
                    << tamano.height();
            }
        }
    }
}
