// The real program on an X server of its own, driven from outside with
// xdotool as a person would: the menu, the options screen and a change saved,
// a match started from the menu and left by the exit dialog, a saved match
// loaded from the load window and played to its end, or the menu's exit
// reached with the keyboard alone. Each run must end with code 0. A home of
// its own, no sound server.
#include <gtest/gtest.h>

#include <string>

#include "Ruta.h"
#include "base/Registro.h"
#include "shell/AspectoVentanaCarga.h"
#include "shell/DialogoSalir.h"
#include "shell/VentanaRecords.h"
#include "storage/Carpetas.h"
#include "storage/FicheroAnsi.h"
#include "storage/NumeroImpreso.h"
#include "storage/PartidaSalvada.h"

namespace {

using namespace ruta;

const std::string kTreintaYUnaCambiada = "TreintaYUnaReal=" + BooleanoImpreso(false);

TEST_F(Ruta, ConElRatonOpcionesPartidaYSalidaPorElDialogo)
{
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";

    Clic(Centro(LugarRotulo(OrdenMenu::OpcionesAvanzadas)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloOpciones).empty(); }, 10)) << "sin opciones";
    Clic(Centro(LugarRotulo(OpcionPantalla::TreintaYUna), OrigenOpciones()));
    Clic(Centro(kLugarRotuloGuardar, OrigenOpciones()));
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloOpciones).empty(); }, 10));

    // The start icon: no question. The menu goes; the table's close button
    // brings the exit dialog once the table takes clicks.
    Clic(Centro(LugarIcono(OrdenMenu::ComenzarPartida)));
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloMenu).empty(); }, 15)) << "sin partida";
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloDialogoSalir).empty(); }, 60,
                       [&] { Clic(Centro(LugarIconoBarra(1, 3))); }))
        << "sin diálogo de salida";
    // The dialog opens on " Quiero seguir jugando"; the way out is above it.
    Teclas(Ventana(kTituloDialogoSalir), {"shift+Tab", "Return"});
    ASSERT_TRUE(Termina(30));
    EXPECT_EQ(juego_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(juego_->exitCode(), 0);
    EXPECT_EQ(LineaOpciones("TreintaYUnaReal"), kTreintaYUnaCambiada);
}

// While a loaded match is played the menu is gone, so that nobody changes
// the options mid-hand; after it the menu comes back and the table goes.
TEST_F(Ruta, CargaUnaPartidaSalvadaLaJuegaYVuelveAlMenu)
{
    // A match of one game saved at 29 to 29, where the program keeps them:
    // the first count ends it.
    DatosPartida guardada;
    guardada.piedras = {29, 29};
    guardada.opciones.PiedrasPorJuego = 30;
    guardada.opciones.VacasPorPartida = 0;
    const fs::path partidas = casa_ / ".local/share" / kNombreAplicacion / "Partidas";
    fs::create_directories(partidas);
    const std::string nombre = "Mus-2026-12-13_1.sav";
    const fs::path fichero = partidas / nombre;
    EscribeFicheroAnsi(fichero.string(), LineasPartida(guardada, "13-Dic-2026", "20:00:00"), {});
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";

    Clic(Centro(LugarRotulo(OrdenMenu::CargarPartida)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloVentanaCarga).empty(); }, 10))
        << "sin ventana de carga";
    // The first line of the list, then the command beside it.
    const QRect carga = Geometria(Ventana(kTituloVentanaCarga));
    Rectangulo linea = kLugarLista;
    linea.alto = 200;
    Clic(Centro(linea, carga.topLeft()));
    Clic(Centro(kComandosCarga[0].lugarIcono, carga.topLeft()));
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloVentanaCarga).empty(); }, 10));
    ASSERT_TRUE(Espera(
        [&] {
            return Registro(kFicheroHistorial).find("Cargada partida = " + nombre) !=
                   std::string::npos;
        },
        30))
        << "sin partida cargada";
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloPrograma).empty(); }, 30)) << "sin mesa";
    mesa_ = Ventana(kTituloPrograma);
    EXPECT_TRUE(Espera([&] { return Ventana(kTituloMenu).empty(); }, 10))
        << "el menú sigue abierto durante la partida";
    // The first hand goes on from the loaded score.
    ASSERT_TRUE(Espera(
        [&] {
            return Registro(kFicheroHistorial).find("Tanteo:  Piedras= 29 29") != std::string::npos;
        },
        60))
        << "sin el tanteo cargado";
    // Played to its end, whoever wins: the loaded file goes just before the
    // question of another match.
    ASSERT_TRUE(Espera([&] { return !fs::exists(fichero); }, 300,
                       [&] {
                           if (!fs::exists(fichero)) return;  // the question may be up
                           if (const std::string records = Ventana(kTituloRecords);
                               !records.empty())
                               Teclas(records, {"Escape"});
                           else
                               JuegaUnPoco();
                       }))
        << "la partida no acaba";
    EXPECT_TRUE(Ventana(kTituloMenu).empty());
    // ACEPTAR another match: the menu again, without the table.
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloCajas).empty(); }, 30))
        << "sin la pregunta de otra partida";
    Teclas(Ventana(kTituloCajas), {"Return"});
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 15))
        << "el menú no vuelve tras la partida";
    EXPECT_TRUE(Ventana(kTituloPrograma).empty()) << "la mesa sigue abierta tras la partida";
    Clic(Centro(LugarRotulo(OrdenMenu::Salir)));
    ASSERT_TRUE(Termina(30));
    EXPECT_EQ(juego_->exitCode(), 0);
}

TEST_F(Ruta, ConElTecladoSoloOpcionesYSalirDelBorinda)
{
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";

    // From " Comenzar una partida nueva de MUS ": loading, then the options.
    Teclas(Ventana(kTituloMenu), {"Tab", "Tab", "Return"});
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloOpciones).empty(); }, 10)) << "sin opciones";
    // Escape at once closes it; Enter on the same label opens it again.
    Teclas(Ventana(kTituloOpciones), {"Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloOpciones).empty(); }, 10)) << "Escape no cierra";
    Teclas(Ventana(kTituloMenu), {"Return"});
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloOpciones).empty(); }, 10)) << "sin opciones";
    // From the stones: length, kings, level, 31 real; then Escape saves.
    Teclas(Ventana(kTituloOpciones), {"Tab", "Tab", "Tab", "Tab", "space", "Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloOpciones).empty(); }, 10));
    // Back on the options' label: records, help, about, system, hide, exit.
    Teclas(Ventana(kTituloMenu), {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"});
    ASSERT_TRUE(Termina(30));
    EXPECT_EQ(juego_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(juego_->exitCode(), 0);
    EXPECT_EQ(LineaOpciones("TreintaYUnaReal"), kTreintaYUnaCambiada);
}

}  // namespace
