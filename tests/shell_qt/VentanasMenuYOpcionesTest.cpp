// The real main menu and match options windows on an X server of their own,
// over a headless game: every command is reached with Tab and run with the
// keyboard or the mouse, and each lands on its function of the core.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "comun_qt/PantallaPropia.h"
#include "presentation/qt/VentanaCaja.h"
#include "shell/AspectoMenu.h"
#include "shell/CajaNombre.h"
#include "shell/MenuPrincipal.h"
#include "shell/OpcionJugador.h"
#include "shell/PantallaOpciones.h"
#include "shell/RutinasOpciones.h"
#include "shell/qt/MenuQt.h"
#include "shell/qt/OpcionesQt.h"
#include "storage/AjustesMaestro.h"
#include "storage/FicheroOpciones.h"

namespace {

class Ventanas : public PantallaPropia {
  protected:
    void SetUp() override
    {
        // Has to come first: the skip leaves SetUp at once, and the test body, which needs a
        // screen, is then not run.
        if (!HayPantalla()) GTEST_SKIP() << "sin Xvfb";
        Juego& j = mesa_.juego;
        // The final slash is added here because the resources path comes without one.
        j.carpetas.instalacion = std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/";
        j.registro.historialEnFichero = false;
        j.registro.espiaHistorial = [this](std::string_view l) { historial_.emplace_back(l); };
        ServiciosVentanas& s = j.programa.servicios;
        // Pairs each service with the name it will record. The loop's variables are references
        // that end with each turn, so the lambda copies the name pointer, which leads to a string
        // literal and stays valid.
        for (const auto& [servicio, nombre] : {std::pair{&s.AbreAyuda, "ayuda"},
                                               {&s.MuestraAcercaDe, "acerca"},
                                               {&s.MuestraMejores, "mejores"},
                                               {&s.MuestraInfoSistema, "sistema"},
                                               {&s.AbreMezclador, "mezclador"},
                                               {&s.OcultaYPara, "ocultar"},
                                               {&s.AbreWeb, "web"},
                                               {&s.AbreConsola, "consola"}})
            *servicio = [this, n = nombre](Juego&) { abiertas_.push_back(n); };
    }

    bool Escribio(const std::string& inicio) const
    {
        return std::any_of(historial_.begin(), historial_.end(),
                           [&](const std::string& l) { return l.starts_with(inicio); });
    }
    // The widgets Tab reaches from the focused one until it comes back.
    static std::vector<QWidget*> VueltaDeTab()
    {
        std::vector<QWidget*> vistos;
        QWidget* inicio = QApplication::focusWidget();
        for (int i = 0; i < 100; ++i) {
            vistos.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == inicio) break;
        }
        return vistos;
    }
    static void Captura(QWidget& ventana, const char* nombre)
    {
        const char* carpeta = std::getenv("BORINDA_CAPTURAS");
        if (carpeta == nullptr) return;
        QTest::qWait(200);  // only for pictures: the last paint is in
        ventana.grab()
            .scaledToWidth(800, Qt::SmoothTransformation)
            .save(QString::fromUtf8(carpeta) + "/" + nombre + ".png");
    }

    MesaDePrueba mesa_;
    std::vector<std::string> historial_;
    std::vector<std::string> abiertas_;
};

TEST_F(Ventanas, ElMenuCubreLaPantallaYCadaOrdenSeAlcanzaYLlegaASuFuncion)
{
    Juego& j = mesa_.juego;
    MenuQt menu(j);
    // The game reaches the window through this pointer, so it is set before the options are
    // applied and shown.
    j.programa.menu = &menu;
    for (int asiento = 1; asiento <= 3; ++asiento)
        OpcionJugador(j, asiento, MostrarEnMenu);
    AplicaOpciones(j);
    menu.MuestraCargarPartida();
    menu.Muestra();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(menu.windowTitle(), QString::fromUtf8(kTituloMenu));
    EXPECT_FALSE(menu.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    Captura(menu, "ventana_menu");

    // Tab reaches every command label and clickable text once; each is named
    // by its text.
    ASSERT_TRUE(EsperaFoco(menu.Rotulo(OrdenMenu::ComenzarPartida)));
    const std::vector<QWidget*> vuelta = VueltaDeTab();
    // Only membership matters from here on, so the order of the round is dropped.
    const std::set<QWidget*> alcanzados(vuelta.begin(), vuelta.end());
    for (const ComandoMenu& c : kComandosMenu) {
        // The table's text may carry spaces at its ends, which are trimmed for the accessible
        // name. The icon must give the same name as its label, so both read as one command.
        QPushButton* rotulo = menu.Rotulo(c.orden);
        EXPECT_TRUE(alcanzados.count(rotulo)) << c.rotulo;
        EXPECT_EQ(rotulo->accessibleName(), QString::fromUtf8(c.rotulo).trimmed());
        EXPECT_EQ(menu.Icono(c.orden)->accessibleName(), rotulo->accessibleName());
    }
    for (OrdenMenu o :
         {OrdenMenu::RotuloNombre, OrdenMenu::RotuloDificultad, OrdenMenu::PorcentajeDificultad,
          OrdenMenu::RotuloOpcionesRapidas, OrdenMenu::TextoExplicativo, OrdenMenu::Banner})
        EXPECT_TRUE(alcanzados.count(menu.Rotulo(o))) << static_cast<int>(o);
    for (int i : kIconosRapidosVisibles)
        EXPECT_TRUE(alcanzados.count(menu.IconoRapido(i))) << i;
    for (int asiento = 1; asiento <= 3; ++asiento)
        EXPECT_TRUE(alcanzados.count(menu.Retrato(asiento))) << asiento;
    EXPECT_TRUE(alcanzados.count(menu.CajaNombre()));
    // Both icons must be hidden: either one being visible makes the condition true and fails the
    // check.
    EXPECT_FALSE(menu.IconoRapido(2)->isVisible() || menu.IconoRapido(8)->isVisible());
    menu.Rotulo(OrdenMenu::Mejores)->setFocus();
    // The round above only goes forward; this checks one step of the chain backwards.
    QTest::keyClick(menu.Rotulo(OrdenMenu::Mejores), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), menu.Rotulo(OrdenMenu::OpcionesAvanzadas));

    // The pointer over a label lights it with the options' sound.
    const long long clips = mesa_.plataforma.Sonido().ClipsIniciados();
    // The event is made by hand and sendEvent delivers it before returning, so the count can be
    // read at once without moving a real pointer.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(menu.Rotulo(OrdenMenu::Mejores), &entra);
    EXPECT_EQ(mesa_.plataforma.Sonido().ClipsIniciados(), clips + 1);

    // Enter, Space, a click on the icon, a click on the label, the banner
    // and a double click on the version.
    menu.Rotulo(OrdenMenu::InfoSistema)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    menu.Rotulo(OrdenMenu::Ayuda)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // From here the mouse takes over from the keyboard: an icon and its label must lead to the
    // same kind of order, so one of each is clicked.
    QTest::mouseClick(menu.Icono(OrdenMenu::Mejores), Qt::LeftButton);
    QTest::mouseClick(menu.Rotulo(OrdenMenu::AcercaDe), Qt::LeftButton);
    QTest::mouseClick(menu.Rotulo(OrdenMenu::Banner), Qt::LeftButton);
    QTest::mouseClick(menu.Rotulo(OrdenMenu::RotuloOpcionesRapidas), Qt::LeftButton);
    QTest::mouseDClick(menu.Version(), Qt::LeftButton);
    // The names follow the gestures above one by one: Return gives "sistema", Space "ayuda", the
    // icon "mejores", the label "acerca", the banner "web", the quick options label "mezclador"
    // and the version "consola". Comparing the whole list also catches a gesture that runs its
    // service twice.
    EXPECT_EQ(abiertas_, (std::vector<std::string>{"sistema", "ayuda", "mejores", "acerca", "web",
                                                   "mezclador", "consola"}));

    // A quick icon and a portrait change their option, and show the change.
    const QString antes = menu.IconoRapido(0)->toolTip();
    const int piedras = j.opciones.PiedrasPorJuego;
    QTest::mouseClick(menu.IconoRapido(0), Qt::LeftButton);
    // The option switches between two values, so the expected one depends on the start: 30 becomes
    // 40, and 40 becomes 30.
    EXPECT_EQ(j.opciones.PiedrasPorJuego, piedras == 30 ? 40 : 30);
    EXPECT_NE(menu.IconoRapido(0)->toolTip(), antes);
    const int personaje = j.opciones.JugadorGlobalQueJuega[2];
    menu.Retrato(2)->setFocus();
    // The portrait is a focusable control too, so Return must do what a click does; seat 2 is also
    // the index of its character in the options.
    QTest::keyClick(menu.Retrato(2), Qt::Key_Return);
    EXPECT_NE(j.opciones.JugadorGlobalQueJuega[2], personaje);
    EXPECT_TRUE(menu.Retrato(2)->toolTip().endsWith(QStringLiteral(". Click para cambiar")));

    // The name box keeps what the core admits: 20 characters.
    QTest::keyClicks(menu.CajaNombre(), QStringLiteral("Martin Zubizarreta Gorostiaga"));
    // Of the 29 characters typed, 6 + 1 + 11 + 1 + 1 = 20 remain: the two words, their spaces and
    // the "G". The box and the option must agree, so the cut is not just on the screen.
    EXPECT_EQ(menu.CajaNombre()->text(), QStringLiteral("Martin Zubizarreta G"));
    EXPECT_EQ(j.opciones.NombreJugador, "Martin Zubizarreta G");

    // Escape is the close box: the exit routine.
    QTest::keyClick(&menu, Qt::Key_Escape);
    // Only the fixed beginning is checked, because the time follows it.
    EXPECT_TRUE(Escribio("--- Evento ---  Finaliza Programa a las"));
    // The menu is destroyed at the end of this body, before mesa_, so the game must not keep its
    // address.
    j.programa.menu = nullptr;
}

// A box that goes by itself just as the human presses Escape to close it:
// the key reaches the menu under it, which asks before it ends the program.
// Only a key whose press and release both reached the menu counts.
TEST_F(Ventanas, ElEscapeDelMenuPreguntaTrasUnaCajaYSoloCuentaEntero)
{
    Juego& j = mesa_.juego;
    MenuQt menu(j);
    j.programa.menu = &menu;
    menu.Muestra();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const auto preguntas = [&] {
        const auto& llamadas = mesa_.plataforma.Traza().LlamadasMesa();
        return std::count_if(llamadas.begin(), llamadas.end(), [](const std::string& l) {
            return l.starts_with("Pregunta") && l.ends_with(kPreguntaSalir);
        });
    };
    const auto escape = [&](QEvent::Type tipo, bool repetida) {
        QKeyEvent tecla(tipo, Qt::Key_Escape, Qt::NoModifier, QString(), repetida);
        QApplication::sendEvent(&menu, &tecla);
    };

    VentanaCaja caja(ClaseCaja::Informacion, j.carpetas.instalacion + "Imagenes/");
    caja.Muestra(TipoMensaje::Informacion, kPideNombre);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
    caja.Oculta();
    mesa_.plataforma.Cajas().RespondePreguntas({false});
    // Through the command that has the keyboard, as a person's key comes.
    QWidget* enfocado = menu.Rotulo(OrdenMenu::ComenzarPartida);
    QTest::keyClick(enfocado, Qt::Key_Escape);
    EXPECT_EQ(preguntas(), 1);
    EXPECT_FALSE(Escribio("--- Evento ---  Finaliza Programa"));

    // The release of a press that went to the box, and a key held over it
    // (repeated presses, then the release), do nothing.
    escape(QEvent::KeyRelease, false);
    escape(QEvent::KeyPress, true);
    escape(QEvent::KeyPress, true);
    escape(QEvent::KeyRelease, false);
    EXPECT_EQ(preguntas(), 1);
    EXPECT_FALSE(Escribio("--- Evento ---  Finaliza Programa"));

    // Long after the box, Escape is the close box: the exit routine at once,
    // from the name box too, which keeps the key's release for itself.
    QTest::qWait(1600);  // past the menu's 1.5 s after a box, on the real clock
    QTest::keyClick(menu.CajaNombre(), Qt::Key_Escape);
    EXPECT_EQ(preguntas(), 1);
    EXPECT_TRUE(Escribio("--- Evento ---  Finaliza Programa a las"));
    j.programa.menu = nullptr;
}

TEST_F(Ventanas, LaPantallaDeOpcionesMuestraYCambiaCadaOpcionYGuardaAlCerrar)
{
    Juego& j = mesa_.juego;
    OpcionesQt opciones(j);
    j.programa.opciones = &opciones;
    AbrePantallaOpciones(j);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opciones));
    EXPECT_EQ(opciones.windowTitle(), QString::fromUtf8(kTituloOpciones));
    EXPECT_FALSE(opciones.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(opciones.minimumSize(), opciones.maximumSize());
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(std::abs(opciones.geometry().center().x() - pantalla.center().x()), 1);
    Captura(opciones, "ventana_opciones");

    EXPECT_EQ(opciones.Rotulo(OpcionPantalla::Piedras)->text(), j.opciones.PiedrasPorJuego == 40
                                                                    ? " 40 piedras por juego "
                                                                    : " 30 piedras por juego ");
    EXPECT_FALSE(opciones.Descripcion()->text().isEmpty());

    // Tab reaches every option and command, each named by its text. Without
    // a window manager the focus comes a moment after the window shows.
    opciones.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QWidget* foco = QApplication::focusWidget();
        return foco != nullptr && foco->window() == &opciones;
    }));
    const std::vector<QWidget*> vuelta = VueltaDeTab();
    const std::set<QWidget*> alcanzados(vuelta.begin(), vuelta.end());
    for (OpcionPantalla o :
         {OpcionPantalla::Piedras, OpcionPantalla::Duracion, OpcionPantalla::Reyes,
          OpcionPantalla::Nivel, OpcionPantalla::TreintaYUna, OpcionPantalla::Voces,
          OpcionPantalla::Taberna, OpcionPantalla::CompaneroMaestro,
          OpcionPantalla::RivalesMaestros}) {
        QPushButton* rotulo = opciones.Rotulo(o);
        EXPECT_TRUE(alcanzados.count(rotulo)) << static_cast<int>(o);
        EXPECT_EQ(rotulo->accessibleName(), rotulo->text().trimmed());
    }
    for (OrdenOpciones o :
         {OrdenOpciones::Escenario, OrdenOpciones::RotuloNombre,
          OrdenOpciones::ExperienciaCompanero, OrdenOpciones::Ayuda, OrdenOpciones::GuardarYCerrar})
        EXPECT_TRUE(alcanzados.count(opciones.Orden(o))) << static_cast<int>(o);
    for (int asiento = 1; asiento <= 3; ++asiento)
        EXPECT_TRUE(alcanzados.count(opciones.Retrato(asiento))) << asiento;

    // A label by click, another by Space; the scene and a portrait by click.
    const int vacas = j.opciones.VacasPorPartida;
    QTest::mouseClick(opciones.Rotulo(OpcionPantalla::Duracion), Qt::LeftButton);
    EXPECT_NE(j.opciones.VacasPorPartida, vacas);
    const bool real = j.opciones.TreintaYUnaReal;
    opciones.Rotulo(OpcionPantalla::TreintaYUna)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_NE(j.opciones.TreintaYUnaReal, real);
    EXPECT_EQ(
        opciones.Rotulo(OpcionPantalla::TreintaYUna)->text(),
        real ? " 31 Real (3 sietes+figura) desactivada " : " 31 Real (3 sietes+figura) activada ");
    // The Maestro's icon toggles it, and its label fits where it stands.
    QTest::mouseClick(opciones.Icono(OpcionPantalla::RivalesMaestros), Qt::LeftButton);
    EXPECT_TRUE(j.maestro.RivalesMaestros);
    for (OpcionPantalla o : {OpcionPantalla::CompaneroMaestro, OpcionPantalla::RivalesMaestros,
                             OpcionPantalla::ConsejoMaestro}) {
        const QPushButton* rotulo = opciones.Rotulo(o);
        EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), rotulo->width())
            << rotulo->text().toStdString();
    }
    EXPECT_EQ(opciones.Rotulo(OpcionPantalla::RivalesMaestros)->text(), " Rivales maestros SI ");
    Captura(opciones, "ventana_opciones_maestro");
    const int lugar = j.opciones.LugarDeLaPartida;
    const QString descripcion = opciones.Descripcion()->text();
    QTest::mouseClick(opciones.Orden(OrdenOpciones::Escenario), Qt::LeftButton);
    EXPECT_EQ(j.opciones.LugarDeLaPartida, (lugar + 1) % 23);
    EXPECT_NE(opciones.Descripcion()->text(), descripcion);
    const int personaje = j.opciones.JugadorGlobalQueJuega[3];
    QTest::mouseClick(opciones.Retrato(3), Qt::LeftButton);
    EXPECT_NE(j.opciones.JugadorGlobalQueJuega[3], personaje);
    // Every character's name fits its box whole, two words and all.
    for (int asiento = 1; asiento <= 3; ++asiento)
        for (int vez = 0; vez < 4; ++vez) {
            QTest::mouseClick(opciones.Retrato(asiento), Qt::LeftButton);
            const QLabel* nombre = opciones.NombreJugador(asiento);
            const QRect medida = nombre->fontMetrics().boundingRect(
                QRect(0, 0, nombre->contentsRect().width(), 100000),
                static_cast<int>(nombre->alignment()) | Qt::TextWordWrap, nombre->text());
            EXPECT_LE(medida.height(), nombre->contentsRect().height())
                << nombre->text().toStdString();
            EXPECT_LE(medida.width(), nombre->contentsRect().width())
                << nombre->text().toStdString();
        }
    QTest::mouseClick(opciones.Orden(OrdenOpciones::Ayuda), Qt::LeftButton);
    EXPECT_EQ(abiertas_, std::vector<std::string>{"ayuda"});

    // Escape saves and closes, as " Guardar y cerrar" does.
    QTest::keyClick(&opciones, Qt::Key_Escape);
    EXPECT_FALSE(opciones.isVisible());
    EXPECT_FALSE(mesa_.Lineas(kFicheroOpciones).empty());
    EXPECT_EQ(mesa_.Lineas(kFicheroMaestro).at(1), "RivalesMaestros=Verdadero");
    j.programa.opciones = nullptr;
}

}  // namespace
