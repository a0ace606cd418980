// A match at level 0 played with the keyboard alone: keys are typed into the X server as a person
// types them (xdotool, to whichever window has the keyboard), never posted to a window and never
// preceded by a focus request. The menu starts the match with Enter; the first information box
// closes with Enter; then the space bar and a letter answer the panel, which only works if every
// box gave the keyboard back to the table. Keys travel through the X server in real time, so
// this match runs on the wall clock, ten times faster.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cctype>
#include <fstream>
#include <string>

#include "PartidaDePrueba.h"
#include "base/Registro.h"
#include "presentation/DisenoMesa.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/qt/PartidaEnVentana.h"
#include "shell/qt/ProgramaQt.h"

namespace {

using namespace partida_de_prueba;

// With a window manager, which gives the keyboard back to a box's
// transient parent itself, and on a bare X server, where only the program can.
class Teclado : public CasaPropia, public ::testing::WithParamInterface<bool> {
  protected:
    Teclado() { enGestor_ = GetParam(); }
};

void Teclea(const std::string& tecla)
{
    ::waitpid(Lanza({"xdotool", "key", tecla}), nullptr, 0);
}

struct ContadorTeclas : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        n += evento->type() == QEvent::KeyPress;
        return false;
    }
};

// Whether what a driver waits for has come; ten seconds without it ends the match with the
// report saying what did not come, instead of a driver waiting for ever.
template <typename Anota>
bool Vino(bool vino, int& ticks, const Anota& anota, const std::string& que)
{
    if (vino) {
        ticks = 0;
        return true;
    }
    if (++ticks < 100) return false;
    anota(que);
    std::exit(4);
}

// Whether the keys typed so far reached the table.
template <typename Anota>
bool Llegaron(const ContadorTeclas& recibidas, int esperadas, int& ticks, const Anota& anota)
{
    return Vino(recibidas.n >= esperadas, ticks, anota,
                "una tecla no llegó a la mesa: " + std::to_string(recibidas.n) + " de " +
                    std::to_string(esperadas));
}

// A person types into the window that shows it has the keyboard. A window
// manager hands it over some time after the window is shown.
template <typename Anota>
bool TieneElTeclado(const QWidget& ventana, int& ticks, const Anota& anota)
{
    return Vino(ventana.isActiveWindow(), ticks, anota,
                "\"" + ventana.windowTitle().toStdString() + "\" no recibe el teclado");
}

[[noreturn]] void JuegaConTeclado(const std::string& informe)
{
    ProgramaDePrueba p(10.0);
    ProgramaQt programa(p.juego, p.plataforma);
    p.Arranca(programa);
    p.juego.opciones.NivelJuego = 0;
    p.juego.opciones.VacasPorPartida = 0;
    p.juego.opciones.PiedrasPorJuego = 40;
    std::string ultima;  // the driver's last step, for the report of a lost key
    const auto anota = [&informe, &ultima](const std::string& linea) {
        std::ofstream(informe, std::ios::app) << linea << '\n';
        ultima = linea;
    };
    // Every key the table itself receives: a human's bet writes no history
    // line, so only the window can say a key got there.
    ContadorTeclas recibidas;
    p.plataforma.MesaEscritorio().Ventana().installEventFilter(&recibidas);
    enum class Paso { Menu, PrimeraCaja, Espacio, Letra, Sale, Fuera } paso = Paso::Menu;
    int esperadas = 0;
    int sinLlegar = 0;   // ticks waited for the last keys
    int sinTeclado = 0;  // ticks waited for the window to be typed into
    int espera = 10;
    bool panelNuevo = true;  // the panel went away since the last answer
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (const EntradasPerdidas e = Perdidas(); e.cuantas > 0) {
            std::fprintf(stderr, "entrada perdida tras %s: %s\n", ultima.c_str(), e.ultima.c_str());
            std::exit(5);
        }
        if (espera > 0) {
            --espera;
            return;
        }
        CajasQt& cajas = p.plataforma.CajasEscritorio();
        const bool informacion = cajas.Ventana(ClaseCaja::Informacion).isVisible();
        const bool caja = informacion || cajas.Ventana(ClaseCaja::Pregunta).isVisible() ||
                          cajas.Ventana(ClaseCaja::Aviso).isVisible();
        const MesaDibujada& m = p.plataforma.MesaEscritorio().Dibujo();
        VentanaMesa& mesa = p.plataforma.MesaEscritorio().Ventana();
        switch (paso) {
            case Paso::Menu:
                anota("intro en el menú");
                Teclea("Return");
                paso = Paso::PrimeraCaja;
                break;
            case Paso::PrimeraCaja:
                if (!informacion ||
                    !TieneElTeclado(cajas.Ventana(ClaseCaja::Informacion), sinTeclado, anota))
                    break;
                anota("intro en la primera información");
                Teclea("Return");
                paso = Paso::Espacio;
                espera = 5;
                break;
            case Paso::Espacio:
            case Paso::Letra:
                if (!Llegaron(recibidas, esperadas, sinLlegar, anota) || caja ||
                    !TieneElTeclado(mesa, sinTeclado, anota))
                    break;
                if (m.controlDescarte) {
                    // Between the mus and the bets: the first card, by its number.
                    anota("descarte");
                    Teclea("1");
                    Teclea("Return");
                    esperadas = recibidas.n + 2;
                    espera = 5;
                    break;
                }
                panelNuevo = panelNuevo || !m.panel.visible;
                if (!panelNuevo || !m.panel.visible || m.panel.rotulos.empty()) break;
                panelNuevo = false;
                if (paso == Paso::Espacio) {
                    anota("espacio");
                    Teclea("space");
                    paso = Paso::Letra;
                } else {
                    const std::string primera = m.panel.rotulos[0];
                    const char letra =
                        static_cast<char>(std::tolower(primera[primera.find_first_not_of(' ')]));
                    anota(std::string("letra ") + letra);
                    Teclea(std::string(1, letra));
                    paso = Paso::Sale;
                }
                esperadas = recibidas.n + 1;
                espera = 5;
                break;
            case Paso::Sale: {
                if (!Llegaron(recibidas, esperadas, sinLlegar, anota)) break;
                anota("recibidas " + std::to_string(recibidas.n));
                const Rectangulo cerrar =
                    ControlAPixeles(LugarIconoBarra(1, 3), mesa.Lienzo().Factores());
                Clic(mesa, mesa.Lienzo().Origen() + QPoint(cerrar.izquierda + cerrar.ancho / 2,
                                                           cerrar.arriba + cerrar.alto / 2));
                paso = Paso::Fuera;
                break;
            }
            case Paso::Fuera: {
                DialogoSalirQt& dialogo = programa.Partida().Dialogo();
                if (!dialogo.isVisible()) break;
                for (QObject* hijo : dialogo.children())
                    if (auto* boton = qobject_cast<QWidget*>(hijo);
                        boton &&
                        boton->accessibleName().startsWith(QStringLiteral("Salir del MUS")))
                        Clic(*boton, boton->rect().center());
                espera = 1000;
                break;
            }
        }
    });
    reloj.start(100);
    p.Bucle();
}

TEST_P(Teclado, ANivel0ElEspacioYUnaLetraLleganALaMesaSinClic)
{
    JuegaEnHijo([this] { JuegaConTeclado(informe_); }, 120);
    const std::string informe = Informe();
    SCOPED_TRACE(informe);
    EXPECT_NE(informe.find("intro en la primera información\nespacio\n"), std::string::npos);
    EXPECT_NE(informe.find("letra "), std::string::npos);
    EXPECT_NE(informe.find("recibidas "), std::string::npos);
    EXPECT_NE(Registro(kFicheroHistorial).find("Finaliza Programa a las"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Escritorios, Teclado, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ConGestor" : "SinGestor"; });

}  // namespace
