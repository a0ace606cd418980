/*
 * Paints the card table: turns a snapshot of the match into pixels, back to front, from the scene
 * picture up to the pause box. Places come in design units and are converted with factores_, which
 * PonTamano sets along with the centring offset and two cache budgets, so a size has to come
 * before the first painting. PonDatos brings what stays fixed for a match. Pictures go from disk
 * through originales_ to escaladas_, and texts are kept drawn in textos_. Labels lying on the
 * scene first have their colour chosen against fondo_, and that choice is kept in rotulosMedidos_.
 */
#include "presentation/qt/LienzoMesa.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "presentation/NombresImagenes.h"
#include "presentation/qt/EstiloVentanas.h"

namespace {

// Takes a colour written 0xRRGGBB, red in the high byte: 0x000050 gives red 0, green 0, blue 80.
// Bits above the lowest 24 are dropped, so no alpha can be passed this way.
QColor Rgb(unsigned rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
// Decodes the bytes as UTF-8, so the accented literals drawn below depend on their source being
// UTF-8 too.
QString Texto(const std::string& s)
{
    return QString::fromStdString(s);
}

// The enumerator itself is the index into the snapshot's flags, so the order of PiezaMesa and the
// size of that array must agree.
bool Visible(const MesaDibujada& mesa, PiezaMesa pieza)
{
    return mesa.piezas[static_cast<std::size_t>(pieza)];
}

constexpr unsigned kBlanco = 0xFFFFFF;
constexpr unsigned kAmarillo = 0xFFFF00;
constexpr unsigned kAzulBarra = 0x000050;
// The plate under a label the scene leaves unreadable.
constexpr int kAlfaPlaca = 150;

// Each original is scaled once for each of its sizes (a card has two), so
// only a few are kept; a card is half a megabyte.
constexpr std::size_t kBytesOriginales = std::size_t{4} << 20;
// The floor for the two budgets that PonTamano works out from the window, so that a small window
// still keeps a useful number of pictures and texts.
constexpr std::size_t kBytesMinimos = std::size_t{4} << 20;
// The clocks' texts change all match long, each one a label measured anew;
// the labels of a frame are some tens of bytes each.
constexpr std::size_t kBytesRotulos = std::size_t{64} << 10;

// A picture to draw on once and copy often, at the painted device's pixel
// ratio; its coordinates stay the window's.
QImage Transparente(QSize tamano, qreal densidad)
{
    // The pixels are physical ones: a 100x40 box at ratio 2 gives a 200x80 image that a painter
    // still sees as 100x40.
    QImage imagen(tamano * densidad, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(densidad);
    // A new QImage holds uninitialised memory; without the fill, whatever was there would show
    // around the letters and shapes.
    imagen.fill(Qt::transparent);
    return imagen;
}

// The panels' wavy gradient, black at the top to the colour at the bottom.
void PintaFondoPanel(QPainter& p, const QRect& r, const QColor& abajo)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, abajo);
    p.fillRect(r, g);
    p.setPen(QPen(abajo.lighter(160), 1));
    // Qt's outline with a one-pixel pen ends one pixel past the rectangle's width and height.
    // Taking one off each keeps the border inside: a panel 100 wide is outlined from pixel 0 to
    // pixel 99.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

LienzoMesa::LienzoMesa(std::string carpetaImagenes)
    : carpeta_(std::move(carpetaImagenes)),
      familia_(FamiliaEstrecha()),
      originales_(kBytesOriginales),
      rotulosMedidos_(kBytesRotulos)
{
}

// Scaled pictures and drawn texts outlive a change of match, since their keys say all that decides
// how they look. Only what depends on the scene is dropped here.
void LienzoMesa::PonDatos(const DatosPartidaMesa& datos)
{
    // Read again even under the same name: each match composes its scene
    // over the last one's file.
    fondo_ = QPixmap();
    // Lets the next Pinta try the file again, even when the last match's scene could not be read.
    fondoBuscado_ = false;
    // A label's chosen colour depends on the scene behind it, which its key does not mention; kept
    // over, it could be unreadable on the new scene.
    rotulosMedidos_.Vacia();
    datos_ = datos;
}

// Frees the pictures and texts without losing anything that cannot be made again: the next Pinta
// rebuilds what it needs from datos_ and the files. The names in faltan_ stay, so a picture found
// missing is not looked for again after this.
void LienzoMesa::Suelta()
{
    fondo_ = QPixmap();
    fondoBuscado_ = false;
    escaladas_.Vacia();
    originales_.Vacia();
    textos_.Vacia();
    rotulosMedidos_.Vacia();
}

void LienzoMesa::PonTamano(QSize tamano)
{
    // A repeated notice of the same size must not throw away the caches, which would all have to
    // be filled again.
    if (tamano == tamano_) return;
    tamano_ = tamano;
    factores_ = FactoresDeVentana(tamano.width(), tamano.height());
    // The height always fills; the width stops at its proportion.
    const Rectangulo diseno = APixeles({0, 0, kAnchoDiseno, kAltoDiseno}, factores_);
    // Centres the design across the window: if it comes out 1440 pixels wide in a window of 1920,
    // painting starts at x = 240. A design wider than the window starts at 0 and not at a negative
    // place.
    origen_ = QPoint(std::max(0, (tamano.width() - diseno.ancho) / 2), 0);
    // fondo_ is already scaled and has no key to tell its size, so it would be drawn at the old
    // one. The keyed entries would merely take up room, as their sizes are hardly asked for again.
    Suelta();
    // A frame's pictures and texts cover the window a few times over at most.
    const auto pixeles = static_cast<std::size_t>(std::max(0, tamano.width())) *
                         static_cast<std::size_t>(std::max(0, tamano.height()));
    // Four bytes a pixel, so one whole window of scaled pictures. 1024x768 needs 3,145,728 bytes
    // and gets the 4 MiB floor; 3840x2160 gets 33,177,600, and the texts below half of that.
    escaladas_.PonPresupuesto(std::max(kBytesMinimos, pixeles * 4));
    textos_.PonPresupuesto(std::max(kBytesMinimos, pixeles * 4 / 2));
}

// Gives the picture at its own size, from the cache or from disk. The reference points into
// originales_ and holds until another picture is put there or the cache is emptied, so use it at
// once. An unreadable file gives a null image, kept like the others at a cost of 0 bytes.
const QImage& LienzoMesa::Original(const std::string& nombre)
{
    if (const QImage* leida = originales_.Busca(nombre)) return *leida;
    QImage imagen(Texto(carpeta_ + kCarpetaImagenes + nombre));
    // insert().second is true the first time a name goes in, so the callback hears of each missing
    // picture once, however often it is asked for.
    if (imagen.isNull() && faltan_.insert(nombre).second && alFaltarImagen) {
        try {
            alFaltarImagen(nombre);
        } catch (...) {
            // A log that cannot be written must not stop the painting.
        }
    }
    // Measured before the call: the order in which arguments are evaluated is not fixed, and an
    // image already moved from would count as 0 bytes.
    const auto bytes = static_cast<std::size_t>(imagen.sizeInBytes());
    return originales_.Pon(nombre, std::move(imagen), bytes);
}

// Gives the picture scaled to exactly this size, or null when there is nothing to draw: no name,
// an empty box or a missing file. The pointer belongs to escaladas_, which Forma also fills, so
// draw with it before asking for another picture or shape.
const QPixmap* LienzoMesa::Imagen(const std::string& nombre, const Rectangulo& px)
{
    if (nombre.empty() || px.ancho <= 0 || px.alto <= 0) return nullptr;
    // The size is part of the key, as in "nombre@110x160", so one picture can be kept at several
    // sizes side by side.
    const std::string clave =
        nombre + '@' + std::to_string(px.ancho) + 'x' + std::to_string(px.alto);
    const QPixmap* hecha = escaladas_.Busca(clave);
    if (hecha == nullptr) {
        QPixmap escalada;
        // A picture found missing once is not looked for again.
        if (!faltan_.contains(nombre))
            if (const QImage& original = Original(nombre); !original.isNull())
                escalada = QPixmap::fromImage(original.scaled(
                    px.ancho, px.alto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Four bytes a pixel, as a QPixmap does not tell its size in bytes. A missing picture is
        // kept as a null pixmap of 0x0, costs 0 bytes and is found by its key next time.
        const auto bytes = static_cast<std::size_t>(escalada.width()) *
                           static_cast<std::size_t>(escalada.height()) * 4;
        hecha = &escaladas_.Pon(clave, std::move(escalada), bytes);
    }
    // Turns the null pixmap kept for a missing picture into a null pointer, so callers have one
    // case to test.
    return hecha->isNull() ? nullptr : hecha;
}

// A missing picture draws nothing and leaves what was painted below it in sight. The place is
// relative to origen_, as Pinta has already moved the painter.
void LienzoMesa::PintaImagen(QPainter& p, const std::string& nombre, const Rectangulo& px)
{
    if (const QPixmap* imagen = Imagen(nombre, px)) p.drawPixmap(px.izquierda, px.arriba, *imagen);
}

// Starts at the size the points ask for and goes down a pixel at a time until the wrapped text
// fits the box. A text that starts at 14 and fits at 11 is measured four times, which is why
// callers keep the result.
QFont LienzoMesa::FuenteQueCabe(const std::string& texto, const Rectangulo& px, double puntos,
                                bool negrita, bool cursiva, int banderas) const
{
    QFont fuente(familia_);
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    const QString q = Texto(texto);
    int pixeles = PixelesFuente(puntos, factores_);
    for (; pixeles > 4; --pixeles) {
        fuente.setPixelSize(pixeles);
        // The very tall box lets the text wrap by width alone, and its real height is compared
        // afterwards. The width is compared too, because a single long word cannot wrap and sticks
        // out of the side.
        const QRect medida =
            QFontMetrics(fuente).boundingRect(QRect(0, 0, px.ancho, 100000), banderas, q);
        if (medida.width() <= px.ancho && medida.height() <= px.alto) break;
    }
    // Needed when the loop runs out: 4 pixels is the floor and is not measured, so a very long
    // text may still overflow its box at that size.
    fuente.setPixelSize(pixeles);
    return fuente;
}

// Draws a text in its box through a kept picture of it. With sinTextos_ set it returns before any
// work, and since the other methods draw their letters through here, that one test silences them
// all.
void LienzoMesa::PintaTexto(QPainter& p, const std::string& texto, const Rectangulo& px,
                            double puntos, bool negrita, unsigned color, int alineacion,
                            bool cursiva)
{
    if (sinTextos_ || texto.empty() || px.ancho <= 0 || px.alto <= 0) return;
    // At the device's own resolution, as when drawn straight on it (scale 2).
    // The letter the fitting starts from decides the one that fits.
    const qreal densidad = p.device()->devicePixelRatio();
    // The place is left out, so the same text in two boxes of equal size shares one drawing. The
    // letter size is the starting one: the fitted size would need the very measuring the cache
    // saves. Whatever else changes the look must be added here, or a stale drawing would be shown.
    const std::string clave =
        texto + '|' + std::to_string(px.ancho) + 'x' + std::to_string(px.alto) + '|' +
        std::to_string(PixelesFuente(puntos, factores_)) + (negrita ? "n" : "") +
        (cursiva ? "c" : "") + '|' + std::to_string(color) + '|' + std::to_string(alineacion) +
        '@' + std::to_string(densidad);
    const QPixmap* hecho = textos_.Busca(clave);
    if (hecho == nullptr) {
        // Laid out and drawn once; at large sizes the letters are drawn as
        // outlines, dearer than the copy of what they leave.
        const int banderas = alineacion | Qt::TextWordWrap;
        QImage dibujo = Transparente(QSize(px.ancho, px.alto), densidad);
        {
            // The painter must end with this block, before the image is measured and handed on; an
            // image should not be moved while it is being painted on.
            QPainter t(&dibujo);
            t.setFont(FuenteQueCabe(texto, px, puntos, negrita, cursiva, banderas));
            t.setPen(Rgb(color));
            t.drawText(QRect(0, 0, px.ancho, px.alto), banderas, Texto(texto));
        }
        // Counts physical pixels: a 100x40 box at ratio 2 costs 200 x 80 x 4 = 64,000 bytes, four
        // times what it costs at ratio 1.
        const auto bytes = static_cast<std::size_t>(dibujo.sizeInBytes());
        hecho = &textos_.Pon(clave, QPixmap::fromImage(std::move(dibujo)), bytes);
    }
    p.drawPixmap(px.izquierda, px.arriba, *hecho);
}

// Paints one whole frame. The order of the calls is the order of stacking, so moving one changes
// what covers what. The painter is expected at the window's corner and comes back moved by
// origen_.
void LienzoMesa::Pinta(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& interaccion)
{
    const Rectangulo escena = APixeles({0, 0, kAnchoLienzo, kAltoLienzo}, factores_);
    if (fondo_.isNull() && !fondoBuscado_ && !datos_.fondo.empty()) {
        // Marked before reading, so that a scene that cannot be read is tried once and not at each
        // frame.
        fondoBuscado_ = true;
        // Not kept: it is read again only for another size.
        const QImage original(Texto(datos_.fondo));
        if (!original.isNull())
            fondo_ = QPixmap::fromImage(original.scaled(
                escena.ancho, escena.alto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // The table's colour only where no opaque scene lies over it: at 4K a
    // second full-screen fill costs as much as the scene.
    QRegion colorFondo(QRect(QPoint(0, 0), tamano_));
    // Still in window coordinates, hence origen_ in the rectangle: the subtraction has to come
    // before the painter is moved. What is left is usually the strips beside the scene; a scene
    // with an alpha channel keeps the colour under it as well.
    if (!fondo_.isNull() && !fondo_.hasAlphaChannel()) colorFondo -= QRect(origen_, fondo_.size());
    for (const QRect& r : colorFondo)
        p.fillRect(r, Rgb(kColorFondoMesa));
    p.translate(origen_);
    if (!fondo_.isNull()) p.drawPixmap(0, 0, fondo_);
    // The faces lie straight on the scene, before the food, the cards and the panels that may
    // cover them.
    PintaCaras(p, mesa);
    for (int asiento = 1; asiento <= 3; ++asiento)
        PintaImagen(p, mesa.comidaBebida[static_cast<std::size_t>(asiento)],
                    APixeles(LugarComidaBebida(
                                 asiento, datos_.personajes[static_cast<std::size_t>(asiento)]),
                             factores_));
    // The deck under the cards: the hands shown at the count lie over it.
    if (mesa.baraja.Visible())
        PintaImagen(p, mesa.baraja.imagen, APixeles(LugarBaraja(mesa.baraja.lugar), factores_));
    PintaCartas(p, mesa);
    for (int i = 0; i < kPlantas && Visible(mesa, PiezaMesa::Plantas); ++i)
        PintaImagen(p, ImagenPlanta(i), ControlAPixeles(LugarPlanta(i), factores_));
    // There are eight places at most, so any further icons in the snapshot are not drawn.
    for (std::size_t i = 0; i < mesa.iconosImpaciencia.size() && i < 8; ++i)
        PintaImagen(p, ImagenImpaciencia(mesa.iconosImpaciencia[i]),
                    ControlAPixeles(LugarIconoImpaciencia(static_cast<int>(i)), factores_));
    PintaMarcador(p, mesa);
    PintaRotulos(p, mesa);
    PintaBarras(p, mesa);
    PintaBurbujas(p, mesa);
    PintaControles(p, mesa, interaccion);
    // One panel at a time: while the signs panel is open, the options panel is not drawn even if
    // the snapshot says it is visible.
    if (mesa.panelSenas)
        PintaPanelSenas(p, interaccion);
    else if (mesa.panel.visible)
        PintaPanel(p, mesa, interaccion);
    PintaConsejo(p, mesa, interaccion);
    // Last of all, so the pause box covers the panels and the advice too.
    if (mesa.pausaVisible) {
        const Rectangulo caja = ControlAPixeles(LugarCajaPausa(), factores_);
        PintaFondoPanel(p, ARect(caja), kAzulVentana);
        // The picture takes the middle third and the text goes under it. In a box of 300x200 the
        // picture is 100x100 at (100, 20), ending at 120, and the text runs from 133 to 183.
        const Rectangulo dibujo{caja.izquierda + caja.ancho / 3, caja.arriba + caja.alto / 10,
                                caja.ancho / 3, caja.alto / 2};
        // The box's picture blinks with the button's.
        PintaImagen(p, mesa.pausaContinuar ? ImagenCajaContinuar() : ImagenCajaPausa(), dibujo);
        PintaTexto(p, "Partida en Pausa.",
                   {caja.izquierda, caja.arriba + caja.alto * 2 / 3, caja.ancho, caja.alto / 4}, 12,
                   true, kAmarillo, Qt::AlignCenter);
    }
}

// Draws the same frame with the letters left out, by raising a flag that PintaTexto looks at.
// Labels are still measured, so their plates, like the panels and bubbles, are painted as usual.
void LienzoMesa::PintaSinTextos(QPainter& p, const MesaDibujada& mesa,
                                const InteraccionMesa& interaccion)
{
    sinTextos_ = true;
    Pinta(p, mesa, interaccion);
    sinTextos_ = false;
}

// Collects the luminance of the background behind each pixel the letters touch, so that contrast
// is judged where it matters and not over the whole box. It looks at the scene alone: faces, cards
// or bars painted over it are not taken into account.
FondoRotulo LienzoMesa::FondoDe(const std::string& texto, const Rectangulo& px, const QFont& fuente,
                                int banderas) const
{
    // The letters alone, drawn as they will be: the pixels they touch.
    QImage letras(px.ancho, px.alto, QImage::Format_Grayscale8);
    // Black to start with, white letters on top: whatever is not 0 afterwards was touched by a
    // letter, soft edges included.
    letras.fill(0);
    {
        QPainter p(&letras);
        p.setFont(fuente);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, px.ancho, px.alto), banderas, Texto(texto));
    }
    const QImage escena = fondo_.isNull() ? QImage() : fondo_.copy(ARect(px)).toImage();
    const float mesa = static_cast<float>(Luminancia(kColorFondoMesa));
    FondoRotulo fondo;
    for (int y = 0; y < px.alto; ++y) {
        const uchar* fila = letras.constScanLine(y);
        for (int x = 0; x < px.ancho; ++x) {
            if (fila[x] == 0) continue;
            // Outside the scene lies the table's plain colour. With no scene loaded, its rectangle
            // is empty and contains no point, so the null image is not read and each pixel counts
            // as the table's colour.
            const bool enEscena = fondo_.rect().contains(px.izquierda + x, px.arriba + y);
            fondo.luminancias.push_back(
                enEscena ? static_cast<float>(Luminancia(escena.pixel(x, y) & 0xFFFFFF)) : mesa);
        }
    }
    return fondo;
}

// Draws a text that lies straight on the scene, in whichever of the given colours reads there,
// with a dark plate under it when none does. Measuring means drawing the letters and reading the
// pixels behind them, so the verdict is kept and later frames go straight to the drawing.
void LienzoMesa::PintaRotulo(QPainter& p, const std::string& texto, const Rectangulo& px,
                             double puntos, bool negrita, const std::vector<unsigned>& colores,
                             int alineacion, bool cursiva)
{
    if (texto.empty() || colores.empty() || px.ancho <= 0 || px.alto <= 0) return;
    const int banderas = alineacion | Qt::TextWordWrap;
    // Unlike the key in PintaTexto, this one holds the place, because the same text elsewhere has
    // another piece of scene behind it.
    std::string clave = texto + '|' + std::to_string(px.izquierda) + ',' +
                        std::to_string(px.arriba) + ',' + std::to_string(px.ancho) + 'x' +
                        std::to_string(px.alto) + '|' +
                        std::to_string(PixelesFuente(puntos, factores_)) + (negrita ? "n" : "") +
                        (cursiva ? "c" : "") + std::to_string(banderas) + '|';
    // The candidates belong to the key: a name whose label colour changes during the match must be
    // measured again.
    for (const unsigned color : colores)
        clave += std::to_string(color) + ',';
    RotuloMedido medido;
    if (const RotuloMedido* hecho = rotulosMedidos_.Busca(clave)) {
        medido = *hecho;
    } else {
        // A margin over the minimum: fringes show a paler colour, and the
        // thin strokes of small letters paler still.
        constexpr int kLetraPequena = 12;
        const QFont fuente = FuenteQueCabe(texto, px, puntos, negrita, cursiva, banderas);
        // An 11-pixel letter must beat the minimum by 1.5 and a 12-pixel one by 0.6. The size used
        // is the fitted one, since that is what will be seen.
        const double minimo = kContrasteMinimo + (fuente.pixelSize() < kLetraPequena ? 1.5 : 0.6);
        const FondoRotulo fondo = FondoDe(texto, px, fuente, banderas);
        medido.elegido = ColorLegible(colores, fondo, minimo);
        if (medido.elegido.contraste < minimo) {
            // Over a plate that darkens what lies behind, the first colour
            // that reads over it.
            medido.elegido = ColorLegible(colores, fondo.Oscurecido(kAlfaPlaca / 255.0), minimo);
            medido.placa = true;
        }
        // The cost is an estimate, the key's length plus the verdict, which is enough to bound the
        // entries the clocks add each second.
        rotulosMedidos_.Pon(clave, medido, clave.size() + sizeof(RotuloMedido));
    }
    // The plate goes first, or it would darken the letters as well.
    if (medido.placa) PintaPlaca(p, px);
    PintaTexto(p, texto, px, puntos, negrita, medido.elegido.rgb, alineacion, cursiva);
}

void LienzoMesa::PintaCartas(QPainter& p, const MesaDibujada& mesa)
{
    // Seats across the table first: the human's cards lie over everything.
    for (int asiento : {2, 1, 3, 0}) {
        for (int h = 0; h < 4; ++h) {
            const CartaEnMesa& carta =
                mesa.cartas[static_cast<std::size_t>(asiento)][static_cast<std::size_t>(h)];
            if (!carta.Visible() || carta.imagen.empty()) continue;
            const Rectangulo px = APixeles(carta.lugar, factores_);
            PintaImagen(p, carta.imagen, px);
            // Only the human's cards get a black outline, drawn just inside the card's edge.
            if (asiento == 0) {
                p.setPen(QPen(Qt::black, 1));
                p.drawRect(ARect(px).adjusted(0, 0, -1, -1));
            }
        }
    }
}

// Lays the moving parts of the three faces over the scene, in the order mouth, eyes, brows, so
// that a brow covers an eye where they overlap. Seat 0 is the human's and has no face.
void LienzoMesa::PintaCaras(QPainter& p, const MesaDibujada& mesa)
{
    for (int asiento = 1; asiento <= 3; ++asiento) {
        const int personaje = datos_.personajes[static_cast<std::size_t>(asiento)];
        // A seat with no character number has no geometry to ask for.
        if (personaje <= 0) continue;
        const GeometriaPersonaje g = GeometriaDePersonaje(personaje);
        const CaraDibujada& c = mesa.caras[static_cast<std::size_t>(asiento)];
        PintaImagen(p, ImagenBoca(c.juegoBocas, c.boca), APixeles(g.cara[ParteBoca], factores_));
        // With the eyes hidden, the scene's own pixels show in their place; the mouth and brows
        // are drawn all the same.
        if (c.ojosVisibles) {
            PintaImagen(p, ImagenOjo(c.juegoOjos, c.ojoIzquierdo, false),
                        APixeles(g.cara[ParteOjoIzquierdo], factores_));
            PintaImagen(p, ImagenOjo(c.juegoOjos, c.ojoDerecho, true),
                        APixeles(g.cara[ParteOjoDerecho], factores_));
        }
        PintaImagen(p, ImagenCeja(c.juegoCejas, c.cejas, false),
                    APixeles(g.cara[ParteCejaIzquierda], factores_));
        PintaImagen(p, ImagenCeja(c.juegoCejas, c.cejas, true),
                    APixeles(g.cara[ParteCejaDerecha], factores_));
    }
}

void LienzoMesa::PintaBurbujas(QPainter& p, const MesaDibujada& mesa)
{
    for (int asiento = 0; asiento < 4; ++asiento) {
        const auto a = static_cast<std::size_t>(asiento);
        if (!mesa.burbujaVisible[a]) continue;
        const Rectangulo ovalo = APixeles(LugarBurbuja(asiento), factores_);
        // The tail goes before the oval, which then covers the joint between them.
        PintaImagen(p, ImagenColaBocadillo(asiento),
                    APixeles(LugarColaBurbuja(asiento), factores_));
        PintaOvalo(p, ovalo);
        // Keeps the letters off the curve: an oval of 200x60 leaves a text box of 160x56, set in
        // by 20 and 2.
        const Rectangulo dentro{ovalo.izquierda + ovalo.ancho / 10, ovalo.arriba + 2,
                                ovalo.ancho * 8 / 10, ovalo.alto - 4};
        // Seats 1 and 3 speak in dark blue, seats 0 and 2 in black.
        PintaTexto(p, mesa.burbuja[a], dentro, 10.8, false,
                   asiento == 1 || asiento == 3 ? 0x000080 : 0x000000, Qt::AlignCenter);
    }
}

// Draws a shape once for its name, size and pixel ratio, and hands back the kept copy afterwards.
// `dibuja` runs only when nothing is kept, so it must depend on nothing outside the key: a variant
// in another colour needs another name. The reference holds until something else is put in
// escaladas_.
const QPixmap& LienzoMesa::Forma(const std::string& nombre, QSize tamano, qreal densidad,
                                 const std::function<void(QPainter&)>& dibuja)
{
    const std::string clave = '(' + nombre + ")@" + std::to_string(tamano.width()) + 'x' +
                              std::to_string(tamano.height()) + '@' + std::to_string(densidad);
    if (const QPixmap* hecha = escaladas_.Busca(clave)) return *hecha;
    QImage dibujo = Transparente(tamano, densidad);
    {
        QPainter f(&dibujo);
        f.setRenderHint(QPainter::Antialiasing, true);
        dibuja(f);
    }
    const auto bytes = static_cast<std::size_t>(dibujo.sizeInBytes());
    return escaladas_.Pon(clave, QPixmap::fromImage(std::move(dibujo)), bytes);
}

void LienzoMesa::PintaOvalo(QPainter& p, const Rectangulo& ovalo)
{
    // Drawn once for its size: an antialiased oval at 4K costs a millisecond.
    // The pen reaches a pixel outside the box.
    constexpr int kMargen = 2;
    const QPixmap& hecho =
        Forma("ovalo", QSize(ovalo.ancho + 2 * kMargen, ovalo.alto + 2 * kMargen),
              p.device()->devicePixelRatio(), [&](QPainter& o) {
                  o.setPen(QPen(Qt::black, 2));
                  o.setBrush(Qt::white);
                  o.drawEllipse(QRect(kMargen, kMargen, ovalo.ancho, ovalo.alto));
              });
    // Moved back by the margin, so the oval itself lands on its box: one of 200x60 is a picture of
    // 204x64 placed 2 pixels up and to the left.
    p.drawPixmap(ovalo.izquierda - kMargen, ovalo.arriba - kMargen, hecho);
}

void LienzoMesa::PintaPlaca(QPainter& p, const Rectangulo& px)
{
    const QPixmap& hecha =
        Forma("placa", QSize(px.ancho, px.alto), p.device()->devicePixelRatio(), [&](QPainter& q) {
            q.setPen(Qt::NoPen);
            // The same opacity PintaRotulo used to darken the measured background; if the two
            // differed, the colour chosen would be for another plate.
            q.setBrush(QColor(0, 0, 0, kAlfaPlaca));
            const qreal radio = px.alto / 4.0;
            q.drawRoundedRect(QRectF(0, 0, px.ancho, px.alto), radio, radio);
        });
    p.drawPixmap(px.izquierda, px.arriba, hecha);
}

// Draws the score of both couples, row 0 for "Nosotros" and row 1 for "Ellos": the label, the
// stones and their count, the bar, then the games and the "vacas".
void LienzoMesa::PintaMarcador(QPainter& p, const MesaDibujada& mesa)
{
    const MarcadorTanteo& m = mesa.marcador;
    for (int pareja = 0; pareja < 2; ++pareja) {
        const MarcadorPareja& mp = m.pareja[pareja];
        const Rectangulo rotulo = LugarRotuloPareja(pareja);
        const int y = rotulo.arriba;
        const int x = rotulo.izquierda;
        PintaRotulo(p, pareja == 0 ? "Nosotros " : "Ellos ", ControlAPixeles(rotulo, factores_),
                    8.4, true, {pareja == 0 ? 0x00FF00u : 0x00FFFFu},
                    Qt::AlignLeft | Qt::AlignVCenter);
        PintaImagen(p, ImagenTanteoPieza(pareja == 0 ? TanteoPiedrasNosotros : TanteoPiedrasEllos),
                    ControlAPixeles(LugarPiedrasPareja(pareja), factores_));
        if (Visible(mesa, PiezaMesa::ContadoresPiedras))
            PintaRotulo(p, std::to_string(mp.numero),
                        ControlAPixeles(LugarCuentaPiedras(pareja), factores_), 9, true, {kBlanco},
                        Qt::AlignCenter);
        // Yellow and the warning colour win over the couple's own; the couple decides only when
        // the bar has neither.
        const int pieza = mp.colorBarra == ColorMarcador::Amarillo ? TanteoBarraAmarilla
                          : mp.colorBarra == ColorMarcador::Alerta ? TanteoBarraAviso
                          : pareja == 0                            ? TanteoBarraNosotros
                                                                   : TanteoBarraEllos;
        // The full bar is 1000 design units, so a fraction of 0.25 gives 250. The clamp keeps a
        // value outside 0..1 from running past the dark trough drawn under it.
        const int ancho = static_cast<int>(1000 * std::clamp(mp.fraccionBarra, 0.0, 1.0));
        p.fillRect(ARect(ControlAPixeles({x + 1380, y + 40, 1000, 160}, factores_)),
                   QColor(0, 0, 0, 120));
        if (ancho > 0)
            PintaImagen(p, ImagenTanteoPieza(pieza),
                        ControlAPixeles({x + 1380, y + 40, ancho, 160}, factores_));
        // The number of slots comes from the marker and not from the score: with 3 slots and 1
        // game won, the first shows a game and the other two are empty.
        for (int i = 0; i < m.huecosJuego && Visible(mesa, PiezaMesa::DibujosJuegos); ++i)
            PintaImagen(p, ImagenTanteoPieza(i < mp.juegos ? TanteoJuegoGanado : TanteoVacio),
                        ControlAPixeles(LugarJuegoPareja(pareja, i), factores_));
        // These slots are placed by the number of game slots as well, so both loops must go by the
        // same huecosJuego.
        for (int i = 0; i < m.huecosVaca && Visible(mesa, PiezaMesa::DibujosVacas); ++i)
            PintaImagen(p, ImagenTanteoPieza(i < mp.vacas ? TanteoVacaGanada : TanteoVacio),
                        ControlAPixeles(LugarVacaPareja(pareja, m.huecosJuego, i), factores_));
    }
}

void LienzoMesa::PintaRotulos(QPainter& p, const MesaDibujada& mesa)
{
    // Positions 0 to 3 are the players' names and 4 is the version, which has no character to be
    // placed by and goes in smaller, plain letters.
    for (int i = 0; i < 5; ++i) {
        const std::string& texto =
            i < 4 ? datos_.nombres[static_cast<std::size_t>(i)] : datos_.version;
        const int personaje = i < 4 ? datos_.personajes[static_cast<std::size_t>(i)] : 0;
        PintaRotulo(p, texto, ControlAPixeles(LugarNombre(i, personaje), factores_),
                    i < 4 ? 7.2 : 6, i < 4,
                    ColoresDeRotulo(mesa.colorEtiqueta[static_cast<std::size_t>(i)]),
                    Qt::AlignCenter, i < 4);
    }
    PintaRotulo(p, mesa.estado, ControlAPixeles(LugarEstado(), factores_), 7.2, true, {kAmarillo},
                Qt::AlignCenter);
    static constexpr const char* kTitulos[2] = {"Hora actual", " Duración partida"};
    for (int r = 0; r < 2; ++r) {
        const Rectangulo titulo = LugarTituloReloj(r);
        const Rectangulo cifras = LugarCifrasReloj(r);
        PintaRotulo(p, kTitulos[r], ControlAPixeles(titulo, factores_), 6.6, false, {kBlanco},
                    Qt::AlignCenter);
        // The match clock hides its figures but keeps its title, which is already drawn by now.
        if (r == 1 && !Visible(mesa, PiezaMesa::RelojPartida)) continue;
        PintaRotulo(p, r == 0 ? mesa.relojHora : mesa.relojDuracion,
                    ControlAPixeles(cifras, factores_), 7.8, true, {r == 0 ? kBlanco : 0x80FF80u},
                    Qt::AlignCenter);
    }
    for (int asiento = 0; asiento < 4; ++asiento) {
        const std::string& info = mesa.infoJugador[static_cast<std::size_t>(asiento)];
        // An empty text means no box at all, not an empty one.
        if (info.empty()) continue;
        const Rectangulo px = ControlAPixeles(
            LugarInfoJugador(asiento, datos_.personajes[static_cast<std::size_t>(asiento)]),
            factores_);
        p.fillRect(ARect(px), QColor(255, 255, 192));
        p.setPen(Qt::black);
        p.drawRect(ARect(px).adjusted(0, 0, -1, -1));
        // Drawn without measuring the scene: the box has just been filled with an opaque colour,
        // on which black reads.
        PintaTexto(p, info, {px.izquierda + 4, px.arriba + 2, px.ancho - 8, px.alto - 4}, 8, false,
                   0x000000, Qt::AlignCenter);
    }
}

void LienzoMesa::PintaBarras(QPainter& p, const MesaDibujada& mesa)
{
    p.fillRect(ARect(ControlAPixeles(LugarBarraIzquierda(), factores_)), Rgb(kAzulBarra));
    const Rectangulo derecha = ControlAPixeles(LugarBarraDerecha(), factores_);
    PintaFondoPanel(p, ARect(derecha), kAzulVentana);
    // The order here is the order of the places on the left bar, counted from 0.
    const int kIzquierda[5] = {mesa.altavozActivado ? IconoAltavoz : IconoAltavozNO,
                               IconoAyudaPantalla, IconoAyudaPrograma, IconoEstadisticas, IconoWeb};
    for (int i = 0; i < 5 && Visible(mesa, PiezaMesa::IconosSonidoYAyuda); ++i)
        PintaImagen(p, ImagenIconoBarra(kIzquierda[i]),
                    ControlAPixeles(LugarIconoBarra(0, i), factores_));
    // Place 5, after the five icons; the light stays even when they are hidden.
    PintaImagen(p, ImagenLuzActividad(mesa.luzActividad ? 1 : 0),
                ControlAPixeles(LugarIconoBarra(0, 5), factores_));
    // Nothing but the right bar's icons may follow this return, as all of them vanish together.
    if (!Visible(mesa, PiezaMesa::IconosPartida)) return;
    if (mesa.botonSalvar)
        PintaImagen(p, ImagenIconoBarra(IconoSalvar),
                    ControlAPixeles(LugarIconoBarra(1, 0), factores_));
    // Each icon has its fixed place: with no save button, place 0 stays empty and the others do
    // not move up.
    PintaImagen(p, ImagenIconoBarra(mesa.pausaContinuar ? IconoContinuar : IconoPausa),
                ControlAPixeles(LugarIconoBarra(1, 1), factores_));
    if (Visible(mesa, PiezaMesa::IconoOcultar))
        PintaImagen(p, ImagenIconoBarra(IconoMinimizar),
                    ControlAPixeles(LugarIconoBarra(1, 2), factores_));
    PintaImagen(p, ImagenIconoBarra(IconoCerrar),
                ControlAPixeles(LugarIconoBarra(1, 3), factores_));
}

void LienzoMesa::PintaPanel(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& i)
{
    const PanelDibujado& panel = mesa.panel;
    Rectangulo marco = LugarPanel(panel);
    PintaFondoPanel(p, ARect(ControlAPixeles(marco, factores_)), kAzulVentana);
    PintaTexto(p, "Elige una opción", ControlAPixeles(LugarTituloPanel(panel), factores_), 8.4,
               true, kBlanco, Qt::AlignCenter);
    // Eight options at most are drawn; the panel's frame comes from LugarPanel, which is given the
    // whole panel.
    const int n = static_cast<int>(std::min<std::size_t>(panel.rotulos.size(), 8));
    for (int k = 0; k < n; ++k) {
        const Rectangulo px = ControlAPixeles(LugarOpcion(panel, k), factores_);
        const bool encima = i.resaltado == ControlMesa{ControlMesa::Opcion, k};
        if (encima) p.fillRect(ARect(px), QColor(64, 64, 64));
        // The focus is separate from the highlight: one option can have both, the orange frame
        // over the grey fill, or two options one each.
        if (k == i.foco) {
            p.setPen(QPen(QColor(255, 160, 0), 2));
            p.drawRect(ARect(px).adjusted(1, 1, -2, -2));
        }
        const unsigned color = k == 0 ? kAmarillo : kBlanco;
        PintaTexto(p, panel.rotulos[static_cast<std::size_t>(k)], px, 8.4, true, color,
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (panel.tiempoSenas) {
        PintaTexto(p, "Tiempo para señas...", ControlAPixeles(LugarTiempoSenas(panel), factores_),
                   7.2, true, kBlanco, Qt::AlignLeft | Qt::AlignVCenter);
        const Rectangulo barra = LugarBarraSenas(panel);
        p.fillRect(ARect(ControlAPixeles(barra, factores_)), QColor(32, 32, 32));
        // At least 5 units stay lit, so the bar does not vanish at the end: a width of 1000 gives
        // 300 at 0.3 and 5 at 0. std::clamp needs its limits in order, so the bar's own width may
        // not be under 5.
        const int lleno =
            std::clamp(static_cast<int>(barra.ancho * panel.barraSenas), 5, barra.ancho);
        PintaImagen(p, ImagenBarraProgreso(BarraAmarillaProgreso),
                    ControlAPixeles({barra.izquierda, barra.arriba, lleno, barra.alto}, factores_));
    }
}

// The button and the lines are independent: either can be shown without the other.
void LienzoMesa::PintaConsejo(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& i)
{
    const ConsejoDibujado& c = mesa.consejo;
    if (c.icono) {
        // A round button with a question mark, drawn here like the panels.
        const QRect r =
            ARect(ControlAPixeles(LugarIconoConsejo(), factores_)).adjusted(1, 1, -1, -1);
        const bool encima = i.resaltado == ControlMesa{ControlMesa::Consejo, 0};
        // Antialiasing, pen and brush are put back afterwards, or the outlines painted later would
        // come out blurred.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // The ring grows with the button, 3 pixels for a width of 42, and does not fall under 1.
        p.setPen(QPen(Rgb(kBlanco), std::max(1, r.width() / 14)));
        p.setBrush(encima ? QColor(96, 96, 200) : kAzulVentana);
        p.drawEllipse(r);
        p.restore();
        PintaTexto(p, "?", {r.left(), r.top(), r.width(), r.height()}, 11, true, kAmarillo,
                   Qt::AlignCenter);
    }
    // The capped number also decides the panel's size and the place of each line, so the frame
    // fits what is really drawn.
    const int n = static_cast<int>(std::min<std::size_t>(c.lineas.size(), kLineasConsejo));
    if (n == 0) return;
    PintaFondoPanel(p, ARect(ControlAPixeles(LugarConsejo(n), factores_)), kAzulVentana);
    // The title, then the lines; the Maestro's own choice, marked "»", in yellow.
    for (int k = 0; k < n; ++k) {
        const std::string& linea = c.lineas[static_cast<std::size_t>(k)];
        PintaTexto(p, linea, ControlAPixeles(LugarLineaConsejo(n, k), factores_),
                   k == 0 ? 8.4 : 7.2, k == 0, linea.starts_with("»") ? kAmarillo : kBlanco,
                   k == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void LienzoMesa::PintaPanelSenas(QPainter& p, const InteraccionMesa& i)
{
    PintaFondoPanel(p, ARect(ControlAPixeles(LugarPanelSenas(), factores_)), QColor(128, 128, 0));
    // A panel with its default values, used just to ask where the title goes.
    PanelDibujado arriba;
    PintaTexto(p, "Elige una opción", ControlAPixeles(LugarTituloPanel(arriba), factores_), 8.4,
               true, kBlanco, Qt::AlignCenter);
    // The eight rows go by index through kTextosOpcionSena and LugarOpcionSena, and the highlight
    // carries that same index.
    for (int k = 0; k < 8; ++k) {
        const Rectangulo px = ControlAPixeles(LugarOpcionSena(k), factores_);
        if (i.resaltado == ControlMesa{ControlMesa::OpcionSena, k})
            p.fillRect(ARect(px), QColor(64, 64, 64));
        PintaTexto(p, std::string("  ") + kTextosOpcionSena[k], px, 8.4, true, kBlanco,
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void LienzoMesa::PintaControles(QPainter& p, const MesaDibujada& mesa, const InteraccionMesa& i)
{
    if (mesa.botonesSena) {
        static constexpr const char* kTextos[2] = {"He visto seña >>", "<< He visto seña"};
        for (int lado = 0; lado < 2; ++lado) {
            const Rectangulo px = ControlAPixeles(LugarBotonSena(lado), factores_);
            p.fillRect(ARect(px), QColor(0, 0, 96, 200));
            PintaTexto(p, kTextos[lado], px, 7.8, true, kAmarillo, Qt::AlignCenter);
            const Rectangulo icono = LugarBotonSena(lado);
            // The icon stands on the inner side of each button with a gap of 20 units: the left
            // one begins 20 past its button, the right one begins 260 before its button and is 240
            // wide.
            PintaImagen(p, ImagenIconoBarra(lado == 0 ? IconoSenaVista1 : IconoSenaVista3),
                        ControlAPixeles({lado == 0 ? icono.Derecha() + 20 : icono.izquierda - 260,
                                         icono.arriba, 240, 240},
                                        factores_));
        }
    }
    if (mesa.controlDescarte) {
        const Rectangulo lugar = LugarDescarte();
        const Rectangulo px = ControlAPixeles(lugar, factores_);
        const bool encima = i.resaltado.tipo == ControlMesa::Descarte;
        p.fillRect(ARect(px), encima ? QColor(64, 64, 160) : QColor(0, 0, 96));
        PintaTexto(p, "Hecho el descarte", px, 8.4, true, kAmarillo, Qt::AlignCenter);
        PintaImagen(p, ImagenIconoBarra(IconoDescarte),
                    ControlAPixeles({lugar.Derecha() + 20, lugar.arriba, 260, 260}, factores_));
    }
    // A card under the pointer is marked only while discarding. The index goes straight into the
    // human's hand, so for this kind of control it must be from 0 to 3.
    if (mesa.controlDescarte && i.resaltado.tipo == ControlMesa::Carta) {
        const CartaEnMesa& c = mesa.cartas[0][static_cast<std::size_t>(i.resaltado.indice)];
        if (c.Visible()) {
            p.setPen(QPen(QColor(255, 255, 0), 3));
            // Keeps the three-pixel pen inside the card: on one 100 wide the line runs from 1 to
            // 98 and covers pixels 0 to 99.
            p.drawRect(ARect(APixeles(c.lugar, factores_)).adjusted(1, 1, -2, -2));
        }
    }
}
