// The help, statistics, records, information, about and console windows on
// an X server of their own, over a headless game: what each shows, every
// command reached by keyboard and mouse, Escape and the close box doing what
// the window's close command does (or nothing), each landing on its function.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "comun_qt/PantallaPropia.h"
#include "comun_qt/Servidores.h"
#include "presentation/qt/RegistroVentanas.h"
#include "presentation/qt/VentanaCaja.h"
#include "shell/qt/AcercaDeQt.h"
#include "shell/qt/AyudaQt.h"
#include "shell/qt/ConsolaTrucosQt.h"
#include "shell/qt/EstadisticasQt.h"
#include "shell/qt/InformacionSistemaQt.h"
#include "shell/qt/MenuAyudaQt.h"
#include "shell/qt/RecordsQt.h"
#include "shell/qt/VentanasAyuda.h"

namespace {

class Ventanas : public PantallaPropia {
  protected:
    void SetUp() override
    {
        if (!HayPantalla()) GTEST_SKIP() << "sin Xvfb";
        // Set before any test body builds a window, because several windows take this folder in
        // their constructor.
        mesa.juego.carpetas.instalacion = BORINDA_RECURSOS_CONSTRUIDOS "/";
    }

    // With BORINDA_CAPTURAS set, the window as a PNG at most 800 pixels wide.
    static void Captura(QWidget& w, const char* nombre)
    {
        const char* carpeta = std::getenv("BORINDA_CAPTURAS");
        if (carpeta == nullptr) return;
        QTest::qWait(200);  // only for pictures: the last paint is in
        const QPixmap imagen = w.grab();
        (imagen.width() > 800 ? imagen.scaledToWidth(800, Qt::SmoothTransformation) : imagen)
            .save(QString::fromUtf8(carpeta) + "/" + nombre + ".png");
    }
    // Finds a button by its accessible name, which also checks the name a screen reader gets. A
    // miss is recorded as a failure but does not end the test, so null goes back to the caller.
    static QPushButton* Boton(QWidget& w, const QString& nombre)
    {
        for (auto* b : w.findChildren<QPushButton*>())
            if (b->accessibleName() == nombre) return b;
        ADD_FAILURE() << "sin botón " << nombre.toStdString();
        return nullptr;
    }
    // Matches the whole text exactly and returns null without recording a failure; the caller
    // decides what a missing label means.
    static QLabel* Etiqueta(QWidget& w, const QString& texto)
    {
        for (auto* l : w.findChildren<QLabel*>())
            if (l->text() == texto) return l;
        return nullptr;
    }
    // The window lies on the screen.
    static void EnPantalla(QWidget& w)
    {
        // An ASSERT here leaves only this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        // Either the frame, less one pixel on each side, or the area without the frame has to fit.
        // The second case lets a window that fills the screen pass even if its frame hangs over
        // the edge.
        EXPECT_TRUE(pantalla.contains(w.frameGeometry().adjusted(1, 1, -1, -1)) ||
                    pantalla.contains(w.geometry()))
            << w.geometry().x() << "," << w.geometry().y() << " " << w.width() << "x" << w.height();
        // Nothing of it pushed out of the window.
        const QSize minimo = w.layout()->minimumSize();
        // A layout that needs more room than the window has would clip or overlap its controls,
        // even with the window itself well placed.
        EXPECT_TRUE(minimo.width() <= w.width() && minimo.height() <= w.height())
            << w.windowTitle().toStdString() << ": " << minimo.width() << "x" << minimo.height()
            << " en " << w.width() << "x" << w.height();
    }

    // A style sheet can keep the window's letters from its controls: each
    // label, button and entry of the shown window must get them.
    static void LetrasEnTodo(QWidget& w)
    {
        // The window's own resolved letter size is the floor. Larger letters, as in a title, are
        // accepted.
        const int letra = w.fontInfo().pixelSize();
        for (QWidget* control : w.findChildren<QWidget*>()) {
            const bool texto = qobject_cast<QLabel*>(control) ||
                               qobject_cast<QPushButton*>(control) ||
                               qobject_cast<QLineEdit*>(control);
            // Hidden controls are skipped, so each test calls this after the window is shown.
            if (!texto || !control->isVisible()) continue;
            EXPECT_GE(control->fontInfo().pixelSize(), letra)
                << w.windowTitle().toStdString() << ": " << control->metaObject()->className()
                << " " << control->accessibleName().toStdString();
        }
    }

    // googletest builds a new fixture for each test, so the game, its clock and its temporary
    // folder start afresh every time.
    MesaDePrueba mesa;
};

}  // namespace

// Opens the statistics over a short made-up match, checks figures and graph, then tries the close
// box, Escape and the button in turn on the same window.
TEST_F(Ventanas, EstadisticasConSusGraficasYSoloSuOrdenLasCierra)
{
    Juego& j = mesa.juego;
    j.estadisticas.NumeroDuples = {3, 1};  // luck 30 against 10
    GraficasPartida& g = j.graficas;
    // Six samples, 0 to 5: the stones rise to 25 and 10, the points to 300. The two stones lines
    // separate after the first sample, so each can show its own colour.
    for (int i = 0; i < 6; ++i) {
        g.GraficaPiedras[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(i * 5),
                                                         static_cast<std::int16_t>(i * 2), 0};
        g.GraficaPuntos[static_cast<std::size_t>(i)] = i * 60;
    }
    // Both pointers name the last filled sample, index 5, not the count of six.
    g.PunteroGraficaPiedras = g.PunteroGraficaPuntos = 5;
    EstadisticasQt ventana;
    EstadoEstadisticas estado;
    // The window only reports the wish to close; CierraEstadisticas does the work, and it needs
    // the game to lift the pause and estado to mark the window closed.
    ventana.alCerrar = [&] { CierraEstadisticas(j, ventana, estado); };
    MuestraEstadisticas(j, ventana, estado);
    EnPantalla(ventana);
    LetrasEnTodo(ventana);
    EXPECT_TRUE(j.mesa.PartidaEnPausa);
    EXPECT_EQ(ventana.windowTitle(), "Situación y configuración de la partida");
    // The shares come from the luck figures: 30 / (30 + 10) is 75 % and 10 / 40 is 25 %.
    EXPECT_NE(Etiqueta(ventana, "75 %"), nullptr);
    EXPECT_NE(Etiqueta(ventana, "25 %"), nullptr);
    EXPECT_NE(Etiqueta(ventana, "Treinta y una"), nullptr);
    // Both lines of the stones graph are drawn in their colours.
    const QImage dibujo = ventana.grab().toImage();
    // Looks for at least one pixel of each colour anywhere in the window. Green needs blue below
    // 60 and cyan needs it above 200, so one pixel cannot satisfy both.
    bool verde = false;
    bool cian = false;
    for (int y = 0; y < dibujo.height(); y += 1)
        for (int x = 0; x < dibujo.width(); x += 1) {
            const QColor c = dibujo.pixelColor(x, y);
            verde = verde || (c.green() > 200 && c.red() < 60 && c.blue() < 60);
            cian = cian || (c.green() > 200 && c.blue() > 200 && c.red() < 60);
        }
    EXPECT_TRUE(verde);
    EXPECT_TRUE(cian);

    // The close box does nothing; Tab reaches the close command; Escape and
    // Space on it close and give the match back.
    EXPECT_FALSE(ventana.close());
    EXPECT_TRUE(ventana.isVisible());
    QTest::keyClick(&ventana, Qt::Key_Escape);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(j.mesa.PartidaEnPausa);
    // Opening again with the same window and estado shows that the first close left both fit for
    // use.
    MuestraEstadisticas(j, ventana, estado);
    QPushButton* cerrar = Boton(ventana, "Cerrar esta ventana");
    ASSERT_NE(cerrar, nullptr);
    // The close button holds the window's focus on opening, so Space works without a Tab first.
    EXPECT_EQ(ventana.focusWidget(), cerrar);
    QTest::keyClick(cerrar, Qt::Key_Space);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(estado.abierta);
}

// Walks the help menu by keyboard, single click and double click, counting the callbacks, and ends
// with the close box, which here does close.
TEST_F(Ventanas, MenuDeAyudaPorTecladoYRaton)
{
    Juego& j = mesa.juego;
    MenuAyudaQt ventana;
    EstadoMenuAyuda estado;
    // -1 is no topic, so a callback that never came cannot pass for topic 0.
    int tema = -1;
    int ayudas = 0;
    int consolas = 0;
    ventana.alElegirTema = [&](int i) { tema = i; };
    ventana.alPedirAyuda = [&] { ++ayudas; };
    ventana.alDobleClicVersion = [&] { ++consolas; };
    ventana.alCerrar = [&] { CierraMenuAyuda(j, ventana, estado); };
    MenuAyuda(j, ventana, estado);
    MenuAyuda(j, ventana, estado);  // twice: one menu
    EnPantalla(ventana);
    LetrasEnTodo(ventana);
    EXPECT_TRUE(j.mesa.PartidaEnPausa);
    const auto botones = ventana.findChildren<QPushButton*>();
    ASSERT_EQ(botones.size(), 11);
    for (std::size_t i = 0; i < kTemasMenuAyuda.size(); ++i) {
        // The rotulo is trimmed because the accessible name carries no spaces around it.
        QPushButton* b = Boton(ventana, QString::fromUtf8(kTemasMenuAyuda[i].rotulo).trimmed());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(kTemasMenuAyuda[i].consejo));
    }
    // Tab from the first topic to the fourth, Shift+Tab back one, Enter.
    ASSERT_TRUE(EsperaFoco(botones[0]));
    // Focus goes from topic 0 to 3, then Shift+Tab takes it back to 2, and Enter must report 2.
    // The focused widget is asked for again before each key because every Tab moves it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(tema, 2);
    QTest::mouseClick(Boton(ventana, "Ayuda e instrucciones del Borinda"), Qt::LeftButton);
    EXPECT_EQ(ayudas, 1);
    // Found by its first word, so the test does not depend on which version the label shows.
    QLabel* version = nullptr;
    for (auto* l : ventana.findChildren<QLabel*>())
        if (l->text().startsWith("Versión")) version = l;
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->accessibleName(), version->text());
    QTest::mouseDClick(version, Qt::LeftButton);
    EXPECT_EQ(consolas, 1);
    // The close box is the close command.
    EXPECT_FALSE(ventana.close());
    // close() answered false because the window refuses the close event itself; it disappears
    // through alCerrar, which also lifts the pause.
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(j.mesa.PartidaEnPausa);
    EXPECT_FALSE(estado.abierto);
}

// Opens the real help index from the built resources, follows one link inside the help folder and
// checks that three links leading out of it change nothing.
TEST_F(Ventanas, PaginaDeAyudaConSusEnlacesDentroDeLaCarpeta)
{
    const std::string carpeta = BORINDA_RECURSOS_CONSTRUIDOS "/Ayuda/";
    AyudaQt ayuda;
    ayuda.MuestraPagina(carpeta + "indice.html");
    VentanaPaginaAyuda& ventana = ayuda.Ventana();
    EnPantalla(ventana);
    LetrasEnTodo(ventana);
    QTextBrowser& navegador = ventana.Navegador();
    // The whole page scrolls into view: the close command is below it, inside the window.
    QPushButton* cerrar = Boton(ventana, "Cerrar esta ventana");
    ASSERT_NE(cerrar, nullptr);
    // Compares the page's bottom edge with the button's top edge: an overlap would hide the last
    // lines of the page behind the button.
    EXPECT_LT(navegador.geometry().bottom(), cerrar->geometry().top());
    EXPECT_TRUE(ventana.rect().contains(cerrar->geometry()));
    EXPECT_TRUE(navegador.toPlainText().contains("Ayuda e instrucciones del Borinda"));
    Captura(ventana, "pagina_ayuda");
    const QUrl inicio = navegador.source();
    // The signal is emitted directly, so the link handling is tested without having to find the
    // link's place on the page.
    emit navegador.anchorClicked(QUrl("reglas.html"));
    EXPECT_TRUE(navegador.source().toString().endsWith("reglas.html"));
    // Three ways out of the folder: a relative path that climbs, an absolute path and a web
    // address. After each one the browser must still be on the page reached before.
    for (const char* fuera : {"../Imagenes/Borinda.png", "/etc/passwd", "https://example.org/"}) {
        emit navegador.anchorClicked(QUrl(fuera));
        EXPECT_TRUE(navegador.source().toString().endsWith("reglas.html")) << fuera;
    }
    EXPECT_NE(inicio, navegador.source());
    // Sent to the browser and not to the window, since the page is where the focus may be while
    // someone reads; Escape has to work from there too.
    QTest::keyClick(&navegador, Qt::Key_Escape);
    EXPECT_FALSE(ventana.isVisible());
}

// Shows the default table with one row marked, then tries the column headings and each way of
// closing.
TEST_F(Ventanas, RecordsConLaFilaActualYSoloSuOrdenLosCierra)
{
    Juego& j = mesa.juego;
    j.records.TablaRecords = TablaRecordsPorDefecto();
    // Counted from 0, so the marked row is the one labelled "3º".
    j.records.FilaActual = 2;
    RecordsQt ventana;
    EstadoRecords estado;
    int explicaciones = 0;
    // CierraRecords is not given the window, so closing is judged by estado.cerrar and not by
    // whether the window is visible.
    ventana.alCerrar = [&] { CierraRecords(j, estado); };
    ventana.alClicColumna = [&] { ++explicaciones; };
    ventana.Muestra(FilasRecords(j), "Versión de prueba");
    EnPantalla(ventana);
    LetrasEnTodo(ventana);
    EXPECT_EQ(ventana.size(), QGuiApplication::primaryScreen()->size());
    Captura(ventana, "records");
    QLabel* tercera = Etiqueta(ventana, "3º");
    QLabel* primera = Etiqueta(ventana, "1º");
    // One assertion covers all three labels before two of them are dereferenced; "15º" proves that
    // the last visible row is there.
    ASSERT_TRUE(tercera && primera && Etiqueta(ventana, "15º"));
    EXPECT_TRUE(tercera->styleSheet().contains("yellow"));
    EXPECT_TRUE(tercera->styleSheet().contains("bold"));
    EXPECT_FALSE(primera->styleSheet().contains("yellow"));
    // Each heading is a button and they all share one callback, so one click on each must add up
    // to six.
    for (const char* columna : kColumnasRecords)
        QTest::mouseClick(Boton(ventana, QString::fromUtf8(columna).trimmed()), Qt::LeftButton);
    EXPECT_EQ(explicaciones, 6);
    EXPECT_FALSE(ventana.close());
    EXPECT_FALSE(estado.cerrar);
    QTest::keyClick(&ventana, Qt::Key_Escape);
    EXPECT_TRUE(estado.cerrar);
    // Lowered again so that the button has to raise it by itself and does not pass on what Escape
    // did.
    estado.cerrar = false;
    QTest::mouseClick(Boton(ventana, "Cerrar esta ventana"), Qt::LeftButton);
    EXPECT_TRUE(estado.cerrar);
}

// Feeds the window made-up lines to check the colours, then fewer lines, then the game's real
// ones, and last tries copying and closing by keyboard.
TEST_F(Ventanas, InformacionDelSistemaEnSusColores)
{
    Juego& j = mesa.juego;
    InformacionSistemaQt ventana(j.carpetas.instalacion);
    EstadoInformacionSistema estado;
    int copias = 0;
    ventana.alCopiar = [&] { ++copias; };
    ventana.alCerrar = [&] { CierraInformacionSistema(j, ventana, estado); };
    const std::vector<LineaInformacion> lineas = {
        {"Equipo: prueba", ColorLinea::Normal},
        {"Resolución de pantalla 1024 x 768: correcta", ColorLinea::Verde},
        {"Resolución escasa", ColorLinea::Rojo}};
    ventana.Muestra(lineas);
    EnPantalla(ventana);
    LetrasEnTodo(ventana);
    EXPECT_EQ(ventana.windowTitle(), "Borinda");
    EXPECT_TRUE(Etiqueta(ventana, "Resolución de pantalla 1024 x 768: correcta")
                    ->styleSheet()
                    .contains("#40ff40"));
    EXPECT_TRUE(Etiqueta(ventana, "Resolución escasa")->styleSheet().contains("#ff5050"));
    // Fewer lines the next time: the extra one goes.
    ventana.Muestra({lineas[0]});
    // The label is still found among the children with its old text, so a line no longer needed is
    // hidden, not destroyed.
    EXPECT_FALSE(Etiqueta(ventana, "Resolución escasa")->isVisible());
    ventana.Muestra(LineasInformacionSistema(j));
    // The keys go where the focus is, once the window has it: shown is not yet active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    // Shift+Tab goes back from the control that has the focus on opening to the copy button, and
    // Space presses it; the count of one confirms where the focus landed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(copias, 1);
    // The window was shown directly, without the function that opens it, so the test sets the open
    // flag and the pause by hand. Without this, the checks after Escape would pass even if closing
    // did nothing.
    estado.abierta = true;
    j.mesa.PartidaEnPausa = true;
    QTest::keyClick(&ventana, Qt::Key_Escape);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(estado.abierta);
    EXPECT_FALSE(j.mesa.PartidaEnPausa);
}

// Opens about, which covers the screen, presses each of its controls and checks that each reports
// its own index or destination.
TEST_F(Ventanas, AcercaDeCubreLaPantallaYCambiaDeDibujo)
{
    Juego& j = mesa.juego;
    AcercaDeQt ventana(j.carpetas.instalacion);
    EstadoAcercaDe estado;
    // Vectors and not counters, because the order of the answers matters: a button wired to its
    // neighbour's function would still give the right count.
    std::vector<int> explicadas;
    std::vector<AcercaDeQt::Destino> destinos;
    ventana.alExplicar = [&](int i) { explicadas.push_back(i); };
    ventana.alIr = [&](AcercaDeQt::Destino d) { destinos.push_back(d); };
    ventana.alCerrar = [&] { CierraAcercaDe(j, ventana, estado); };
    AcercaDe(j, ventana, estado);
    EnPantalla(ventana);
    LetrasEnTodo(ventana);
    EXPECT_EQ(ventana.size(), QGuiApplication::primaryScreen()->size());
    for (const std::string& texto : TextosAcercaDe())
        EXPECT_NE(Etiqueta(ventana, QString::fromStdString(texto)), nullptr) << texto;
    // The drawing has no text to search for, so it is recognised as a label that holds a picture.
    QLabel* dibujo = nullptr;
    for (auto* l : ventana.findChildren<QLabel*>())
        if (!l->pixmap().isNull()) dibujo = l;
    ASSERT_NE(dibujo, nullptr);
    Captura(ventana, "acerca_de");
    // Pressed in table order, so the indexes reported must be exactly 0, 1, 2, 3.
    for (std::size_t i = 0; i < kExplicacionesAcercaDe.size(); ++i)
        QTest::mouseClick(
            Boton(ventana, QString::fromUtf8(kExplicacionesAcercaDe[i].rotulo).trimmed()),
            Qt::LeftButton);
    EXPECT_EQ(explicadas, (std::vector<int>{0, 1, 2, 3}));
    // The order of these names is the order of the destinations compared below: help, records,
    // system, web.
    for (const char* orden : {"Ayuda e instrucciones del BORINDA", "Los mejores jugadores del MUS",
                              "Información del sistema", "Borinda"})
        QTest::mouseClick(Boton(ventana, QString::fromUtf8(orden)), Qt::LeftButton);
    using D = AcercaDeQt;
    EXPECT_EQ(destinos, (std::vector<D::Destino>{D::DestinoAyuda, D::DestinoRecords,
                                                 D::DestinoSistema, D::DestinoWeb}));
    QTest::keyClick(&ventana, Qt::Key_Escape);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(estado.abierta);
    // Closing must leave temporizador at 0 as well as clear the open flag.
    EXPECT_EQ(estado.temporizador, 0);
}

// Uses one console window for three questions and a message, and compares all the answers at the
// end.
TEST_F(Ventanas, ConsolaPideTextoYMuestraMensaje)
{
    ConsolaTrucosQt ventana;
    // nullopt stands for a question given up and an empty string for a message acknowledged, so
    // the two cannot be confused.
    std::vector<std::optional<std::string>> respuestas;
    ventana.alResponder = [&](std::optional<std::string> r) { respuestas.push_back(r); };
    ventana.PideTexto("Consola", "Escribe la frase");
    EnPantalla(ventana);
    LetrasEnTodo(ventana);
    auto* texto = ventana.findChild<QLineEdit*>();
    ASSERT_NE(texto, nullptr);
    ASSERT_TRUE(EsperaFoco(texto));
    EXPECT_EQ(texto->accessibleName(), "Escribe la frase");
    QTest::keyClicks(texto, "Ver Baraja");
    QTest::keyClick(texto, Qt::Key_Return);
    ventana.PideTexto("Consola", "Otra");
    // The phrase from the first question must not still be in the entry when the second one is
    // put.
    EXPECT_TRUE(texto->text().isEmpty());
    QTest::keyClick(texto, Qt::Key_Escape);
    ventana.PideTexto("Consola", "Otra");
    // The close box counts as giving up, like Escape: it adds the second nullopt.
    EXPECT_FALSE(ventana.close());
    ventana.MuestraMensaje("Borinda", "Nada de nada");
    // A message has nothing to type and nothing to cancel, so both controls are hidden, leaving
    // the focus on the button that Space presses next.
    EXPECT_FALSE(texto->isVisible());
    EXPECT_FALSE(Boton(ventana, "Cancelar")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // In order: the phrase sent with Enter, Escape, the close box, and the message acknowledged.
    // An extra or missing answer changes the length and fails as well.
    EXPECT_EQ(respuestas, (std::vector<std::optional<std::string>>{"Ver Baraja", std::nullopt,
                                                                   std::nullopt, ""}));
    EXPECT_FALSE(ventana.isVisible());
}

// Opens statistics, menu and help page beside a message box, closes the group at once and checks
// which ones go, that the pause is lifted and that they open again.
TEST_F(Ventanas, AlCerrarseLasOtrasVentanasCadaUnaSeCierraConSuOrden)
{
    Juego& j = mesa.juego;
    ConectaVentanasAyuda(j);
    const ServiciosVentanas& s = j.programa.servicios;
    // The windows opened through the services are not in the test's hands, so they are looked up
    // by title among the program's top-level windows.
    const auto visible = [](const char* titulo) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QString::fromUtf8(titulo)) return true;
        return false;
    };
    CierrePorGrupos grupos;
    // The box is the one window here that CierraOtras must leave alone.
    VentanaCaja aviso(ClaseCaja::Aviso, BORINDA_RECURSOS_CONSTRUIDOS "/Imagenes/");
    aviso.Muestra(TipoMensaje::Informacion, "Un aviso que espera su respuesta");
    AyudaQt ayuda;
    ayuda.MuestraPagina(BORINDA_RECURSOS_CONSTRUIDOS "/Ayuda/indice.html");
    s.MuestraEstadisticas(j);
    s.MenuAyuda(j);
    ASSERT_TRUE(visible(kTituloEstadisticas) && visible(kTituloMenuAyuda));
    ASSERT_TRUE(ayuda.Ventana().isVisible());
    EXPECT_TRUE(j.mesa.PartidaEnPausa);
    grupos.CierraOtras();
    EXPECT_FALSE(visible(kTituloEstadisticas) || visible(kTituloMenuAyuda));
    EXPECT_FALSE(ayuda.Ventana().isVisible());
    // Closed by their commands: the match goes on and both open again.
    EXPECT_FALSE(j.mesa.PartidaEnPausa);
    // A box is the core's to close: it waits for its answer.
    EXPECT_TRUE(aviso.isVisible());
    s.MuestraEstadisticas(j);
    s.MenuAyuda(j);
    EXPECT_TRUE(visible(kTituloEstadisticas) && visible(kTituloMenuAyuda));
    // Closes what was just reopened; the box needs its own Oculta because CierraOtras passes it
    // by.
    grupos.CierraOtras();
    aviso.Oculta();
}

TEST_F(Ventanas, MinimizarAcercaDeMinimizaTambienElMenu)
{
    Juego& j = mesa.juego;
    ConectaVentanasAyuda(j);
    // A bare window plays the menu. Nothing connects it to about, so it can only be minimised by
    // what about's button does to the other windows.
    QWidget menu;
    menu.show();
    j.programa.servicios.MuestraAcercaDe(j);
    QWidget* acerca = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromUtf8(kTituloAcercaDe)) acerca = w;
    ASSERT_NE(acerca, nullptr);
    QTest::mouseClick(Boton(*acerca, "Minimizar"), Qt::LeftButton);
    EXPECT_TRUE(acerca->isMinimized());
    EXPECT_TRUE(menu.isMinimized());
    // The window belongs to the services and not to this test, so it is closed here by its own
    // command.
    QTest::keyClick(acerca, Qt::Key_Escape);
}

// The help and the web page that about opens in the desktop's browser come
// above it: a page beneath a window that covers the screen is a click that
// did nothing. A window manager keeps windows above others as they ask, and
// the browser is a window of another program (xmessage, called as xdg-open).
// Clicks come through the X server, as a person's do.
TEST_F(Ventanas, LasPaginasQueAbreAcercaDeQuedanEncima)
{
    for (const char* programa : {"xdotool", "openbox", "xprop", "xmessage"})
        if (!HayPrograma(programa)) GTEST_SKIP() << "sin " << programa;
    CarpetaTemporal carpeta;
    const std::string pid = carpeta.Ruta() + "navegador.pid";
    {
        std::ofstream guion(carpeta.Ruta() + "xdg-open");
        // The shell writes its own number and exec then turns that same process into xmessage, so
        // the number in the file is that of the window's process.
        guion << "#!/bin/sh\necho $$ > " << pid << "\nexec xmessage -title Navegador \"$1\"\n";
    }
    std::filesystem::permissions(carpeta.Ruta() + "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string before PATH changes, as the pointer from getenv may not outlive setenv.
    // The new folder goes in front so that its xdg-open is found before the system's.
    const std::string camino = std::getenv("PATH");
    ::setenv("PATH", (carpeta.Ruta() + ":" + camino).c_str(), 1);
    // Kept in a variable for the whole test: without a window manager, no one would apply the
    // stacking that windows ask for.
    const GestorVentanas gestor(std::getenv("DISPLAY"), 0, 0);
    ASSERT_TRUE(gestor.Arrancado());
    const auto xdotool = [&carpeta](const std::vector<std::string>& orden) {
        std::vector<std::string> todo{"xdotool"};
        todo.insert(todo.end(), orden.begin(), orden.end());
        const std::string salida = carpeta.Ruta() + "xdotool.txt";
        const pid_t hijo = Lanza(todo, {}, salida);
        // Polls instead of blocking, because about lives in this process: its events must keep
        // running while xdotool acts, or the click would not be handled.
        while (::waitpid(hijo, nullptr, WNOHANG) == 0)
            QTest::qWait(20);
        std::ifstream f(salida);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };

    Juego& j = mesa.juego;
    ConectaVentanasAyuda(j);
    j.programa.servicios.MuestraAcercaDe(j);
    QWidget* acerca = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromUtf8(kTituloAcercaDe)) acerca = w;
    ASSERT_NE(acerca, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(acerca));
    for (const char* orden : {"Ayuda e instrucciones del BORINDA", "Borinda"}) {
        SCOPED_TRACE(orden);
        // Removes the number from the round before, so that a browser that failed to start cannot
        // be mistaken for the last one.
        std::filesystem::remove(pid);
        QWidget* control = Boton(*acerca, orden);
        ASSERT_NE(control, nullptr);
        // xdotool moves the real pointer, so the button's centre is needed in screen coordinates.
        const QPoint p = control->mapToGlobal(control->rect().center());
        xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"});
        std::string ventana;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::string halladas =
                    xdotool({"search", "--onlyvisible", "--name", "^Navegador$"});
                // The search prints one window per line and the first is taken; an empty answer
                // means not yet, and the wait goes on for up to five seconds.
                ventana = halladas.substr(0, halladas.find('\n'));
                return !ventana.empty();
            },
            5000))
            << "sin navegador";
        // Where the browser's window is, about must not be the window on top,
        // even a moment after: a wrong raise would come then.
        QTest::qWait(500);
        std::istringstream lineas(xdotool({"getwindowgeometry", "--shell", ventana}));
        QRect r;
        for (std::string linea; std::getline(lineas, linea);) {
            // For "X=40" the number starts after the "=" and gives 40. A line without "=" is read
            // from its start, because npos + 1 wraps to 0, and matches none of the prefixes below.
            const int valor = std::atoi(linea.c_str() + linea.find('=') + 1);
            if (linea.starts_with("X=")) r.moveLeft(valor);
            if (linea.starts_with("Y=")) r.moveTop(valor);
            if (linea.starts_with("WIDTH=")) r.setWidth(valor);
            if (linea.starts_with("HEIGHT=")) r.setHeight(valor);
        }
        // Qt answers with null where another program's window is on top, so only about itself
        // being there fails.
        EXPECT_NE(QApplication::topLevelAt(r.center()), acerca);
        std::ifstream leido(pid);
        pid_t navegador = 0;
        leido >> navegador;
        // Ending the browser in each round keeps its window from being found by the next search.
        // If no number could be read, navegador is 0 and nothing is ended.
        if (navegador > 0) Termina(navegador);
    }
    QTest::keyClick(acerca, Qt::Key_Escape);
    ::setenv("PATH", camino.c_str(), 1);
}
