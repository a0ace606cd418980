// From the menu to the records, in the real windows: the menu's quick icon
// makes the match one game, its start icon opens the table, the help menu's
// version opens the trick console, whose command gives us the game; the
// match ends ours, the records show and are closed, and CANCELAR to another
// match ends the program with code 0. The program runs in a child process on
// virtual time, driven from inside; the child writes what it saw to a report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <fstream>
#include <string>

#include "PartidaDePrueba.h"
#include "base/Registro.h"
#include "presentation/DisenoMesa.h"
#include "shell/ConsolaTrucos.h"
#include "shell/VentanaRecords.h"
#include "shell/qt/ConsolaTrucosQt.h"
#include "shell/qt/MenuQt.h"
#include "shell/qt/ProgramaQt.h"
#include "shell/qt/VentanasAyuda.h"

namespace {

using namespace partida_de_prueba;

// The steps of the run in the order they are taken; Paso only moves forward through them and
// Juega, the last, is never left.
enum class FaseConsola { Duracion, Mesa, MenuAyuda, Frase, Orden, Respuesta, Juega };

// Drives the program as a state machine: each turn does at most one step of the current phase,
// tells primera_ what must show that it was answered, and moves on. A phase whose window or prompt
// is not there yet returns unchanged and is tried again on its next turn.
class Jugador {
  public:
    Jugador(ProgramaDePrueba& p, ProgramaQt& programa, std::string informe)
        : p_(p), programa_(programa), informe_(std::move(informe))
    {
    }

    void Paso()
    {
        // Paso is called every 250 ms of game time, but Toca spaces the turns: after one, three
        // calls are spent as a pause and the fourth acts if the last action was answered, so about
        // one turn a second. An answer that never comes ends the process here.
        if (!primera_.Toca()) return;
        const MesaDibujada& m = p_.plataforma.MesaEscritorio().Dibujo();
        switch (fase_) {
            case FaseConsola::Duracion:
                // One cow, three cows, one game: a click each time, looking.
                if (const int vacas = p_.juego.opciones.VacasPorPartida; vacas != 0) {
                    Anota("icono rapido de la duracion");
                    Pulsa(*programa_.Menu().IconoRapido(1));
                    // The value before the click is captured by copy, so any change counts as the
                    // answer. The phase stays the same: the next turn reads the option again and
                    // clicks until it is 0.
                    primera_.Espera("el icono rapido", [this, vacas] {
                        return p_.juego.opciones.VacasPorPartida != vacas;
                    });
                    return;
                }
                Anota("a un juego; comenzar");
                Pulsa(*programa_.Menu().Icono(OrdenMenu::ComenzarPartida));
                primera_.Espera("comenzar", [this] { return Mesa().isVisible(); });
                fase_ = FaseConsola::Mesa;
                return;
            case FaseConsola::Mesa:
                // The help icon is pressed only once the table is asking something, with its
                // options on the panel.
                if (!m.panel.visible || m.panel.rotulos.empty()) return;
                Anota("ayuda pedida");
                ClicControl(Mesa(), LugarIconoBarra(0, 1));
                primera_.Espera("el menu de ayuda",
                                [] { return VentanaVisible(kTituloMenuAyuda) != nullptr; });
                fase_ = FaseConsola::MenuAyuda;
                return;
            case FaseConsola::MenuAyuda:
                if (QWidget* menu = VentanaVisible(kTituloMenuAyuda)) {
                    // The label is found by part of its text, so the rest of it may change. If
                    // none matches, nothing is clicked and the wait for the console below stops
                    // the run.
                    for (QLabel* etiqueta : menu->findChildren<QLabel*>())
                        if (etiqueta->text().contains(QStringLiteral("Versi")))
                            DobleClic(*etiqueta);
                    Anota("doble clic en la version");
                    primera_.Espera("la consola", [] { return Consola() != nullptr; });
                    fase_ = FaseConsola::Frase;
                }
                return;
            case FaseConsola::Frase:
                // Escribe returns false while the box is not asking, and the phase then stays for
                // another try.
                if (Escribe(FraseClavePorDefecto())) fase_ = FaseConsola::Orden;
                return;
            case FaseConsola::Orden:
                if (Escribe("juego nosotros")) fase_ = FaseConsola::Respuesta;
                return;
            case FaseConsola::Respuesta:
                // The console shown with its edit box hidden is giving an answer, not asking for
                // text.
                if (QWidget* consola = Consola();
                    consola && !consola->findChild<QLineEdit*>()->isVisible()) {
                    for (QLabel* etiqueta : consola->findChildren<QLabel*>())
                        if (etiqueta->isVisible() && !etiqueta->text().isEmpty())
                            Anota("la consola dice: " + etiqueta->text().toStdString());
                    Tecla(*consola, Qt::Key_Return);
                    if (QWidget* menu = VentanaVisible(kTituloMenuAyuda))
                        Tecla(*menu, Qt::Key_Escape);
                    // One wait covers both windows, because a second call to Espera would replace
                    // the first.
                    primera_.Espera("cerrar la consola y el menu", [] {
                        return Consola() == nullptr && VentanaVisible(kTituloMenuAyuda) == nullptr;
                    });
                    fase_ = FaseConsola::Juega;
                }
                return;
            case FaseConsola::Juega:
                Juega(m);
                return;
        }
    }

  private:
    void Anota(const std::string& linea)
    {
        // Opened to append and closed at each line, so what was written survives an abrupt exit of
        // the child, and primera_ can add its own reason to the same file.
        std::ofstream(informe_, std::ios::app) << linea << '\n';
    }
    // The console's one window, whatever box it is showing.
    static QWidget* Consola()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<ConsolaTrucosQt*>(w) != nullptr && w->isVisible()) return w;
        return nullptr;
    }
    static void Pulsa(QWidget& boton) { Clic(boton, boton.rect().center()); }
    static void DobleClic(QWidget& w)
    {
        const QPointF p = QPointF(w.rect().center());
        // Qt's queue takes ownership of the posted event and deletes it.
        QCoreApplication::postEvent(
            &w, new QMouseEvent(QEvent::MouseButtonDblClick, p, QPointF(w.mapToGlobal(p)),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    VentanaMesa& Mesa() { return p_.plataforma.MesaEscritorio().Ventana(); }

    // Typed into the console's box, key by key, and Enter: once the box asks.
    bool Escribe(const std::string& texto)
    {
        QWidget* consola = Consola();
        QLineEdit* linea = consola ? consola->findChild<QLineEdit*>() : nullptr;
        if (linea == nullptr || !linea->isVisible()) return false;
        // The edit box inserts the text the event carries, so the key code can stay unknown.
        for (const QChar c : QString::fromStdString(texto))
            Tecla(*linea, Qt::Key_unknown, QString(c));
        Tecla(*linea, Qt::Key_Return);
        Anota("escrito: " + texto);
        // The keys are only queued at this point, so accessibleName still belongs to the question
        // being answered. A closed console, a hidden box or a new name each count as the reply.
        primera_.Espera("la consola tras " + texto, [consola, pregunta = linea->accessibleName()] {
            const QLineEdit* l = consola->findChild<QLineEdit*>();
            return !consola->isVisible() || !l->isVisible() || l->accessibleName() != pregunta;
        });
        return true;
    }

    // Play by the keyboard; the records closed with Escape, and CANCELAR to
    // another match.
    void Juega(const MesaDibujada& m)
    {
        CajasQt& cajas = p_.plataforma.CajasEscritorio();
        // Boxes and the records come before the table, so no playing key is sent while one of them
        // is up. Every question gets Escape, not just the one about another match.
        if (VentanaCaja& pregunta = cajas.Ventana(ClaseCaja::Pregunta); pregunta.isVisible()) {
            Anota("pregunta cancelada");
            Tecla(pregunta, Qt::Key_Escape);
            primera_.Espera("la pregunta", CajaRespondida(pregunta));
        } else if (VentanaCaja& aviso = cajas.Ventana(ClaseCaja::Aviso); aviso.isVisible()) {
            Tecla(aviso, Qt::Key_Return);
            primera_.Espera("el aviso", CajaRespondida(aviso));
        } else if (QWidget* records = VentanaVisible(kTituloRecords)) {
            Anota("records vistos");
            Tecla(*records, Qt::Key_Escape);
            primera_.Espera("cerrar los records",
                            [] { return VentanaVisible(kTituloRecords) == nullptr; });
        } else {
            // When the table asks nothing this sends no key and sets no wait; the next turn looks
            // again.
            JuegaConTeclas(Mesa(), m, primera_);
        }
    }

    ProgramaDePrueba& p_;
    ProgramaQt& programa_;
    std::string informe_;
    FaseConsola fase_ = FaseConsola::Duracion;
    // Initialised from informe_, so it must stay declared after it.
    PrimeraVez primera_{informe_};
};

// Never returns: Conduce ends the process, so the objects here outlive every tick that refers to
// them.
[[noreturn]] void GanaConLaConsola(const std::string& informe)
{
    ProgramaDePrueba p;
    ConectaVentanasAyuda(p.juego);
    ProgramaQt programa(p.juego, p.plataforma);
    p.Arranca(programa);
    // The cows are not set here, since the driver brings them to 0 with the menu's icon.
    p.juego.opciones.NivelJuego = 3;
    p.juego.opciones.PiedrasPorJuego = 40;
    Jugador jugador(p, programa, informe);
    p.Conduce([&jugador] { jugador.Paso(); });
}

}  // namespace

TEST_F(CasaPropia, LaConsolaDaElJuegoYLosRecordsSalenAlGanar)
{
    JuegaEnHijo([this] { GanaConLaConsola(informe_); });
    // The child is a separate process, so its files are the only record of the run the test can
    // read.
    const std::string informe = Informe();
    const std::string historial = Registro(kFicheroHistorial);
    SCOPED_TRACE(informe);
    EXPECT_NE(historial.find("Vacas por partida = 0"), std::string::npos);
    // One unbroken string: any extra line between these steps, or a change in their order, fails
    // it.
    EXPECT_NE(informe.find("a un juego; comenzar\nayuda pedida\ndoble clic en la version\n"
                           "escrito: " +
                           FraseClavePorDefecto() +
                           "\nescrito: juego nosotros\n"
                           "la consola dice: Un juegos para nosotros\n"),
              std::string::npos);
    EXPECT_NE(historial.find("Pareja0: se anota 1 JUEGO"), std::string::npos);
    // Notices are answered without a line in the report, so one read between the records and the
    // question would not break this match.
    EXPECT_NE(informe.find("records vistos\npregunta cancelada"), std::string::npos);
    EXPECT_NE(historial.find("Finaliza Programa a las"), std::string::npos);
    EXPECT_EQ(Registro(kFicheroEventos).find("*** ERROR"), std::string::npos);
}
