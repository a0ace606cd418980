// The real program, driven from outside as a person would: a match of one
// game started from the menu, the table's help menu and the hour's
// demonstration to its end, the statistics, play again, the trick console
// from the help menu's version giving us the game, and the records when the
// match is won. Then CANCELAR to another match ends the program with code 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "Ruta.h"
#include "base/Registro.h"
#include "shell/ConsolaTrucos.h"
#include "shell/VentanaEstadisticas.h"
#include "shell/VentanaRecords.h"

namespace {

using namespace ruta;

// Its header would clash with the picture names the menu's layout includes.
constexpr const char* kTituloMenuAyuda = "Ayuda del escenario del juego";
constexpr const char* kTituloConsola = "Trucos del Borinda";
constexpr const char* kNuevaBaza = "((  Nueva baza  ))";
constexpr const char* kLineaDuracion = "--- Evento ---  Vacas por partida = ";
constexpr const char* kJugadaHumano = "\nJug0";  // any line of the human's seat

class AyudaEnElPrograma : public Ruta {
  protected:
    // Clicks a control of the table every 2 s until the window with this
    // title shows: the table takes clicks only once it is set, and the help
    // menu does not open again while a demonstration runs.
    bool AbreDesdeLaMesa(const Rectangulo& control, const char* titulo, double segundos)
    {
        int vez = 0;
        return Espera([&] { return !Ventana(titulo).empty(); }, segundos,
                      [&] {
                          if (vez++ % 10 == 0) Clic(Centro(control));
                      });
    }

    // A visible window with this title other than the table, or empty.
    std::string OtraVentana(const char* titulo) const
    {
        std::istringstream ids(
            Xdotool({"search", "--onlyvisible", "--name", QString("^%1$").arg(titulo)}));
        for (std::string id; std::getline(ids, id);)
            if (id != mesa_) return id;
        return {};
    }

    // How many times the history has this so far.
    std::size_t Cuenta(const std::string& texto) const
    {
        return ::Cuenta(Registro(kFicheroHistorial), texto);
    }
};

TEST_F(AyudaEnElPrograma, DemostracionEstadisticasConsolaYRecordsAlGanar)
{
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";
    // One game a match: the duration's quick icon goes one cow, three cows,
    // one game, each change in the history. Clicked one at a time, looking.
    const auto duracion = [&] {
        const std::string historial = Registro(kFicheroHistorial);
        const auto en = historial.rfind(kLineaDuracion);
        return en == std::string::npos
                   ? -1
                   : std::atoi(historial.c_str() + en + std::strlen(kLineaDuracion));
    };
    int vez = 0;
    ASSERT_TRUE(Espera([&] { return duracion() == 0; }, 20,
                       [&] {
                           if (vez++ % 5 == 0) Clic(Centro(LugarIconoRapido(1)));
                       }))
        << "la partida no queda a un juego";
    Clic(Centro(LugarIcono(OrdenMenu::ComenzarPartida)));
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloMenu).empty(); }, 15)) << "sin partida";
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloPrograma).empty(); }, 15)) << "sin mesa";
    mesa_ = Ventana(kTituloPrograma);
    // As a person would, the cards first.
    ASSERT_TRUE(Espera([&] { return Cuenta(kNuevaBaza) >= 1; }, 60)) << "sin reparto";

    // The hour's topic, eighth of the menu, by the keyboard.
    ASSERT_TRUE(AbreDesdeLaMesa(LugarIconoBarra(0, 1), kTituloMenuAyuda, 60)) << "sin ayuda";
    Teclas(Ventana(kTituloMenuAyuda), {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloMenuAyuda).empty(); }, 10));
    const auto desde = std::chrono::steady_clock::now();
    ASSERT_TRUE(AbreDesdeLaMesa(LugarIconoBarra(0, 1), kTituloMenuAyuda, 90))
        << "la demostración no acaba";
    // Its text, twenty blinks of 0.3 s and "Continuamos la partida...".
    EXPECT_GE(std::chrono::steady_clock::now() - desde, std::chrono::seconds(7));
    Teclas(Ventana(kTituloMenuAyuda), {"Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloMenuAyuda).empty(); }, 10));

    ASSERT_TRUE(AbreDesdeLaMesa(LugarIconoBarra(0, 3), kTituloEstadisticas, 30))
        << "sin estadísticas";
    Teclas(Ventana(kTituloEstadisticas), {"Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloEstadisticas).empty(); }, 10));

    // Back to play until the human's seat answers again. Not longer: with
    // every hand a won órdago could end this one-game match the other way.
    const std::size_t jugadas = Cuenta(kJugadaHumano);
    ASSERT_TRUE(
        Espera([&] { return Cuenta(kJugadaHumano) > jugadas; }, 120, [&] { JuegaUnPoco(); }))
        << "la partida no sigue";

    // The console, by a double click on the help menu's version (its last
    // line, across the window's width), gives us the game once its answer
    // "Un juegos para nosotros" is read. A phrase that arrives mangled closes
    // it without a word; a person tries again.
    ASSERT_TRUE(AbreDesdeLaMesa(LugarIconoBarra(0, 1), kTituloMenuAyuda, 60));
    bool ganado = false;
    for (int intento = 0; intento < 3 && !ganado; ++intento) {
        ASSERT_TRUE(Espera([&] { return !Ventana(kTituloConsola).empty(); }, 10,
                           [&] {
                               const QRect menu = Geometria(Ventana(kTituloMenuAyuda));
                               DobleClic({menu.center().x(), menu.bottom() - 14});
                           }))
            << "sin consola";
        Escribe(Ventana(kTituloConsola), FraseClavePorDefecto());
        Teclas(Ventana(kTituloConsola), {"Return"});
        // The commands come in a box with the same title.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        if (const std::string consola = Ventana(kTituloConsola); !consola.empty()) {
            Escribe(consola, "juego nosotros");
            Teclas(consola, {"Return"});
        }
        ganado = Espera(
            [&] {
                return Registro(kFicheroHistorial).find("Pareja0: se anota 1 JUEGO") !=
                       std::string::npos;
            },
            10,
            [&] {
                if (const std::string aviso = OtraVentana(kTituloPrograma); !aviso.empty())
                    Teclas(aviso, {"Return"});
            });
    }
    ASSERT_TRUE(ganado) << "la consola no dio el juego";
    Teclas(Ventana(kTituloMenuAyuda), {"Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloMenuAyuda).empty(); }, 10));

    // The hand ends, the match is ours: the records, closed by their command.
    ASSERT_TRUE(
        Espera([&] { return !Ventana(kTituloRecords).empty(); }, 240, [&] { JuegaUnPoco(); }))
        << "sin récords";
    Teclas(Ventana(kTituloRecords), {"Escape"});
    // Another match? CANCELAR, and the program leaves.
    // Only Escape now: a Return meant for the table could land on the question.
    ASSERT_TRUE(Espera([&] { return Termina(0); }, 60,
                       [&] {
                           if (const std::string caja = Ventana(kTituloCajas); !caja.empty())
                               Teclas(caja, {"Escape"});
                       }))
        << "no sale";
    EXPECT_EQ(juego_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(juego_->exitCode(), 0);
    const std::string historial = Registro(kFicheroHistorial);
    EXPECT_NE(historial.find("Pareja0: se anota 1 JUEGO"), std::string::npos);
}

}  // namespace
