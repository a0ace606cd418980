// The program on a Wayland desktop (weston, with its panel, no screen) with
// Qt's own Wayland platform, with no warning from the platform on the way:
// the real program reaches its menu over the whole screen; and from the menu
// to the first hand dealt, the table hidden and the match paused, and out by
// the exit dialog. Weston gives no way to send input from outside, so for the
// match the clicks are posted to the windows from inside the program, as the
// other whole-match tests do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "PartidaDePrueba.h"
#include "base/Registro.h"
#include "presentation/DisenoMesa.h"
#include "presentation/qt/PlataformaQt.h"
#include "shell/qt/PartidaEnVentana.h"
#include "shell/qt/ProgramaQt.h"

namespace {

using namespace partida_de_prueba;

class EnWayland : public CasaPropia {
  protected:
    EnWayland() { enWayland_ = true; }
};

// Once the first hand is dealt: the table's hide icon, then, with the pause
// box up, its close icon and the dialog's way out. Questions are cancelled, alerts read; the
// information box closes by itself.
[[noreturn]] void JuegaUnaMano(const ServidorWayland& wayland, const std::string& informe)
{
    ProgramaDePrueba p(10.0);
    ProgramaQt programa(p.juego, p.plataforma);
    p.Arranca(programa);
    bool repartida = false;
    p.juego.registro.espiaHistorial = [&repartida](std::string_view linea) {
        repartida = repartida || linea.starts_with("Jug0 tiene estas cartas");
    };
    // With BORINDA_CAPTURAS set, the table goes there as a PNG.
    const char* capturas = std::getenv("BORINDA_CAPTURAS");
    const auto anota = [&informe](const std::string& linea) {
        std::ofstream(informe, std::ios::app) << linea << '\n';
    };
    bool oculta = false, cerrada = false;
    int espera = 0;
    p.Juega(0, 0, [&] {
        if (espera > 0) {
            --espera;
            return;
        }
        CajasQt& cajas = p.plataforma.CajasEscritorio();
        if (cajas.Ventana(ClaseCaja::Pregunta).isVisible()) {
            Tecla(cajas.Ventana(ClaseCaja::Pregunta), Qt::Key_Escape);
            espera = 3;
            return;
        }
        if (cajas.Ventana(ClaseCaja::Aviso).isVisible()) {
            Tecla(cajas.Ventana(ClaseCaja::Aviso), Qt::Key_Return);
            espera = 3;
            return;
        }
        VentanaMesa& mesa = p.plataforma.MesaEscritorio().Ventana();
        DialogoSalirQt& dialogo = programa.Partida().Dialogo();
        if (dialogo.isVisible()) {
            for (QObject* hijo : dialogo.children())
                if (auto* boton = qobject_cast<QWidget*>(hijo);
                    boton && boton->accessibleName().startsWith(QStringLiteral("Salir del MUS")))
                    Clic(*boton, boton->rect().center());
            anota("salir sin salvar");
            espera = 1000;
            return;
        }
        if (!repartida || cerrada || !mesa.isVisible()) return;
        const auto icono = [&](int posicion) {
            const Rectangulo r =
                ControlAPixeles(LugarIconoBarra(1, posicion), mesa.Lienzo().Factores());
            Clic(mesa,
                 mesa.Lienzo().Origen() + QPoint(r.izquierda + r.ancho / 2, r.arriba + r.alto / 2));
        };
        if (!oculta) {
            if (capturas != nullptr) wayland.Captura(std::string(capturas) + "/wayland_mesa.png");
            anota("mesa " + std::to_string(mesa.width()) + "x" + std::to_string(mesa.height()));
            // Hidden, the table would never be told it came back: the match
            // waits with its pause box up.
            icono(2);
            anota("ocultar");
            oculta = true;
            return;
        }
        if (!p.juego.mesa.pausaMostrada) return;
        anota("en pausa");
        icono(3);
        anota("cerrar");
        cerrada = true;
    });
}

TEST_F(EnWayland, DelMenuALaPrimeraManoYSaleSinAvisos)
{
    JuegaEnHijo([this] { JuegaUnaMano(*wayland_, informe_); }, 200);
    const std::string informe = Informe();
    SCOPED_TRACE(informe);
    EXPECT_NE(informe.find("mesa 1366x768\nocultar\nen pausa\ncerrar\nsalir sin salvar"),
              std::string::npos)
        << "la mesa no cubre la pantalla, no se para al ocultarla o no se salió por el diálogo";
    const std::string historial = Registro(kFicheroHistorial);
    EXPECT_NE(historial.find("Jug0 tiene estas cartas"), std::string::npos);
    EXPECT_NE(historial.find("Finaliza Programa a las"), std::string::npos);
    // Nothing the platform cannot do was asked of it.
    const std::string salida = Lee((casa_ / "salida.txt").string());
    EXPECT_EQ(salida.find("does not support"), std::string::npos) << salida;
    EXPECT_EQ(Registro(kFicheroEventos).find("*** ERROR"), std::string::npos);
}

TEST_F(EnWayland, ElProgramaRealLlegaAlMenuEnPantallaCompleta)
{
    const fs::path programa =
        fs::path(BORINDA_RECURSOS_CONSTRUIDOS).parent_path() / "bin" / "borinda";
    if (!fs::is_regular_file(programa)) GTEST_SKIP() << "sin el programa";
    const std::string salida = (casa_ / "salida.txt").string();
    const pid_t juego = Lanza({programa.string()}, {}, salida);
    // The real program runs on the wall clock: the test waits for what it shows.
    bool menu = false;
    for (int i = 0; i < 300 && !menu; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        menu = Registro(kFicheroEventos).find("Formularios cargados") != std::string::npos;
    }
    ASSERT_TRUE(menu) << Lee(salida);
    // The menu's dark gradient where weston shows its light background, once
    // the menu is painted (ten seconds at most).
    const char* capturas = std::getenv("BORINDA_CAPTURAS");
    const std::string png = capturas != nullptr ? std::string(capturas) + "/wayland_menu.png"
                                                : (casa_ / "menu.png").string();
    const std::vector<QPoint> puntos = {QPoint(8, 384), QPoint(8, 760), QPoint(1358, 760)};
    QImage captura;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(wayland_->Captura(png));
        captura.load(QString::fromStdString(png));
        if (std::all_of(puntos.begin(), puntos.end(),
                        [&](QPoint p) { return qGray(captura.pixel(p)) < 60; }))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_FALSE(captura.isNull());
    for (const QPoint p : puntos)
        EXPECT_LT(qGray(captura.pixel(p)), 60) << "sin menú en " << p.x() << "," << p.y();
    Termina(juego);
    EXPECT_EQ(Lee(salida).find("does not support"), std::string::npos) << Lee(salida);
}

}  // namespace
