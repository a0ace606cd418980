// The real program on an X server of its own, driven from outside with
// xdotool as a person would: the menu, the options screen and a change saved,
// a match started from the menu, a hand answered and the match left by the
// exit dialog, or the menu's exit reached with the keyboard alone. Each run must end with code 0. A
// home of its own, no sound server.
#include <gtest/gtest.h>

#include <string>

#include "Ruta.h"
#include "base/Registro.h"
#include "shell/DialogoSalir.h"
#include "storage/NumeroImpreso.h"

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

    // The start icon: no question. The menu goes; the human's seat answers
    // once in the first hand; the table's close button brings the exit dialog.
    Clic(Centro(LugarIcono(OrdenMenu::ComenzarPartida)));
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloMenu).empty(); }, 15)) << "sin partida";
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloPrograma).empty(); }, 15)) << "sin mesa";
    mesa_ = Ventana(kTituloPrograma);
    const auto jugadas = [&] { return Cuenta(Registro(kFicheroHistorial), "\nJug0"); };
    ASSERT_TRUE(Espera([&] { return Cuenta(Registro(kFicheroHistorial), "Nueva baza") >= 1; }, 60))
        << "sin reparto";
    const std::size_t repartidas = jugadas();
    ASSERT_TRUE(Espera([&] { return jugadas() > repartidas; }, 60, [&] { JuegaUnPoco(); }))
        << "el asiento del humano no contesta";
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
