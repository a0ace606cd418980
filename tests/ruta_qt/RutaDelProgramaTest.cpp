// The real program on an X server of its own, driven from outside with
// xdotool as a person would: the menu, the options screen and a change saved,
// a match started from the menu and left by the exit dialog, a saved match
// loaded from the load window, or the menu's exit reached with the keyboard
// alone. Each run must end with code 0 and the change in the options file. A
// home of its own, no sound server.
#include <gtest/gtest.h>

#include <string>

#include "Ruta.h"
#include "base/Registro.h"
#include "shell/AspectoVentanaCarga.h"
#include "shell/DialogoSalir.h"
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

TEST_F(Ruta, CargaUnaPartidaSalvadaDeLaListaYSaleSinSalvar)
{
    // A match saved at 17 to 9, where the program keeps them.
    DatosPartida guardada;
    guardada.piedras = {17, 9};
    const fs::path partidas = casa_ / ".local/share" / kNombreAplicacion / "Partidas";
    fs::create_directories(partidas);
    const std::string nombre = "Mus-2026-12-13_1.sav";
    EscribeFicheroAnsi((partidas / nombre).string(),
                       LineasPartida(guardada, "13-Dic-2026", "20:00:00"), {});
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
    // The first hand goes on from the loaded score.
    ASSERT_TRUE(Espera(
        [&] {
            return Registro(kFicheroHistorial).find("Tanteo:  Piedras= 17 9") != std::string::npos;
        },
        60))
        << "sin el tanteo cargado";
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloDialogoSalir).empty(); }, 60,
                       [&] { Clic(Centro(LugarIconoBarra(1, 3))); }))
        << "sin diálogo de salida";
    Teclas(Ventana(kTituloDialogoSalir), {"shift+Tab", "Return"});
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
