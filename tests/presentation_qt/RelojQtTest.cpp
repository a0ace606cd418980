// The desktop clock's one loop: two waits started one after the other each
// end at their own time, in either order, and a window's own wait holds the
// match's only while it lasts. The game here draws nowhere; only its time is
// the desktop's. Most run on the wall clock: it is the clock they check.
#include "presentation/qt/RelojQt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <optional>
#include <string>
#include <vector>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "comun_qt/SegundosSeguidos.h"
#include "headless/PlataformaSinVentanas.h"

namespace {

QCoreApplication& AplicacionDelReloj()
{
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    if (QCoreApplication::instance() != nullptr) return *QCoreApplication::instance();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication aplicacion(argc, argv);
    return aplicacion;
}

struct Fin {
    std::string quien;
    qint64 ms;
};

// A match (seats and table of no one) whose time is the desktop's.
struct PartidaConRelojQt {
    PartidaConRelojQt()
    {
        AplicacionDelReloj();
        juego.partida.PartidaEnMarcha = true;
        desde.start();
    }
    // Runs rutina as a routine of its own; its end is noted with its time.
    void Lanza(const std::string& quien, std::function<void()> rutina)
    {
        reloj.Lanza(
            [this, quien, rutina = std::move(rutina)] {
                rutina();
                fines.push_back({quien, desde.elapsed()});
            },
            "prueba");
    }
    void EsperaFines(std::size_t n)
    {
        QElapsedTimer limite;
        limite.start();
        while (fines.size() < n && limite.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_EQ(fines.size(), n);
    }

    RelojQt reloj;
    PlataformaSinVentanas sinVentanas;
    Plataforma plataforma{reloj, sinVentanas.cajas, sinVentanas.mesa, sinVentanas.sonido,
                          sinVentanas.escena};
    Juego juego{plataforma, 1};
    QElapsedTimer desde;
    std::vector<Fin> fines;
};

}  // namespace

TEST(RelojQt, DosEsperasAcabanCadaUnaASuTiempoEnCualquierOrden)
{
    struct Caso {
        int primeraMs, segundaMs;
        const char* antes;
    };
    for (const Caso c : {Caso{800, 100, "segunda"}, Caso{100, 800, "primera"}}) {
        PartidaConRelojQt p;
        p.Lanza("primera", [&] { p.reloj.Duerme(c.primeraMs); });
        p.Lanza("segunda", [&] { p.reloj.Duerme(c.segundaMs); });
        p.EsperaFines(2);
        ASSERT_EQ(p.fines.size(), 2u);
        EXPECT_EQ(p.fines[0].quien, c.antes);
        EXPECT_GE(p.fines[0].ms, 100);
        EXPECT_LT(p.fines[0].ms, 600) << "the short wait waited for the long one";
        EXPECT_GE(p.fines[1].ms, 800);
    }
}

// The match waits, on its own or in a box of its own; a window's routine that
// uses the table starts meanwhile. A short window's wait frees the match at
// the match's own time; a long one holds it until the window is done.
TEST(RelojQt, LaVentanaRetieneLaPartidaSoloMientrasDura)
{
    struct Caso {
        int ventanaMs;
        bool partidaEnCaja;
    };
    for (const Caso c : {Caso{100, false}, Caso{900, false}, Caso{900, true}}) {
        PartidaConRelojQt p;
        p.reloj.Lanza(
            [&] {
                p.juego.mesa.rutinaPartida = p.reloj.RutinaActual();
                std::optional<RetencionPartida> caja;
                if (c.partidaEnCaja) caja.emplace(p.juego);
                Pausa(p.juego, 400);
                p.fines.push_back({"partida", p.desde.elapsed()});
            },
            "prueba");
        p.Lanza("ventana", [&] {
            const RetencionPartida retencion(p.juego);
            Pausa(p.juego, c.ventanaMs);
        });
        p.EsperaFines(2);
        ASSERT_EQ(p.fines.size(), 2u);
        EXPECT_EQ(p.fines[0].quien, "ventana");
        if (c.ventanaMs < 400) {
            EXPECT_LT(p.fines[0].ms, 350);
            EXPECT_LT(p.fines[1].ms, 850) << "the match stayed held after the window";
        } else {
            EXPECT_GE(p.fines[1].ms, c.ventanaMs) << "the match ran under the window";
        }
    }
}

TEST(RelojQt, EsperarFueraDeUnaRutinaParaElProgramaYAlTerminarSeDeshaceLoQueEspera)
{
    PartidaConRelojQt p;
    EXPECT_DEATH(p.reloj.Duerme(10), "una espera fuera de una rutina");
    bool deshecha = false;
    p.reloj.Lanza(
        [&] {
            try {
                p.reloj.Duerme(60000);
            } catch (const ProgramaTerminado& t) {
                deshecha = t.codigo == 5;
                throw;
            }
        },
        "prueba");
    p.reloj.TerminaRutinas(5);
    EXPECT_TRUE(deshecha);
}

// On virtual time a long wait takes no wall time: game time jumps from one due
// moment to the next, waits and timer ticks in their order, and a stopped
// timer ticks no more.
TEST(RelojQt, EnTiempoVirtualLasEsperasYLosTemporizadoresVencenPorSuHoraDeJuego)
{
    AplicacionDelReloj();
    RelojQt reloj(RelojQt::kTiempoVirtual);
    const auto ms = [&reloj, inicio = SegundosSeguidos(reloj.Ahora())] {
        return static_cast<int>((SegundosSeguidos(reloj.Ahora()) - inicio) * 1000 + 0.5);
    };
    std::vector<std::string> notas;
    int tics = 0;
    const int temporizador = reloj.CreaTemporizador(1000, [&] {
        notas.push_back("tic " + std::to_string(++tics) + " a " + std::to_string(ms()));
    });
    bool hechas = false;
    reloj.Lanza(
        [&] {
            reloj.Lanza(
                [&] {
                    reloj.Duerme(3600 * 1000);
                    notas.push_back("hora a " + std::to_string(ms()));
                },
                "larga");
            reloj.Duerme(2500);
            notas.push_back("corta a " + std::to_string(ms()));
            reloj.ParaTemporizador(temporizador);
            reloj.Duerme(3600 * 1000);
            hechas = true;
        },
        "corta");
    QElapsedTimer limite;
    limite.start();
    while (!hechas && limite.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(hechas);
    EXPECT_EQ(notas, (std::vector<std::string>{"tic 1 a 1000", "tic 2 a 2000", "corta a 2500",
                                               "hora a 3600000"}));
    EXPECT_EQ(ms(), 2500 + 3600 * 1000);
}

// A bell rung from another routine (a click's handler) resumes the routine
// waiting on it at the same moment of game time, whatever was left of its
// wait; the wait's own time, come later, resumes nothing.
TEST(RelojQt, ElTimbreReanudaLaEsperaEnElMismoMomento)
{
    AplicacionDelReloj();
    RelojQt reloj(RelojQt::kTiempoVirtual);
    const auto ms = [&reloj, inicio = SegundosSeguidos(reloj.Ahora())] {
        return static_cast<int>((SegundosSeguidos(reloj.Ahora()) - inicio) * 1000 + 0.5);
    };
    Timbre timbre;
    std::vector<std::string> notas;
    bool hechas = false;
    reloj.Lanza(
        [&] {
            reloj.EsperaTimbre(timbre, 200, 50);
            notas.push_back("reanudada a " + std::to_string(ms()));
            reloj.Duerme(20000);
            notas.push_back("después a " + std::to_string(ms()));
            reloj.EsperaTimbre(timbre, 200, 50);  // rung already: no wait
            notas.push_back("otra vez a " + std::to_string(ms()));
            hechas = true;
        },
        "partida");
    const int temporizador = reloj.CreaTemporizador(1234, [&] {
        if (timbre.tocado) return;
        notas.push_back("clic a " + std::to_string(ms()));
        reloj.TocaTimbre(timbre);
    });
    QElapsedTimer limite;
    limite.start();
    while (!hechas && limite.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    reloj.ParaTemporizador(temporizador);
    ASSERT_TRUE(hechas);
    EXPECT_EQ(notas, (std::vector<std::string>{"clic a 1234", "reanudada a 1234", "después a 21234",
                                               "otra vez a 21234"}));
}
