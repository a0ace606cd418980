// The help windows during a real match, through the real table window on an
// X server of this test's own: a driver plays a few hands, opens the
// statistics from the table and closes them, opens the help menu, runs the
// score demonstration to its end, plays the next hand and looks at the
// system information; then it leaves by the exit dialog. The match runs on
// virtual time in a child process, which writes what it saw to a report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "PartidaDePrueba.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "comun_qt/SegundosSeguidos.h"
#include "presentation/DisenoMesa.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/Arranque.h"
#include "shell/MenuPrincipal.h"
#include "shell/VentanaEstadisticas.h"
#include "shell/qt/InformacionSistemaQt.h"
#include "shell/qt/PartidaEnVentana.h"
#include "shell/qt/ProgramaQt.h"
#include "shell/qt/VentanasAyuda.h"
#include "storage/Carpetas.h"

namespace fs = std::filesystem;

namespace {

using namespace partida_de_prueba;

// A guide is called again and again while a match runs, and takes at most one small step each
// time: it lets a wait run down, answers a box, or acts for its current phase. The phases follow
// one another in a fixed order, and each is left only once the window or game state it waits for
// is seen. What it sees goes line by line to a report, the only thing the test in the parent
// process judges. Hands are counted from the game's own history, so playing on after the help can
// be proved.
constexpr int kManosAntes = 3;  // so the graphs have a line to show

// The phases are passed in this order with no way back. One whose condition never comes true keeps
// the guide there, and the later lines are then absent from the report.
enum class FaseAyuda {
    Juega,
    Estadisticas,
    TrasEstadisticas,
    Menu,
    Demostracion,
    Sigue,
    Informacion,
    Sale
};

// A state machine driven from outside: it has no loop of its own, so the game goes on between two
// calls of Paso and the windows it asks for have time to appear.
class Guia {
  public:
    Guia(Juego& juego, PlataformaQt& plataforma, PartidaEnVentana& partida, std::string informe)
        : juego_(juego),
          plataforma_(plataforma),
          partida_(partida),
          informe_(std::move(informe)),
          primera_(informe_)
    {
        // The spy keeps a pointer to this guide, so the guide must outlive the play that writes
        // history lines. Each new-hand line adds one to manos_, which the first and the later
        // playing phases both compare.
        juego.registro.espiaHistorial = [this](std::string_view linea) {
            if (linea == "((  Nueva baza  ))") ++manos_;
        };
    }

    // The order of the checks matters: idle steps first, then a pending wait, then open boxes, and
    // only then the phase, so no phase clicks on the table while a question or alert is up.
    void Paso()
    {
        const MesaDibujada& m = plataforma_.MesaEscritorio().Dibujo();
        // Avanza(fase, 10) gives ten calls that do nothing; the eleventh is the first to look at
        // the new phase.
        if (esperaTicks_ > 0) {
            --esperaTicks_;
            return;
        }
        if (primera_.Esperando()) return;
        if (Cajas()) return;
        switch (fase_) {
            case FaseAyuda::Juega:
                // Waiting for a panel with labels means the statistics are asked for while the
                // person has a choice to make, after at least three hands have begun.
                if (manos_ >= kManosAntes && m.panel.visible && !m.panel.rotulos.empty()) {
                    Anota("estadisticas pedidas");
                    ClicControl(Ventana(), LugarIconoBarra(0, 3));
                    EsperaVentana("las estadisticas", kTituloEstadisticas, true);
                    Avanza(FaseAyuda::Estadisticas, 10);
                } else {
                    Juega(m);
                }
                break;
            case FaseAyuda::Estadisticas:
                if (QWidget* w = VentanaVisible(kTituloEstadisticas)) {
                    // The pause flag is read while the window is still open; the test requires
                    // "si", so the match must stand still behind the statistics.
                    Anota(std::string("estadisticas vistas, en pausa ") +
                          (juego_.mesa.PartidaEnPausa ? "si" : "no"));
                    Captura("estadisticas");
                    Tecla(*w, Qt::Key_Escape);
                    EsperaVentana("cerrar las estadisticas", kTituloEstadisticas, false);
                    Avanza(FaseAyuda::TrasEstadisticas, 10);
                }
                break;
            case FaseAyuda::TrasEstadisticas:
                // A closed window is not enough: the pause must be lifted too before the help is
                // asked for.
                if (!VentanaVisible(kTituloEstadisticas) && !juego_.mesa.PartidaEnPausa) {
                    Anota("estadisticas cerradas");
                    ClicControl(Ventana(), LugarIconoBarra(0, 1));
                    EsperaVentana("el menu de ayuda", kTituloMenuAyuda, true);
                    Avanza(FaseAyuda::Menu, 10);
                }
                break;
            case FaseAyuda::Menu:
                if (QWidget* w = VentanaVisible(kTituloMenuAyuda)) {
                    Anota("menu visto");
                    Captura("menu_ayuda");
                    // The button is found by its accessible name. If none matches, the phase still
                    // moves on, but "tema elegido" is missing and the test fails on the report.
                    for (auto* boton : w->findChildren<QPushButton*>())
                        if (boton->accessibleName() == "Muestra como es el tanteo del Mus") {
                            Anota("tema elegido");
                            // Taken before the click, so that whatever the click sets going falls
                            // inside the measured time.
                            temaEn_ = Segundos();
                            Clic(*boton, boton->rect().center());
                        }
                    Avanza(FaseAyuda::Demostracion, 20);
                }
                break;
            case FaseAyuda::Demostracion:
                // The box stays up over many calls; the flag limits the capture to one.
                if (!capturada_ &&
                    TextoCaja(ClaseCaja::Informacion).contains("se muestra en el recuadro")) {
                    capturada_ = true;
                    Captura("demostracion_tanteo");
                }
                // This closing message is what marks the end of the demonstration; the menu's
                // state is noted at that same moment.
                if (TextoCaja(ClaseCaja::Mensaje).contains("Continuamos la partida")) {
                    Anota("demostracion de " + std::to_string(Segundos() - temaEn_) + " s");
                    Anota(std::string("demostracion terminada, menu ") +
                          (VentanaVisible(kTituloMenuAyuda) ? "visible" : "oculto"));
                    // A mark to measure from: if 4 hands had begun by now, the next phase waits
                    // until manos_ is 5.
                    manosTrasAyuda_ = manos_;
                    Avanza(FaseAyuda::Sigue, 20);
                }
                break;
            case FaseAyuda::Sigue:
                if (manos_ > manosTrasAyuda_) {
                    Anota("otra mano tras la ayuda");
                    // The menu's command, as the main menu would give it.
                    juego_.programa.servicios.MuestraInfoSistema(juego_);
                    Avanza(FaseAyuda::Informacion, 10);
                } else if (!juego_.mesa.PartidaEnPausa) {
                    Juega(m);
                }
                break;
            case FaseAyuda::Informacion:
                if (QWidget* w = InformacionDelSistema()) {
                    Anota("informacion vista");
                    Captura("informacion_sistema");
                    Tecla(*w, Qt::Key_Escape);
                    primera_.Espera("cerrar la informacion",
                                    [] { return InformacionDelSistema() == nullptr; });
                    Avanza(FaseAyuda::Sale, 10);
                }
                break;
            case FaseAyuda::Sale:
                Sal();
                break;
        }
    }

  private:
    VentanaMesa& Ventana() { return plataforma_.MesaEscritorio().Ventana(); }
    // Reads the game's clock through the platform rather than the real one, so the length measured
    // is in game time however fast the child runs.
    double Segundos() const { return SegundosSeguidos(juego_.plataforma.sistema.Ahora()); }
    // The system information's window, when it shows.
    static QWidget* InformacionDelSistema()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<InformacionSistemaQt*>(w) != nullptr && w->isVisible()) return w;
        return nullptr;
    }
    // Registers a wait that ends when the window's visibility equals the one asked for, so the
    // same helper serves opening and closing. The title is kept as a bare pointer and must outlive
    // the wait; the callers pass constants.
    void EsperaVentana(const std::string& que, const char* titulo, bool visible)
    {
        primera_.Espera(
            que, [titulo, visible] { return (VentanaVisible(titulo) != nullptr) == visible; });
    }
    void Avanza(FaseAyuda fase, int ticks)
    {
        fase_ = fase;
        esperaTicks_ = ticks;
    }
    // The file is opened and closed for each line, so what was noted is already written if the
    // process ends abruptly.
    void Anota(const std::string& linea)
    {
        std::ofstream(informe_, std::ios::app) << linea << '\n';
    }

    // Joins the text of all the box's labels, because the phrase sought may be in any of them. A
    // hidden box gives an empty text, so an old message left in it cannot match.
    QString TextoCaja(ClaseCaja clase)
    {
        VentanaCaja& caja = plataforma_.CajasEscritorio().Ventana(clase);
        if (!caja.isVisible()) return {};
        QString texto;
        for (QLabel* etiqueta : caja.findChildren<QLabel*>())
            texto += etiqueta->text();
        return texto;
    }

    // With BORINDA_CAPTURAS set, the screen as a PNG 800 pixels wide.
    static void Captura(const std::string& nombre)
    {
        const char* carpeta = std::getenv("BORINDA_CAPTURAS");
        if (carpeta == nullptr) return;
        QGuiApplication::primaryScreen()
            ->grabWindow(0)
            .scaledToWidth(800, Qt::SmoothTransformation)
            .save(QString::fromStdString(std::string(carpeta) + "/" + nombre + ".png"));
    }

    // Questions are answered CANCELAR, alerts read; information boxes close by themselves.
    bool Cajas()
    {
        CajasQt& cajas = plataforma_.CajasEscritorio();
        if (VentanaCaja& pregunta = cajas.Ventana(ClaseCaja::Pregunta); pregunta.isVisible()) {
            Tecla(pregunta, Qt::Key_Escape);
            primera_.Espera("la pregunta", CajaRespondida(pregunta));
            return true;
        }
        if (VentanaCaja& aviso = cajas.Ventana(ClaseCaja::Aviso); aviso.isVisible()) {
            Tecla(aviso, Qt::Key_Return);
            primera_.Espera("el aviso", CajaRespondida(aviso));
            return true;
        }
        return false;
    }

    void Juega(const MesaDibujada& m) { JuegaConTeclas(Ventana(), m, primera_); }

    // Needs two visits: the first clicks the bar icon and waits for the dialog, the next finds it
    // visible and presses its exit button.
    void Sal()
    {
        DialogoSalirQt& dialogo = partida_.Dialogo();
        if (!dialogo.isVisible()) {
            ClicControl(Ventana(), LugarIconoBarra(1, 3));
            primera_.Espera("el cierre de la mesa", [&dialogo] { return dialogo.isVisible(); });
            return;
        }
        for (auto* boton : dialogo.findChildren<QPushButton*>())
            if (boton->accessibleName().startsWith(QStringLiteral("Salir del MUS")))
                Clic(*boton, boton->rect().center());
        // A long idle stretch keeps the guide from pressing the button again while the match is
        // closing.
        esperaTicks_ = 1000;
    }

    Juego& juego_;
    PlataformaQt& plataforma_;
    PartidaEnVentana& partida_;
    std::string informe_;
    FaseAyuda fase_ = FaseAyuda::Juega;
    int esperaTicks_ = 0;
    int manos_ = 0;
    bool capturada_ = false;
    int manosTrasAyuda_ = 0;
    double temaEn_ = 0;
    // Built from informe_, so it must stay declared after it: members are initialised in the order
    // of declaration.
    PrimeraVez primera_;
};

// Runs in the child process and does not return. The help windows are connected before the program
// is built and started, and the guide comes last because it needs the program's match window.
[[noreturn]] void JuegaConAyuda(const std::string& informe)
{
    ProgramaDePrueba p;
    ConectaVentanasAyuda(p.juego);
    ProgramaQt programa(p.juego, p.plataforma);
    p.Arranca(programa);
    Guia guia(p.juego, p.plataforma, programa.Partida(), informe);
    // The guide leaves by the exit dialog. A cow of three games: an órdago lost
    // in the first hands must not end the match before the help is seen.
    p.Juega(3, 1, [&guia] { guia.Paso(); });
}

}  // namespace

TEST_F(CasaPropia, AyudaEnPartidaEstadisticasMenuYDemostracionYSeSigueJugando)
{
    // The child writes the report and the parent reads it afterwards, so all the checks below work
    // on text.
    JuegaEnHijo([this] { JuegaConAyuda(informe_); });
    const std::string visto = Informe();
    SCOPED_TRACE(visto);
    // Searching for one unbroken string checks the order as well as the presence: an extra or
    // missing line in between would make it fail.
    EXPECT_NE(visto.find("estadisticas pedidas\nestadisticas vistas, en pausa si\n"
                         "estadisticas cerradas\nmenu visto\ntema elegido\ndemostracion de "),
              std::string::npos);
    // Starts at " s" to step over the measured time, which varies.
    EXPECT_NE(visto.find(" s\ndemostracion terminada, menu oculto\notra mano tras la ayuda\n"
                         "informacion vista\n"),
              std::string::npos);
    // Its text, twenty blinks of 0.3 s and "Continuamos la partida...", in game time.
    if (const auto en = visto.find("demostracion de "); en != std::string::npos) {
        // The label "demostracion de " is 16 characters long, so the number starts right after it,
        // and stod stops at the space before "s". Twenty blinks of 0.3 s are 6 s, and the texts
        // must bring the total to at least 7.
        EXPECT_GE(std::stod(visto.substr(en + 16)), 7.0);
    }
    if (HasFailure()) std::cerr << Registro(kFicheroHistorial).substr(0, 6000) << '\n';
}
