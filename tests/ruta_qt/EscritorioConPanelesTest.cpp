// The real program under a window manager that keeps panels at the top and
// bottom of the screen, as a desktop does (openbox with margins): the menu
// and the table cover the whole screen, the menu's last row is on it, the
// options window (the tallest of ours) stands clear of the panels, the load
// window and its box come up over the menu in that order, the table
// paints every pixel, its own minimise icon gives the desktop back and the
// window manager brings the match back where it held.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "Ruta.h"
#include "base/Registro.h"
#include "shell/AspectoVentanaCarga.h"
#include "shell/DialogoSalir.h"
#include "shell/TituloPrograma.h"

namespace {

using namespace ruta;

class EscritorioConPaneles : public Ruta,
                             public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    EscritorioConPaneles() : Ruta(Escritorio{GetParam().first, GetParam().second, true, 36, 40}) {}

    QRect Pantalla() const { return {0, 0, escritorio_.ancho, escritorio_.alto}; }
    QImage Captura() const
    {
        const std::string png = (casa_ / "captura.png").string();
        ::waitpid(::Lanza({"import", "-display", servidor_->Display(), "-window", "root", png}),
                  nullptr, 0);
        return QImage(QString::fromStdString(png));
    }
    // xprop's word for the window's state: "Normal" or "Iconic".
    std::string EstadoVentana(const std::string& ventana) const
    {
        const std::string salida = (casa_ / "xprop.txt").string();
        ::waitpid(::Lanza({"xprop", "-display", servidor_->Display(), "-id", ventana, "WM_STATE"},
                          {}, salida),
                  nullptr, 0);
        const std::string texto = Lee(salida);
        const auto estado = texto.find("window state: ");
        if (estado == std::string::npos) return {};
        const auto inicio = estado + std::string("window state: ").size();
        return texto.substr(inicio, texto.find('\n', inicio) - inicio);
    }
    // Whether the window manager stacks window `arriba` above window `abajo`.
    bool Encima(const std::string& arriba, const std::string& abajo) const
    {
        const QString pila =
            QString::fromStdString(EnLaPantalla("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
        const auto lugar = [&pila](const std::string& ventana) -> qsizetype {
            if (ventana.empty()) return -1;
            const QString hex = QStringLiteral("0x") + QString::number(std::stoul(ventana), 16);
            return pila.indexOf(QRegularExpression(hex + QStringLiteral("\\b")));
        };
        const qsizetype a = lugar(arriba);
        const qsizetype b = lugar(abajo);
        return a >= 0 && b >= 0 && a > b;
    }
};

TEST_P(EscritorioConPaneles, MenuYMesaCubrenLaPantallaYLaMesaVuelveDeMinimizada)
{
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";
    // Full screen covers the panels; the layout's last row (the quick
    // options and the version) lies inside.
    ASSERT_TRUE(Espera([&] { return Geometria(Ventana(kTituloMenu)) == Pantalla(); }, 10))
        << "el menú no cubre la pantalla";
    for (const Rectangulo& lugar : {kLugarRotuloRapidas, kLugarVersionMenu, LugarIconoRapido(5)})
        EXPECT_LE(ControlAPixeles(lugar, Factores()).Abajo(), escritorio_.alto);

    // A window that does not cover the screen has the panels above it: the
    // whole of it, title bar too, must fit between them.
    Clic(Centro(LugarRotulo(OrdenMenu::OpcionesAvanzadas)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloOpciones).empty(); }, 10)) << "sin opciones";
    const QRect opciones = Geometria(Ventana(kTituloOpciones));
    const int tituloMinimo = 10;
    EXPECT_GE(opciones.top(), escritorio_.panelArriba + tituloMinimo);
    EXPECT_LT(opciones.bottom(), escritorio_.alto - escritorio_.panelAbajo);
    Teclas(Ventana(kTituloOpciones), {"Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloOpciones).empty(); }, 10));

    // The load window over the menu, and the box that finds no saved match
    // over the load window, centred on the screen.
    Clic(Centro(LugarRotulo(OrdenMenu::CargarPartida)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloCajas).empty(); }, 10)) << "sin caja";
    const std::string carga = Ventana(kTituloVentanaCarga);
    const std::string caja = Ventana(kTituloCajas);
    ASSERT_FALSE(carga.empty()) << "sin ventana de carga";
    EXPECT_TRUE(Espera([&] { return Encima(carga, Ventana(kTituloMenu)); }, 5))
        << "la ventana de carga queda bajo el menú";
    EXPECT_TRUE(Espera([&] { return Encima(caja, carga); }, 5))
        << "la caja queda bajo la ventana de carga";
    const QRect enCaja = Geometria(caja);
    EXPECT_NEAR(enCaja.center().x(), escritorio_.ancho / 2, 20) << "caja sin centrar";
    Teclas(caja, {"Return"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloCajas).empty(); }, 10));
    Teclas(Ventana(kTituloVentanaCarga), {"Escape"});
    ASSERT_TRUE(Espera([&] { return Ventana(kTituloVentanaCarga).empty(); }, 10));

    Clic(Centro(LugarIcono(OrdenMenu::ComenzarPartida)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloPrograma).empty(); }, 15)) << "sin mesa";
    const std::string mesa = Ventana(kTituloPrograma);
    ASSERT_TRUE(Espera([&] { return Geometria(mesa) == Pantalla(); }, 10))
        << "la mesa no cubre la pantalla";
    // Painted to the last column and row, once the scene is made (a slow
    // build takes a while): nothing left black from the X server.
    ASSERT_EQ(Captura().size(), Pantalla().size());
    const auto negros = [&] {
        const QImage captura = Captura();
        if (captura.size() != Pantalla().size()) return Pantalla().width() + Pantalla().height();
        int n = 0;
        for (int y = 0; y < captura.height(); ++y)
            n += captura.pixel(captura.width() - 1, y) == qRgb(0, 0, 0);
        for (int x = 0; x < captura.width(); ++x)
            n += captura.pixel(x, captura.height() - 1) == qRgb(0, 0, 0);
        return n;
    };
    const int limite = (Pantalla().width() + Pantalla().height()) / 50;
    EXPECT_TRUE(Espera([&] { return negros() < limite; }, 30)) << "franja sin pintar";
    if (const char* carpeta = std::getenv("BORINDA_CAPTURAS"))
        Captura().save(QString::fromStdString(std::string(carpeta) + "/escritorio_mesa_" +
                                              std::to_string(escritorio_.ancho) + "x" +
                                              std::to_string(escritorio_.alto) + ".png"));

    // The game's own minimise icon: the window manager iconifies it, and the
    // match holds while it stays so. The hold begins at the table's next
    // two-second step, once the history has stopped growing; then it must
    // stay as it is.
    Clic(Centro(LugarIconoBarra(1, 2)));
    ASSERT_TRUE(Espera([&] { return EstadoVentana(mesa) == "Iconic"; }, 10)) << "no se minimiza";
    std::string retenida = Registro(kFicheroHistorial);
    auto quieta = std::chrono::steady_clock::now();
    ASSERT_TRUE(Espera(
        [&] {
            if (std::string ahora = Registro(kFicheroHistorial); ahora != retenida) {
                retenida = std::move(ahora);
                quieta = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - quieta > std::chrono::milliseconds(1500);
        },
        15))
        << "la partida no se retiene";
    EXPECT_FALSE(Espera([&] { return Registro(kFicheroHistorial) != retenida; }, 3))
        << "la partida siguió minimizada";
    // Brought back through the window manager, as a task bar does.
    Xdotool({"windowactivate", QString::fromStdString(mesa)});
    ASSERT_TRUE(Espera([&] { return EstadoVentana(mesa) == "Normal"; }, 10)) << "no vuelve";
    EXPECT_TRUE(Espera([&] { return Geometria(mesa) == Pantalla(); }, 10));
    EXPECT_TRUE(Espera([&] { return Registro(kFicheroHistorial) != retenida; }, 60))
        << "la partida no sigue";

    Clic(Centro(LugarIconoBarra(1, 3)));
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloDialogoSalir).empty(); }, 30))
        << "sin diálogo de salida";
    Teclas(Ventana(kTituloDialogoSalir), {"shift+Tab", "Return"});
    ASSERT_TRUE(Termina(30));
    EXPECT_EQ(juego_->exitCode(), 0);
}

// The help page, in a window of ours when the desktop has no browser, stands
// between the panels, and with it its close command, its last row: the page
// is the tallest window that does not cover the screen.
TEST_P(EscritorioConPaneles, LaAyudaCabeEntreLosPanelesConSuOrdenDeCierre)
{
    if (HayPrograma("xdg-open")) GTEST_SKIP() << "la ayuda se abriría en el navegador";
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";
    ASSERT_TRUE(Espera([&] { return Geometria(Ventana(kTituloMenu)) == Pantalla(); }, 10));
    Clic(Centro(LugarRotulo(OrdenMenu::Ayuda)));
    ASSERT_TRUE(Espera([&] { return !Ventana("Ayuda del Borinda").empty(); }, 10)) << "sin ayuda";
    const std::string ayuda = Ventana("Ayuda del Borinda");
    const int tituloMinimo = 10;
    QRect pagina;
    // The window manager places it once it is mapped.
    EXPECT_TRUE(Espera(
        [&] {
            pagina = Geometria(ayuda);
            return pagina.top() >= escritorio_.panelArriba + tituloMinimo &&
                   pagina.bottom() < escritorio_.alto - escritorio_.panelAbajo;
        },
        10))
        << "la ayuda ocupa " << pagina.x() << "," << pagina.y() << " " << pagina.width() << "x"
        << pagina.height();
    if (const char* carpeta = std::getenv("BORINDA_CAPTURAS"))
        Captura().save(QString::fromStdString(std::string(carpeta) + "/escritorio_ayuda_" +
                                              std::to_string(escritorio_.ancho) + "x" +
                                              std::to_string(escritorio_.alto) + ".png"));
    Teclas(ayuda, {"Escape"});
    EXPECT_TRUE(Espera([&] { return Ventana("Ayuda del Borinda").empty(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Pantallas, EscritorioConPaneles,
                         ::testing::Values(std::make_pair(1366, 768), std::make_pair(1024, 768)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
