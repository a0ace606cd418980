// The real program on an X server of its own, driven from outside with
// xdotool as a person would: the menu, the options screen and a change saved,
// a match started from the menu, a hand answered and the match left by the
// exit dialog, or the menu's exit reached with the keyboard alone; the
// table's hide icon, which no window manager is there to honour, pauses the
// match instead. Each run must end with code 0. A home of its own, no sound
// server.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <string>
#include <thread>

#include "Ruta.h"
#include "base/Registro.h"
#include "shell/DialogoSalir.h"
#include "shell/TituloPrograma.h"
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

// The share of the pause box's place on the screen painted in its dark blue.
double AzulDeLaCajaPausa(const QImage& captura, const FactoresEscala& factores)
{
    const Rectangulo caja = ControlAPixeles(LugarCajaPausa(), factores);
    int azules = 0;
    for (int y = caja.arriba; y < caja.arriba + caja.alto; ++y)
        for (int x = caja.izquierda; x < caja.izquierda + caja.ancho; ++x) {
            const QRgb c = captura.pixel(x, y);
            azules += qRed(c) < 24 && qGreen(c) < 24 && qBlue(c) >= 20 && qBlue(c) <= 160;
        }
    return static_cast<double>(azules) / (caja.ancho * caja.alto);
}

TEST_F(Ruta, SinGestorOcultarLaMesaLaDejaEnPausaHastaQueSeContesta)
{
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";
    Clic(Centro(LugarIcono(OrdenMenu::ComenzarPartida)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloPrograma).empty(); }, 15)) << "sin mesa";
    mesa_ = Ventana(kTituloPrograma);
    ASSERT_TRUE(Espera([&] { return Cuenta(Registro(kFicheroHistorial), "Nueva baza") >= 1; }, 60))
        << "sin reparto";
    const auto captura = [&] {
        const std::string png = (casa_ / "captura.png").string();
        ::waitpid(::Lanza({"import", "-display", servidor_->Display(), "-window", "root", png}),
                  nullptr, 0);
        const QImage imagen(QString::fromStdString(png));
        return imagen.size() == QSize(escritorio_.ancho, escritorio_.alto)
                   ? AzulDeLaCajaPausa(imagen, Factores())
                   : -1.0;
    };
    ASSERT_LT(captura(), 0.3) << "la caja de pausa ya estaba";

    // Hidden and stopped: the table stays, the pause box comes up over it and
    // nothing moves in the match while it is there.
    Clic(Centro(LugarIconoBarra(1, 2)));
    ASSERT_TRUE(Espera(
        [&] {
            return Registro(kFicheroEventos).find("La mesa no puede esperar minimizada") !=
                   std::string::npos;
        },
        10))
        << "la mesa ni se oculta ni se para";
    EXPECT_EQ(Ventana(kTituloPrograma), mesa_) << "la mesa no sigue en la pantalla";
    ASSERT_TRUE(Espera([&] { return captura() > 0.6; }, 10)) << "sin caja de pausa";
    const std::string retenida = Registro(kFicheroHistorial);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_EQ(Registro(kFicheroHistorial), retenida) << "la partida siguió en pausa";

    // The box answered with a click: it goes and the match goes on.
    Clic(Centro(LugarCajaPausa()));
    EXPECT_TRUE(Espera([&] { return captura() < 0.3; }, 10)) << "la caja de pausa no se va";
    EXPECT_TRUE(
        Espera([&] { return Registro(kFicheroHistorial) != retenida; }, 60, [&] { JuegaUnPoco(); }))
        << "la partida no sigue";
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
