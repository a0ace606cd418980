// The pause and the keyboard in a real match through the real table window on
// an X server of this test's own, on virtual time: while the match is paused
// its keys and clicks play nothing, and the keyboard lifts the pause; the
// discard's help page, which opens by itself when no card is marked, gives
// the match and the keyboard back when Escape closes it; the keys that come
// just as the signal time of the mus prompt ends answer it; and the advice
// key shows the Maestro's panel beside the person's cards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "base/Registro.h"
#include "presentation/DisenoMesa.h"
#include "shell/qt/ProgramaQt.h"
#include "shell/qt/VentanasAyuda.h"

namespace {

using namespace partida_de_prueba;

constexpr const char* kTituloPagina = "Ayuda del Borinda";

// A driver of steps: each runs every 250 ms of game time until it says it is
// done; a step that waits too long ends the match with what it waited for.
class Pasos {
  public:
    Pasos(PlataformaQt& plataforma, std::string informe)
        : plataforma_(plataforma), informe_(std::move(informe))
    {
    }
    // until: true once the step is over. limite: ticks it may take.
    void Agrega(std::string que, std::function<bool()> hasta, int limite = 120)
    {
        pasos_.push_back({std::move(que), std::move(hasta), limite});
    }
    void Paso()
    {
        if (actual_ >= pasos_.size()) return;
        Paso_& p = pasos_[actual_];
        if (p.hasta()) {
            Anota(p.que);
            ++actual_;
            ticks_ = 0;
            return;
        }
        if (++ticks_ > p.limite) {
            Anota("sin respuesta: " + p.que);
            ::_exit(4);
        }
    }
    void Anota(const std::string& linea) const
    {
        std::ofstream(informe_, std::ios::app) << linea << '\n';
    }
    VentanaMesa& Mesa() { return plataforma_.MesaEscritorio().Ventana(); }
    const MesaDibujada& Dibujo() { return plataforma_.MesaEscritorio().Dibujo(); }
    // The boxes of the match on the way: a question is answered CANCELAR.
    bool Cajas()
    {
        VentanaCaja& pregunta = plataforma_.CajasEscritorio().Ventana(ClaseCaja::Pregunta);
        if (!pregunta.isVisible()) return false;
        if (pregunta.Veces() != preguntaVista_) {
            preguntaVista_ = pregunta.Veces();
            Tecla(pregunta, Qt::Key_Escape);
        }
        return true;
    }

  private:
    struct Paso_ {
        std::string que;
        std::function<bool()> hasta;
        int limite;
    };
    PlataformaQt& plataforma_;
    std::string informe_;
    std::vector<Paso_> pasos_;
    std::size_t actual_ = 0;
    int ticks_ = 0;
    int preguntaVista_ = -1;
};

// Plays by the keyboard, one key for each prompt shown, until `listo`.
std::function<bool()> JuegaHasta(Pasos& p, std::function<bool()> listo)
{
    return [&p, listo, vez = -1]() mutable {
        if (p.Cajas()) return false;
        if (listo()) return true;
        const MesaDibujada& m = p.Dibujo();
        if (m.pausaVisible || !m.panel.visible || m.panel.rotulos.empty() || m.panel.vez == vez)
            return false;
        vez = m.panel.vez;
        Tecla(p.Mesa(), Qt::Key_Space, " ");
        return false;
    };
}

[[noreturn]] void PausaEnElDescarte(const std::string& informe)
{
    ProgramaDePrueba programa;
    // The page shows in the program's own window: no browser opens it.
    ::setenv("PATH", "/nonexistent", 1);
    ConectaVentanasAyuda(programa.juego);
    ProgramaQt qt(programa.juego, programa.plataforma);
    programa.Arranca(qt);
    Juego& juego = programa.juego;
    Pasos p(programa.plataforma, informe);
    const MesaDibujada& m = p.Dibujo();
    int perdidas = 0;
    const auto marcada = [&m] { return m.cartas[0][0].Marcada() || m.cartas[0][1].Marcada(); };
    std::vector<std::string> historial;
    juego.registro.espiaHistorial = [&historial](std::string_view l) { historial.emplace_back(l); };
    const auto descartes = [&historial] {
        return std::count_if(historial.begin(), historial.end(),
                             [](const std::string& l) { return l.starts_with("Jug0: Descarta"); });
    };

    p.Agrega("el descarte", JuegaHasta(p, [&m] { return m.controlDescarte; }), 2000);
    p.Agrega("pausa pedida", [&] {
        ClicControl(p.Mesa(), LugarIconoBarra(1, 1));
        return true;
    });
    p.Agrega("en pausa", [&] {
        if (!m.pausaVisible) return false;
        perdidas = p.Mesa().EntradasPerdidas();
        Tecla(p.Mesa(), Qt::Key_1, "1");
        ClicControl(p.Mesa(), m.cartas[0][1].lugar);
        ClicControl(p.Mesa(), LugarDescarte());
        return true;
    });
    p.Agrega("en pausa nada juega", [&] {
        const bool quieto = p.Mesa().EntradasPerdidas() == perdidas + 3 && !marcada() &&
                            m.controlDescarte && descartes() == 0 && m.pausaVisible;
        if (!quieto) {
            p.Anota("en pausa se jugó: perdidas " +
                    std::to_string(p.Mesa().EntradasPerdidas() - perdidas) + ", marcada " +
                    std::to_string(marcada()) + ", descartes " + std::to_string(descartes()));
            ::_exit(6);
        }
        // On the pause box Enter continues, and confirms no discard.
        Tecla(p.Mesa(), Qt::Key_Return);
        return true;
    });
    p.Agrega("intro sigue", [&] {
        return !m.pausaVisible && !juego.mesa.PartidaEnPausa && descartes() == 0 &&
               m.controlDescarte;
    });
    p.Agrega("la tecla de pausa pausa", [&] {
        Tecla(p.Mesa(), Qt::Key_Pause);
        return true;
    });
    p.Agrega("en pausa otra vez", [&] {
        if (!m.pausaVisible) return false;
        Tecla(p.Mesa(), Qt::Key_Space, " ");
        return true;
    });
    p.Agrega("el espacio sigue", [&] { return !m.pausaVisible && !juego.mesa.PartidaEnPausa; });
    // No card marked: after 10 s the control blinks, then the page opens by itself.
    p.Agrega(
        "la pagina se abre sola",
        [&] {
            QWidget* pagina = VentanaVisible(kTituloPagina);
            if (pagina == nullptr || !juego.mesa.PartidaEnPausa) return false;
            Tecla(*pagina, Qt::Key_Escape);
            return true;
        },
        200);
    p.Agrega("la pagina se cierra y la partida sigue", [&] {
        return VentanaVisible(kTituloPagina) == nullptr && !juego.mesa.PartidaEnPausa &&
               !m.pausaVisible;
    });
    p.Agrega("la mesa tiene el teclado", [&] {
        if (!p.Mesa().isActiveWindow()) return false;
        Tecla(p.Mesa(), Qt::Key_1, "1");
        Tecla(p.Mesa(), Qt::Key_Return);
        return true;
    });
    p.Agrega("descartada una carta", [&] { return descartes() == 1 && !m.controlDescarte; });
    // The keys lost on purpose in the pause would fail the program's own
    // exit; the child ends here, as a driver that stops does.
    p.Agrega("fin", []() -> bool { ::_exit(0); });
    programa.Juega(2, 1, [&p] { p.Paso(); });
}

// The mus prompt with its signal time: an arrow just before the time ends,
// then, on the two options left, the arrow back to the first and Enter.
[[noreturn]] void TeclasTrasLasSenas(const std::string& informe)
{
    ProgramaDePrueba programa;
    ProgramaQt qt(programa.juego, programa.plataforma);
    programa.Arranca(qt);
    Pasos p(programa.plataforma, informe);
    const MesaDibujada& m = p.Dibujo();
    std::vector<std::string> historial;
    programa.juego.registro.espiaHistorial = [&historial](std::string_view l) {
        historial.emplace_back(l);
    };
    int vez = -1;
    // The signal time's prompt is left unanswered until its bar is nearly full.
    p.Agrega(
        "el tiempo de señas acaba",
        [&m, juega = JuegaHasta(p, [] { return false; })]() mutable {
            if (m.panel.visible && m.panel.tiempoSenas) return m.panel.barraSenas >= 0.97;
            return juega();
        },
        4000);
    p.Agrega("flecha abajo", [&] {
        vez = m.panel.vez;
        Tecla(p.Mesa(), Qt::Key_Down);
        return true;
    });
    p.Agrega("quedan dos opciones", [&] {
        if (m.panel.vez == vez) return false;
        if (m.panel.tiempoSenas || m.panel.rotulos.size() != 2) ::_exit(6);
        historial.clear();
        Tecla(p.Mesa(), Qt::Key_Up);
        Tecla(p.Mesa(), Qt::Key_Return);
        return true;
    });
    p.Agrega("contestado con la primera", [&] {
        return std::find(historial.begin(), historial.end(), "Jug0 = Mus") != historial.end();
    });
    p.Agrega("fin", [&]() -> bool { ::_exit(p.Mesa().EntradasPerdidas() == 0 ? 0 : 5); });
    programa.Juega(2, 1, [&p] { p.Paso(); });
}

bool SeCruzan(const Rectangulo& a, const Rectangulo& b)
{
    return a.izquierda < b.Derecha() && b.izquierda < a.Derecha() && a.arriba < b.Abajo() &&
           b.arriba < a.Abajo();
}

// Up to the person's first opening (the second option of every prompt before
// it: no mus, or wanted), then F2 twice and the answer; with BORINDA_CAPTURAS
// set, the screen with the advice up goes there as mesa_consejo_WxH.png.
[[noreturn]] void ConsejoAntesDeAbrir(const std::string& informe)
{
    ProgramaDePrueba programa;
    ProgramaQt qt(programa.juego, programa.plataforma);
    programa.Arranca(qt);
    Pasos p(programa.plataforma, informe);
    const MesaDibujada& m = p.Dibujo();
    std::vector<std::string> historial;
    programa.juego.registro.espiaHistorial = [&historial](std::string_view l) {
        historial.emplace_back(l);
    };
    const auto pedidos = [&historial] {
        return std::count_if(historial.begin(), historial.end(), [](const std::string& l) {
            return l.starts_with("Jug0 pidió consejo:");
        });
    };
    const auto abre = [&m] {
        return m.panel.visible && !m.panel.rotulos.empty() &&
               m.panel.rotulos[0].find("Paso") != std::string::npos;
    };
    std::vector<std::string> lineas;
    p.Agrega(
        "la apertura",
        [&, vez = -1]() mutable {
            if (p.Cajas()) return false;
            if (abre()) return m.consejo.icono;
            if (m.controlDescarte) {
                Tecla(p.Mesa(), Qt::Key_1, "1");
                Tecla(p.Mesa(), Qt::Key_Return);
                return false;
            }
            if (m.pausaVisible || !m.panel.visible || m.panel.rotulos.size() < 2 ||
                m.panel.vez == vez)
                return false;
            vez = m.panel.vez;
            Tecla(p.Mesa(), Qt::Key_Down);
            Tecla(p.Mesa(), Qt::Key_Return);
            return false;
        },
        4000);
    p.Agrega("F2", [&] {
        Tecla(p.Mesa(), Qt::Key_F2);
        return true;
    });
    p.Agrega("el consejo a la vista", [&] {
        if (m.consejo.lineas.empty()) return false;
        lineas = m.consejo.lineas;
        p.Anota("consejo: " + lineas.back());
        const FactoresEscala f = p.Mesa().Lienzo().Factores();
        const Rectangulo panel = ControlAPixeles(LugarConsejo(static_cast<int>(lineas.size())), f);
        for (const CartaEnMesa& c : m.cartas[0])
            if (c.Visible() && SeCruzan(panel, APixeles(c.lugar, f))) ::_exit(6);
        if (SeCruzan(panel, ControlAPixeles(LugarPanel(m.panel), f))) ::_exit(7);
        if (const char* carpeta = std::getenv("BORINDA_CAPTURAS")) {
            const QSize t = QGuiApplication::primaryScreen()->size();
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(
                std::string(carpeta) + "/mesa_consejo_" + std::to_string(t.width()) + "x" +
                std::to_string(t.height()) + ".png"));
        }
        Tecla(p.Mesa(), Qt::Key_F2);
        return true;
    });
    p.Agrega("otra vez F2, la misma respuesta", [&] {
        if (m.consejo.lineas != lineas || pedidos() != 1) ::_exit(8);
        Tecla(p.Mesa(), Qt::Key_Space, " ");
        return true;
    });
    p.Agrega("se va con la decision",
             [&] { return !m.consejo.icono && m.consejo.lineas.empty() && pedidos() == 1; });
    p.Agrega("fin", [&]() -> bool { ::_exit(p.Mesa().EntradasPerdidas() == 0 ? 0 : 5); });
    programa.Juega(2, 1, [&p] { p.Paso(); });
}

}  // namespace

TEST_F(CasaPropia, LaTeclaDelConsejoMuestraElPanelSinTaparLasCartas)
{
    JuegaEnHijo([this] { ConsejoAntesDeAbrir(informe_); });
    const std::string informe = Informe();
    SCOPED_TRACE(informe);
    EXPECT_NE(informe.find("F2\nconsejo: Jugaría: "), std::string::npos);
    EXPECT_NE(informe.find("el consejo a la vista\notra vez F2, la misma respuesta\n"
                           "se va con la decision\n"),
              std::string::npos);
}

TEST_F(CasaPropia, LasTeclasJustoTrasElTiempoDeSenasContestan)
{
    JuegaEnHijo([this] { TeclasTrasLasSenas(informe_); });
    const std::string informe = Informe();
    SCOPED_TRACE(informe);
    EXPECT_NE(informe.find("flecha abajo\nquedan dos opciones\ncontestado con la primera\n"),
              std::string::npos);
}

TEST_F(CasaPropia, EnPausaNadaJuegaYElTecladoSigueYLaAyudaDelDescarteDevuelveLaPartida)
{
    JuegaEnHijo([this] { PausaEnElDescarte(informe_); });
    const std::string informe = Informe();
    SCOPED_TRACE(informe);
    EXPECT_NE(informe.find("en pausa nada juega\nintro sigue\nla tecla de pausa pausa\n"
                           "en pausa otra vez\nel espacio sigue\nla pagina se abre sola\n"
                           "la pagina se cierra y la partida sigue\nla mesa tiene el teclado\n"
                           "descartada una carta\n"),
              std::string::npos);
}
