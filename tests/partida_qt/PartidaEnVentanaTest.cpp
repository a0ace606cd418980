// Whole matches through the real table window on an X server of this test's
// own. A driver inside the program reads what the table shows and, like a
// person, posts mouse clicks and keys to the windows, whose own hit-testing
// decides what they reach. Time is virtual: the game's waits and timers and
// the driver's ticks come due in game-time order, as fast as the work allows,
// so a loaded machine changes nothing the driver sees. The match runs in a
// child process with an application of its own; the child writes what it saw
// to a report, and the parent reads it with the history and the event log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "PartidaDePrueba.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "comun_qt/SegundosSeguidos.h"
#include "presentation/DisenoMesa.h"
#include "presentation/ServiciosMesa.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/MenuPrincipal.h"
#include "shell/qt/PartidaEnVentana.h"
#include "shell/qt/ProgramaQt.h"

namespace fs = std::filesystem;

namespace {

using namespace partida_de_prueba;

// A person at the table: one look and at most one action every tick.
class Conductor {
  public:
    Conductor(Juego& juego, PlataformaQt& plataforma, PartidaEnVentana& partida,
              const std::string& informe, bool nivelCero)
        : juego_(juego),
          plataforma_(plataforma),
          partida_(partida),
          informe_(informe),
          nivelCero_(nivelCero),
          primera_(informe)
    {
        // Every hand opens with this line, when the last count is over.
        juego.registro.espiaHistorial = [this](std::string_view linea) {
            if (linea == "((  Nueva baza  ))")
                CompruebaMarcador(plataforma_.MesaEscritorio().Dibujo());
        };
    }

    void Paso()
    {
        const MesaDibujada& m = plataforma_.MesaEscritorio().Dibujo();
        Capturas(m);
        if (esperaTicks_ > 0) {
            --esperaTicks_;
            return;
        }
        if (primera_.Esperando()) return;
        if (Cajas()) return;
        if (nivelCero_) {
            if (informacionCerrada_) SalePorElDialogo();
            return;
        }
        if (pendiente_) {
            auto accion = std::move(pendiente_);
            pendiente_ = nullptr;
            accion(m);
            return;
        }
        if (m.pausaVisible) return;  // the step that pressed pause also continues
        if (!salvarProbado_ && m.botonSalvar && !m.panel.visible) {
            salvarProbado_ = true;
            Anota("salvar");
            ClicControl(Ventana(), LugarIconoBarra(1, 0));
            VentanaCaja& pregunta = plataforma_.CajasEscritorio().Ventana(ClaseCaja::Pregunta);
            primera_.Espera("salvar", [&pregunta] { return pregunta.isVisible(); });
            return;
        }
        if (m.panelSenas) {
            ClicControl(Ventana(), LugarOpcionSena(1));
            Anota("seña vista");
            primera_.Espera("la seña vista", [&m] { return !m.panelSenas; });
            return;
        }
        if (m.controlDescarte) {
            Descarta(m);
            return;
        }
        if (m.panel.visible && !m.panel.rotulos.empty()) Elige(m);
    }

  private:
    VentanaMesa& Ventana() { return plataforma_.MesaEscritorio().Ventana(); }

    void Anota(const std::string& linea)
    {
        std::ofstream(informe_, std::ios::app) << linea << '\n';
    }

    // With BORINDA_CAPTURAS set, the screen at moments worth showing, once
    // each, as PNGs 800 pixels wide in that folder.
    void Capturas(const MesaDibujada& m)
    {
        const char* carpeta = std::getenv("BORINDA_CAPTURAS");
        if (carpeta == nullptr) return;
        const auto captura = [&](const std::string& nombre, bool momento) {
            if (!momento || !capturadas_.insert(nombre).second) return;
            const QPixmap pantalla = QGuiApplication::primaryScreen()->grabWindow(0);
            pantalla.scaledToWidth(800, Qt::SmoothTransformation)
                .save(QString::fromStdString(std::string(carpeta) + "/" + nombre + ".png"));
        };
        bool habla = false;
        bool sena = false;
        for (int j = 1; j <= 3; ++j) {
            habla = habla || m.burbujaVisible[static_cast<std::size_t>(j)];
            const CaraDibujada& c = m.caras[static_cast<std::size_t>(j)];
            sena = sena || c.boca >= 7 || c.cejas == 1 || c.ojoIzquierdo != c.ojoDerecho;
        }
        captura("mesa_hablando", habla);
        captura("mesa_sena", sena);
        captura("mesa_pausa", m.pausaVisible);
        captura("mesa_altavoz_apagado", !m.altavozActivado && m.panel.visible);
        captura("mesa_panel_senas",
                m.panel.visible && m.panel.tiempoSenas && m.panel.rotulos.size() < 8);
        const bool amarilla = m.marcador.pareja[0].colorBarra == ColorMarcador::Amarillo ||
                              m.marcador.pareja[1].colorBarra == ColorMarcador::Amarillo;
        captura("mesa_recuento_barra_amarilla",
                amarilla && m.estado == "RECUENTO" && m.cartas[1][0].BocaArriba());
        captura("dialogo_salir", partida_.Dialogo().isVisible());
    }

    void CompruebaMarcador(const MesaDibujada& m)
    {
        const Tanteo& t = juego_.tanteo;
        bool igual = true;
        for (int p = 0; p < 2; ++p) {
            const MarcadorPareja& mp = m.marcador.pareja[p];
            igual = igual && mp.numero == t.Piedras[static_cast<std::size_t>(p)] &&
                    mp.juegos == t.Juegos[static_cast<std::size_t>(p)] &&
                    mp.vacas == t.Vacas[static_cast<std::size_t>(p)];
        }
        std::ostringstream linea;
        linea << "marcador " << (igual ? "bien" : "mal") << ' ' << t.Piedras[0] << '-'
              << t.Piedras[1] << " visto " << m.marcador.pareja[0].numero << '-'
              << m.marcador.pareja[1].numero;
        Anota(linea.str());
    }

    // The boxes first: a question is answered CANCELAR with Escape, an alert
    // read with Enter; the information box closes by itself, or by a click
    // on it in the level-0 run.
    bool Cajas()
    {
        CajasQt& cajas = plataforma_.CajasEscritorio();
        VentanaCaja& pregunta = cajas.Ventana(ClaseCaja::Pregunta);
        if (pregunta.isVisible()) {
            Anota("pregunta cancelada");
            Tecla(pregunta, Qt::Key_Escape);
            primera_.Espera("la pregunta", CajaRespondida(pregunta));
            return true;
        }
        VentanaCaja& aviso = cajas.Ventana(ClaseCaja::Aviso);
        if (aviso.isVisible()) {
            Tecla(aviso, Qt::Key_Return);
            primera_.Espera("el aviso", CajaRespondida(aviso));
            return true;
        }
        VentanaCaja& informacion = cajas.Ventana(ClaseCaja::Informacion);
        const QString texto = TextoDe(informacion);
        const double ahora = SegundosSeguidos(juego_.plataforma.sistema.Ahora());
        if (!textoClicado_.isEmpty() && (!informacion.isVisible() || texto != textoClicado_)) {
            // Closed, or the next box came up in its place.
            const double limite = LimiteInformacion(textoClicado_.toStdString());
            std::ostringstream linea;
            linea << "informacion cerrada por clic en " << ahora - clicEn_ << " s de "
                  << std::ceil(limite / 10) * 0.5;
            Anota(linea.str());
            textoClicado_.clear();
        }
        if (!informacion.isVisible()) return false;
        if (nivelCero_ && !informacionCerrada_) {
            // On its text, as a person would.
            for (QLabel* etiqueta : informacion.findChildren<QLabel*>())
                if (etiqueta->wordWrap() && !etiqueta->text().isEmpty())
                    Clic(informacion, etiqueta->geometry().center());
            informacionCerrada_ = true;
            textoClicado_ = texto;
            clicEn_ = ahora;
            primera_.Espera("el clic en la informacion", [&informacion, texto] {
                return !informacion.isVisible() || TextoDe(informacion) != texto;
            });
        }
        return true;
    }

    static QString TextoDe(QWidget& caja)
    {
        for (QLabel* etiqueta : caja.findChildren<QLabel*>())
            if (etiqueta->wordWrap()) return etiqueta->text();
        return {};
    }

    // A discard of two cards by clicks, one by the key 3 and Enter, then one
    // card by click and Enter.
    void Descarta(const MesaDibujada& m)
    {
        const int vez = descartes_++;
        if (vez == 0) {
            ClicCarta(m, 0);
            pendiente_ = [this](const MesaDibujada& d) {
                ClicCarta(d, 2);
                pendiente_ = [this](const MesaDibujada& e) {
                    Anota(std::string("descarte por clics, marcadas ") +
                          (e.cartas[0][0].Marcada() && e.cartas[0][2].Marcada() ? "2" : "mal"));
                    ClicControl(Ventana(), LugarDescarte());
                    EsperaDescarte(e);
                };
            };
        } else if (vez == 1) {
            Tecla(Ventana(), Qt::Key_3, "3");
            pendiente_ = [this](const MesaDibujada& d) {
                Anota(std::string("descarte por teclas, marcada ") +
                      (d.cartas[0][2].Marcada() ? "1" : "mal"));
                Tecla(Ventana(), Qt::Key_Return);
                EsperaDescarte(d);
            };
        } else {
            ClicCarta(m, 1);
            pendiente_ = [this](const MesaDibujada& d) {
                Tecla(Ventana(), Qt::Key_Return);
                EsperaDescarte(d);
            };
        }
        esperaTicks_ = 2;
    }

    void EsperaDescarte(const MesaDibujada& m)
    {
        primera_.Espera("el descarte", [&m] { return !m.controlDescarte; });
    }

    // The mus prompts take "Mus" (the yellow option) by a click or the space
    // bar, so that discards come, and pass the first signal offered; the
    // betting prompts go round arrows and Enter, a first letter, a click and
    // the space bar. The first betting prompt is paused and continued first.
    void Elige(const MesaDibujada& m)
    {
        if (m.panel.vez == vezRespondida_) return;
        const int n = static_cast<int>(m.panel.rotulos.size());
        const std::string primera = Limpio(m.panel.rotulos[0]);
        if (primera == "Mus" || primera == "Prefiero MUS") {
            for (int i = 0; i < n; ++i)
                if (!senaPasada_ && m.panel.rotulos[static_cast<std::size_t>(i)].find(
                                        "Pasar seña") != std::string::npos) {
                    senaPasada_ = true;
                    Anota("seña pasada");
                    ClicOpcion(m, i);
                    Respondido(m);
                    return;
                }
            if (muses_++ % 2 == 0) {
                Anota("clic en mus");
                ClicOpcion(m, 0);
            } else {
                Anota("espacio en mus");
                Tecla(Ventana(), Qt::Key_Space, " ");
            }
            Respondido(m);
            return;
        }
        if (!pausaProbada_) {
            pausaProbada_ = true;
            Anota("pausa");
            ClicControl(Ventana(), LugarIconoBarra(1, 1));
            // The pause shows at the timer's next second.
            primera_.Espera("la pausa", [&m] { return m.pausaVisible; });
            pendiente_ = [this](const MesaDibujada& d) {
                Anota(d.pausaVisible ? "en pausa" : "sin pausa");
                ClicControl(Ventana(), LugarCajaPausa());
                primera_.Espera("el fin de la pausa", [&d] { return !d.pausaVisible; });
            };
            return;
        }
        if (!altavozProbado_) {
            altavozProbado_ = true;
            Anota("altavoz");
            ClicControl(Ventana(), LugarIconoBarra(0, 0));
            primera_.Espera("el altavoz", [&m] { return !m.altavozActivado; });
            pendiente_ = [this](const MesaDibujada& d) {
                Anota(d.altavozActivado ? "altavoz encendido" : "altavoz apagado");
            };
            return;
        }
        // Always the first option (a pass or a refusal): an accepted órdago
        // would end the game before it brings the discards to test.
        switch (apuestas_++ % 4) {
            case 0:
                Anota("flechas e intro");
                Tecla(Ventana(), Qt::Key_Down);
                Tecla(Ventana(), Qt::Key_Up);
                Tecla(Ventana(), Qt::Key_Return);
                break;
            case 1: {
                const std::string texto = Limpio(m.panel.rotulos[0]);
                Anota("letra " + texto.substr(0, 1));
                Tecla(Ventana(), Qt::Key_unknown,
                      QString::fromStdString(texto.substr(0, 1)).toLower());
                break;
            }
            case 2:
                Anota("clic");
                ClicOpcion(m, 0);
                break;
            default:
                Anota("espacio");
                Tecla(Ventana(), Qt::Key_Space, " ");
        }
        Respondido(m);
    }

    // The prompt on the table was answered: it must go, and it gets no second answer.
    void Respondido(const MesaDibujada& m)
    {
        vezRespondida_ = m.panel.vez;
        primera_.Espera("el panel " + Limpio(m.panel.rotulos[0]), PanelRespondido(m));
    }

    void SalePorElDialogo()
    {
        DialogoSalirQt& dialogo = partida_.Dialogo();
        if (!dialogo.isVisible()) {
            Anota("cerrar");
            ClicControl(Ventana(), LugarIconoBarra(1, 3));
            primera_.Espera("el cierre de la mesa", [&dialogo] { return dialogo.isVisible(); });
            return;
        }
        Anota("dialogo visto");
        for (QObject* hijo : dialogo.children())
            if (auto* boton = qobject_cast<QWidget*>(hijo);
                boton && boton->accessibleName().startsWith(QStringLiteral("Salir del MUS"))) {
                Clic(*boton, QPoint(boton->width() / 2, boton->height() / 2));
                Anota("salir sin salvar");
            }
        esperaTicks_ = 1000;
    }

    static std::string Limpio(const std::string& s)
    {
        const auto a = s.find_first_not_of(' ');
        const auto b = s.find_last_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    }

    void ClicOpcion(const MesaDibujada& m, int i)
    {
        ClicControl(Ventana(), LugarOpcion(m.panel, i));
    }
    void ClicCarta(const MesaDibujada& m, int hueco)
    {
        const Rectangulo px = APixeles(m.cartas[0][static_cast<std::size_t>(hueco)].lugar,
                                       Ventana().Lienzo().Factores());
        // Slots overlap to the right: the left edge shows.
        Clic(Ventana(), Ventana().Lienzo().Origen() +
                            QPoint(px.izquierda + px.ancho / 8, px.arriba + px.alto / 2));
    }

    Juego& juego_;
    PlataformaQt& plataforma_;
    PartidaEnVentana& partida_;
    std::string informe_;
    bool nivelCero_;
    int esperaTicks_ = 0;
    std::function<void(const MesaDibujada&)> pendiente_;
    int vezRespondida_ = 0;
    int muses_ = 0;
    int apuestas_ = 0;
    int descartes_ = 0;
    bool senaPasada_ = false;
    bool pausaProbada_ = false;
    bool altavozProbado_ = false;
    bool salvarProbado_ = false;
    bool informacionCerrada_ = false;
    double clicEn_ = 0;
    QString textoClicado_;
    std::set<std::string> capturadas_;
    PrimeraVez primera_;
};

// The longest the event loop went without running a 10 ms timer while a
// Maestro search ended in it: what the player waits on the search, which
// runs on the window's thread. Each new longest goes to the report.
class MideBloqueos : public QObject {
  public:
    MideBloqueos(Juego& juego, std::string informe) : informe_(std::move(informe))
    {
        auto anterior = std::move(juego.registro.espiaHistorial);
        juego.registro.espiaHistorial = [this, anterior](std::string_view linea) {
            if (anterior) anterior(linea);
            busco_ = busco_ || linea.find(" Maestro:") != std::string_view::npos;
        };
        reloj_.start();
        startTimer(10);
    }

  protected:
    void timerEvent(QTimerEvent*) override
    {
        const qint64 ms = reloj_.restart();
        const bool busco = std::exchange(busco_, false);
        if (!busco || ms <= maximo_) return;
        maximo_ = ms;
        std::ofstream(informe_, std::ios::app) << "bloqueo " << ms << " ms\n";
    }

  private:
    std::string informe_;
    QElapsedTimer reloj_;
    bool busco_ = false;
    qint64 maximo_ = 0;
};

// The child: the desktop program's startup, then one match started from the
// menu's icon and driven. It only ends through the program's own exit.
[[noreturn]] void JuegaEnLaVentana(int nivel, const std::string& informe, bool maestros = false)
{
    ProgramaDePrueba p;
    ProgramaQt programa(p.juego, p.plataforma);
    p.Arranca(programa);
    p.juego.maestro.RivalesMaestros = maestros;
    Conductor conductor(p.juego, p.plataforma, programa.Partida(), informe, nivel == 0);
    std::optional<MideBloqueos> bloqueos;
    if (maestros) bloqueos.emplace(p.juego, informe);
    // The driver always leaves: by the exit dialog, or CANCELAR at the end.
    p.Juega(nivel, 0, [&conductor] { conductor.Paso(); });
}

}  // namespace

TEST_F(CasaPropia, UnJuegoEnteroANivel3ConRatonYTeclado)
{
    JuegaEnHijo([this] { JuegaEnLaVentana(3, informe_); });
    const std::string informe = Informe();
    const std::string historial = Registro(kFicheroHistorial);
    const std::string eventos = Registro(kFicheroEventos);
    SCOPED_TRACE(informe);

    // Every hand began with the score board as the score stood.
    const std::size_t manos = Cuenta(historial, "((  Nueva baza  ))");
    EXPECT_GE(manos, 2u);
    EXPECT_EQ(Cuenta(informe, "marcador bien"), manos);
    EXPECT_EQ(Cuenta(informe, "marcador mal"), 0u);
    // The lances, the counts and the game's end are in the history.
    EXPECT_GE(Cuenta(historial, "<<< Grande >>>"), 1u);
    EXPECT_GE(Cuenta(historial, "---Recuento ---"), 1u);
    EXPECT_NE(historial.find("se anota 1 JUEGO"), std::string::npos);
    EXPECT_NE(historial.find("Finaliza Programa a las"), std::string::npos);

    // What the driver did reached the game through the window. The cards
    // decide how many discards and signals a match brings: the first discard
    // is by clicks, a second one by keys; the first signal offered is passed.
    const std::size_t descartes = Cuenta(historial, "Jug0: Descarta ");
    EXPECT_GE(descartes, 1u);
    EXPECT_NE(informe.find("descarte por clics, marcadas 2"), std::string::npos);
    EXPECT_NE(historial.find("Jug0: Descarta 2 cartas"), std::string::npos);
    if (descartes >= 2) {
        EXPECT_NE(informe.find("descarte por teclas, marcada 1"), std::string::npos);
        EXPECT_NE(historial.find("Jug0: Descarta 1 cartas"), std::string::npos);
    }
    // Whether the partner was looking decides which line the signal leaves.
    if (informe.find("seña pasada") != std::string::npos) {
        EXPECT_TRUE(historial.find("Jug0: pasada seña de") != std::string::npos ||
                    historial.find("Jug0: El compañero no vió la seña") != std::string::npos);
    }
    EXPECT_NE(informe.find("pausa\nen pausa"), std::string::npos);
    EXPECT_NE(informe.find("altavoz\naltavoz apagado"), std::string::npos);
    EXPECT_NE(informe.find("flechas e intro"), std::string::npos);
    EXPECT_NE(informe.find("letra "), std::string::npos);
    EXPECT_NE(informe.find("salvar\npregunta cancelada"), std::string::npos);
    EXPECT_EQ(eventos.find("*** ERROR"), std::string::npos);
}

// Maestro rivals at level 3: they search in the real window and the match
// plays to its end. The report keeps the longest a search held the window.
TEST_F(CasaPropia, UnJuegoANivel3ContraRivalesMaestros)
{
    JuegaEnHijo([this] { JuegaEnLaVentana(3, informe_, true); });
    const std::string historial = Registro(kFicheroHistorial);
    SCOPED_TRACE(Informe());
    // A short match (an órdago in the first hand) may leave one rival no bet to search.
    EXPECT_GE(Cuenta(historial, "Jug1 Maestro:") + Cuenta(historial, "Jug3 Maestro:"), 1u);
    EXPECT_EQ(Cuenta(historial, "Jug2 Maestro:") + Cuenta(historial, "Jug0 Maestro:"), 0u);
    EXPECT_NE(historial.find("se anota 1 JUEGO"), std::string::npos);
    EXPECT_NE(historial.find("Finaliza Programa a las"), std::string::npos);
    EXPECT_EQ(Registro(kFicheroEventos).find("*** ERROR"), std::string::npos);
    const std::string informe = Informe();
    const auto bloqueo = informe.rfind("bloqueo ");
    ASSERT_NE(bloqueo, std::string::npos);
    RecordProperty("bloqueo_mas_largo",
                   informe.substr(bloqueo + 8, informe.find('\n', bloqueo) - bloqueo - 8));
}

TEST_F(CasaPropia, ANivel0UnClicCierraLaInformacionYElDialogoSale)
{
    JuegaEnHijo([this] { JuegaEnLaVentana(0, informe_); });
    const std::string informe = Informe();
    SCOPED_TRACE(informe);
    // Closed well before its own time (in game time) would have run out.
    double tardo = 99;
    double propio = 0;
    const auto en = informe.find("informacion cerrada por clic en ");
    ASSERT_NE(en, std::string::npos);
    std::istringstream(informe.substr(en + 32)) >> tardo;
    std::istringstream(informe.substr(informe.find(" s de ", en) + 6)) >> propio;
    EXPECT_GT(propio, 3.0);
    EXPECT_LT(tardo, propio * 0.75);
    EXPECT_NE(informe.find("dialogo visto\nsalir sin salvar"), std::string::npos);
    EXPECT_NE(Registro(kFicheroHistorial).find("Finaliza Programa a las"), std::string::npos);
}
