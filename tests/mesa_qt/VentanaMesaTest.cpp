// The table window off screen: it paints the record and hands its clicks and
// keys to the entry by its own hit-testing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <filesystem>

#include "ComunPruebas.h"
#include "comun_qt/AplicacionUnica.h"
#include "presentation/DibujoCartas.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/ComposicionEscena.h"
#include "presentation/qt/MesaDibujadaQt.h"

namespace {

// Synthetic mouse and key events go into the table window, and each callback of its entry appends
// one line to a log that is compared with the expected run, or a canvas paints a record into an
// image whose pixels are read back. Places come from layout functions in the design's own units
// and become pixels through the canvas's factors, so the size is set before the factors are read.
// Input that reaches no command is counted by the window itself. The later tests compare whole
// images, to show that a flag changes the picture and that kept state does not.
struct Registro {
    std::vector<std::string> llegadas;
    // The callbacks hold a pointer to this object, so it must stay alive and in place while the
    // window may still call them.
    EntradaMesa Entrada()
    {
        EntradaMesa e;
        e.clicOpcion = [this](int i) { llegadas.push_back("opcion " + std::to_string(i)); };
        e.tecla = [this](int c) { llegadas.push_back("tecla " + std::to_string(c)); };
        e.clicCarta = [this](int h) { llegadas.push_back("carta " + std::to_string(h)); };
        e.hechoDescarte = [this] { llegadas.push_back("descarte"); };
        e.clicVoces = [this] { llegadas.push_back("voces"); };
        e.clicMinimizar = [this] { llegadas.push_back("minimizar"); };
        return e;
    }
};

// Presses the left button at the centre of a rectangle already in window pixels. No release
// follows, so the window must act on the press alone; sendEvent returns once the event is handled,
// so the log can be read straight after.
void Clic(QWidget& w, const Rectangulo& r)
{
    const QPointF p(r.izquierda + r.ancho / 2.0, r.arriba + r.alto / 2.0);
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, w.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &pulsa);
}

// The text matters as much as the key code: letters arrive as text, while keys such as Down and
// Return are sent with none.
void Tecla(QWidget& w, int tecla, const QString& texto = {})
{
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(&w, &e);
}

// A table window of this size whose entry writes down what reaches it.
struct MesaConEntrada {
    MesaConEntrada(int ancho, int alto)
    {
        AplicacionUnica();
        mesa.ConectaEntradaMesa(registro.Entrada());
        Ventana().resize(ancho, alto);
        // Qt holds back the resize event of a hidden widget until it is about to be shown, so the
        // canvas is given the size directly; otherwise its factors could belong to another size.
        Ventana().Lienzo().PonTamano(Ventana().size());
    }
    VentanaMesa& Ventana() { return mesa.Ventana(); }

    MesaDibujadaQt mesa;
    Registro registro;
};

}  // namespace

TEST(VentanaMesa, ClicsYTeclasLleganPorSuPropioTrazado)
{
    MesaConEntrada t(1024, 768);
    MesaDibujadaQt& mesa = t.mesa;
    VentanaMesa& v = t.Ventana();
    const FactoresEscala f = v.Lienzo().Factores();

    mesa.MuestraPanelOpciones({"  Mus  ", "  No hay mus  ", "  Meto 10  "}, 6, false);
    // Option indexes count from 0, so the third label is logged as "opcion 2". The click leaves
    // the yellow option at 0, which is why Down and Return then give "opcion 1".
    Clic(v, ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 2), f));
    Tecla(v, Qt::Key_Down);  // from the yellow option to the next
    Tecla(v, Qt::Key_Return);
    // With the panel open, typed characters reach the entry as their codes: space as 32, n as 110
    // and ñ as 241.
    Tecla(v, Qt::Key_Space, " ");
    Tecla(v, Qt::Key_N, QStringLiteral("n"));
    Tecla(v, Qt::Key_Ntilde, QStringLiteral("ñ"));
    Tecla(v, Qt::Key_unknown, QStringLiteral("€"));  // outside the game's codes: nothing
    mesa.OcultaPanelOpciones();
    const GeometriaCartas g = GeometriaCartasMesa({});
    // Four face-up cards at place 0 give the click and the digit key below something to hit.
    for (int h = 0; h < 4; ++h)
        mesa.DibujaCarta(0, h, AspectoCarta(g, {}, 0, h, h, kCartaBocaArriba, 0, false));
    mesa.MuestraControlDescarte(true);
    Clic(v, APixeles(mesa.Dibujo().cartas[0][3].lugar, f));
    // The digit keys count from 1 and the cards from 0, so "1" is logged as "carta 0", while the
    // click on the last card gives "carta 3".
    Tecla(v, Qt::Key_1, QStringLiteral("1"));
    Tecla(v, Qt::Key_Enter);
    Clic(v, ControlAPixeles(LugarDescarte(), f));
    Clic(v, ControlAPixeles(LugarIconoBarra(0, 0), f));
    // The mouth of a character is a second way to the same command as the first bar icon, hence
    // two "voces" in a row.
    Clic(v, APixeles(GeometriaDePersonaje(v.Lienzo().Datos().personajes[2]).cara[ParteBoca], f));
    Clic(v, ControlAPixeles(LugarIconoBarra(1, 2), f));
    // Fourteen events give twelve lines: Down only moves the yellow option, and the euro sign is
    // refused. The two "descarte" are Enter and the click on the discard control, in that order.
    const std::vector<std::string> esperadas = {"opcion 2",  "opcion 1", "tecla 32", "tecla 110",
                                                "tecla 241", "carta 3",  "carta 0",  "descarte",
                                                "descarte",  "voces",    "voces",    "minimizar"};
    EXPECT_EQ(t.registro.llegadas, esperadas);
    // Only the key outside the game's codes reached no command.
    EXPECT_EQ(v.EntradasPerdidas(), 1);
    EXPECT_EQ(v.UltimaPerdida(), "la tecla €");
}

TEST(VentanaMesa, PintaElFondoDelDisenoYSinImagenesNoFalla)
{
    AplicacionUnica();
    MesaDibujadaQt mesa;
    mesa.MuestraEstado("BARAJANDO");
    mesa.MuestraPanelOpciones({"  Quiero  ", "  No quiero  "}, 7, false);
    mesa.MuestraBurbuja(1, "Envido");
    // The folder does not exist, so no picture can be loaded from it and the painting has to
    // manage with colours and text.
    LienzoMesa lienzo("/no/existe/");
    lienzo.PonTamano(QSize(1024, 768));
    QImage imagen(1024, 768, QImage::Format_RGB32);
    QPainter p(&imagen);
    lienzo.Pinta(p, mesa.Dibujo(), {});
    p.end();
    // Below the scene, the window's own colour; inside the bubble, white.
    EXPECT_EQ(imagen.pixelColor(512, 766), QColor(64, 0, 64));
    const Rectangulo burbuja = APixeles(LugarBurbuja(1), lienzo.Factores());
    EXPECT_EQ(imagen.pixelColor(burbuja.izquierda + burbuja.ancho / 2, burbuja.arriba + 4),
              QColor(Qt::white));
}

// Wider than the design's proportions: centred on the table's colour, and
// the clicks follow it.
TEST(VentanaMesa, EnUnaPantallaAnchaElDisenoVaCentradoYLosClicsLoSiguen)
{
    MesaConEntrada t(2560, 1080);
    MesaDibujadaQt& mesa = t.mesa;
    VentanaMesa& v = t.Ventana();
    const FactoresEscala f = v.Lienzo().Factores();
    const QPoint origen = v.Lienzo().Origen();
    // The height sets the scale here, so nothing is left over vertically and y is 0; the spare
    // width is split into two equal bands.
    EXPECT_EQ(origen, QPoint((2560 - APixeles({0, 0, kAnchoDiseno, kAltoDiseno}, f).ancho) / 2, 0));

    mesa.MuestraPanelOpciones({"  Quiero  ", "  No quiero  "}, 7, false);
    Rectangulo opcion = ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 1), f);
    // The layout's pixels count from the design's corner, not the window's, so the offset is added
    // by hand before clicking.
    opcion.izquierda += origen.x();
    Clic(v, opcion);
    // The band beside the design holds no control.
    Clic(v, {origen.x() / 2, 540, 1, 1});
    EXPECT_EQ(t.registro.llegadas, std::vector<std::string>{"opcion 1"});
    EXPECT_EQ(v.EntradasPerdidas(), 1);

    mesa.MuestraBurbuja(1, "Envido");
    QImage imagen(2560, 1080, QImage::Format_RGB32);
    // Black differs from the expected band colour, so a band left unpainted would fail the check
    // below.
    imagen.fill(Qt::black);
    QPainter p(&imagen);
    v.Lienzo().Pinta(p, mesa.Dibujo(), {});
    p.end();
    // The second column mirrors the first: columns run from 0 to 2559, so both bands are sampled
    // at the same distance from their edges.
    for (const int x : {origen.x() / 2, 2559 - origen.x() / 2})
        EXPECT_EQ(imagen.pixelColor(x, 540), QColor(64, 0, 64));
    const Rectangulo burbuja = APixeles(LugarBurbuja(1), f);
    EXPECT_EQ(
        imagen.pixelColor(origen.x() + burbuja.izquierda + burbuja.ancho / 2, burbuja.arriba + 4),
        QColor(Qt::white));
}

TEST(VentanaMesa, CadaPartidaLeeDeNuevoSuEscenaAunqueSeLlameIgual)
{
    AplicacionUnica();
    const CarpetaTemporal carpeta;
    const std::string ruta = carpeta.Ruta() + "escena_mesa.bmp";
    MesaDibujadaQt mesa;
    LienzoMesa lienzo("/no/existe/");
    lienzo.PonTamano(QSize(640, 400));
    QImage imagen(640, 400, QImage::Format_RGB32);
    // Both rounds write to the same path, first red and then blue. A canvas that kept its picture
    // by file name alone would still paint red in the second round.
    for (const QColor color : {QColor(200, 0, 0), QColor(0, 0, 200)}) {
        // One flat colour keeps its value when scaled, and BMP stores it without loss, so the
        // centre pixel can be compared exactly.
        QImage escena(100, 60, QImage::Format_RGB32);
        escena.fill(color);
        ASSERT_TRUE(escena.save(QString::fromStdString(ruta), "BMP"));
        DatosPartidaMesa datos;
        datos.fondo = ruta;
        lienzo.PonDatos(datos);
        QPainter p(&imagen);
        lienzo.Pinta(p, mesa.Dibujo(), {});
        p.end();
        EXPECT_EQ(imagen.pixelColor(320, 200), color);
    }
}

TEST(VentanaMesa, ElRatonResaltaUnaVezCadaControlQuePisa)
{
    AplicacionUnica();
    MesaDibujadaQt mesa;
    VentanaMesa& v = mesa.Ventana();
    v.resize(1024, 768);
    int sonidos = 0;
    v.alResaltar = [&] { ++sonidos; };
    mesa.MuestraPanelOpciones({"  Quiero  ", "  No quiero  "}, 7, false);
    const FactoresEscala f = v.Lienzo().Factores();
    // dx shifts the pointer sideways from the centre, to move within one control. The move carries
    // no button, and Qt drops such moves for a widget without mouse tracking, so the window must
    // have tracking on.
    auto mueve = [&](const Rectangulo& r, int dx) {
        const QPointF p(r.izquierda + r.ancho / 2.0 + dx, r.arriba + r.alto / 2.0);
        QMouseEvent e(QEvent::MouseMove, p, v.mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&v, &e);
    };
    mueve(ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 0), f), 0);
    // Three pixels further on is still the same option, so the count stays at 1; only entering the
    // next one raises it to 2.
    mueve(ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 0), f), 3);
    EXPECT_EQ(sonidos, 1);
    EXPECT_EQ(v.cursor().shape(), Qt::PointingHandCursor);
    mueve(ControlAPixeles(LugarOpcion(mesa.Dibujo().panel, 1), f), 0);
    EXPECT_EQ(sonidos, 2);
    mueve(ControlAPixeles(LugarEstado(), f), 0);  // it opens the statistics: no sound, a hand
    EXPECT_EQ(sonidos, 2);
    EXPECT_EQ(v.cursor().shape(), Qt::PointingHandCursor);
    mueve(ControlAPixeles(LugarReloj(0), f), 0);
    EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);
}

// Each piece the help blinks, and the console's plants, shows or goes from
// the painted window as its flag says.
TEST(VentanaMesa, CadaPiezaSePintaSegunSuBandera)
{
    AplicacionUnica();
    LienzoMesa lienzo(std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/");
    lienzo.PonTamano(QSize(1024, 768));
    const auto pinta = [&](const MesaDibujada& dibujo) {
        QImage imagen(1024, 768, QImage::Format_RGB32);
        // A new QImage holds undefined pixels. Filling it makes any difference between two
        // paintings come from the record alone.
        imagen.fill(Qt::black);
        QPainter p(&imagen);
        lienzo.Pinta(p, dibujo, {});
        return imagen;
    };
    MesaDibujada comun;
    comun.relojDuracion = " 00:42";
    const QImage antes = pinta(comun);
    for (int pieza = 0; pieza < kPiezasMesa; ++pieza) {
        // Each round starts from a fresh copy, so exactly one flag differs from the base picture.
        MesaDibujada cambiada = comun;
        auto& visible = cambiada.piezas[static_cast<std::size_t>(pieza)];
        // Flipping the flag, rather than setting it, covers pieces shown by default and pieces
        // hidden by default with the same check.
        visible = !visible;
        EXPECT_NE(pinta(cambiada), antes) << pieza;
    }
}

// What the table keeps between paintings (pictures scaled, texts drawn, how
// each label reads over the scene, the scene) never shows in place of what
// the record now says: after a run of different records, after letting go
// of it all, after another size and under another match's scene, each
// painting equals that of a table that never painted before.
TEST(VentanaMesa, LoQueGuardaEntrePinturasNoCambiaLoQueSeVe)
{
    AplicacionUnica();
    const std::string recursos = std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/";
    const std::string fondo = testing::TempDir() + "escena_guardada.bmp";
    ASSERT_TRUE(
        GuardaEscenaCompuesta(recursos + kCarpetaImagenes, Alineacion{4, {1, 2, 3}, 1}, fondo));
    DatosPartidaMesa datos;
    datos.nombres = {"Tu nombre", "Uno", "Dos", "Tres"};
    datos.version = "Borinda 2025.1";
    datos.fondo = fondo;
    // The image is not filled first, so the comparisons rely on the painting covering every pixel
    // at each size.
    const auto pinta = [&](LienzoMesa& lienzo, const MesaDibujada& dibujo, QSize tamano) {
        lienzo.PonTamano(tamano);
        QImage imagen(tamano, QImage::Format_RGB32);
        QPainter p(&imagen);
        lienzo.Pinta(p, dibujo, {});
        return imagen;
    };
    // A canvas made anew for each call has nothing kept, so its picture is the reference. It reads
    // datos by reference, so a later change of scene reaches it too.
    const auto nueva = [&](const MesaDibujada& dibujo, QSize tamano) {
        LienzoMesa lienzo(recursos);
        lienzo.PonDatos(datos);
        return pinta(lienzo, dibujo, tamano);
    };

    MesaDibujadaQt mesa;
    for (int h = 0; h < 4; ++h)
        mesa.DibujaCarta(0, h, CartaEnMesa{h * 3, kCartaBocaArriba, {}, {}, true});
    mesa.MuestraBurbuja(1, "Envido");
    mesa.MuestraPanelOpciones({"  Mus  ", "  No hay mus  "}, 0, true);
    mesa.PonBarraSenas(0.3);
    // This is a copy, so the changes made to the table below leave it as it was.
    const MesaDibujada primera = mesa.Dibujo();
    // Another bubble's text, the same text in other colours, a longer bar.
    mesa.MuestraBurbuja(1, "Quiero");
    mesa.MuestraBurbuja(3, "Envido");
    mesa.PonBarraSenas(0.7);
    const MesaDibujada segunda = [&] {
        MesaDibujada d = mesa.Dibujo();
        d.colorEtiqueta = {255, 65280, 16711680, 65535, 0};
        return d;
    }();

    LienzoMesa usada(recursos);
    usada.PonDatos(datos);
    const QSize grande(1280, 800);
    // Going back to the first record after the second would show any text, colour or bar length
    // wrongly kept from either one.
    for (const MesaDibujada* dibujo : {&primera, &segunda, &primera})
        EXPECT_EQ(pinta(usada, *dibujo, grande), nueva(*dibujo, grande));
    usada.Suelta();
    EXPECT_EQ(pinta(usada, segunda, grande), nueva(segunda, grande));
    EXPECT_EQ(pinta(usada, segunda, QSize(1024, 768)), nueva(segunda, QSize(1024, 768)));
    const std::string otro = testing::TempDir() + "escena_guardada_otra.bmp";
    ASSERT_TRUE(
        GuardaEscenaCompuesta(recursos + kCarpetaImagenes, Alineacion{12, {1, 2, 3}, 2}, otro));
    // The reference canvases pick up the new scene from datos by themselves; the used one has to
    // be told through PonDatos.
    datos.fondo = otro;
    usada.PonDatos(datos);
    EXPECT_EQ(pinta(usada, segunda, QSize(1024, 768)), nueva(segunda, QSize(1024, 768)));
    std::filesystem::remove(fondo);
    std::filesystem::remove(otro);
}
