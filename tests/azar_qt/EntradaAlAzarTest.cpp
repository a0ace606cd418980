// Random clicks and keys on the real program, from a seed, once on a bare X
// server and once under a window manager. Some go anywhere on the screen and
// to whatever has the keyboard; some to one of the program's windows that
// show, mostly the one in front, as a person aims at what they see (on the
// menu, at one of its commands); under
// the window manager, now and then, the dock brings back a minimised window.
// Whenever the program leaves (a click may well find its exit) it must have
// left cleanly, and it starts again. While a match is on the screen it must
// never stand still: neither its history nor its windows may stay the same
// for long. At the end it must still answer: closing its windows (through the
// window manager, or through its own commands where there is none) ends it
// cleanly. No error line may reach its event log. Each run says how many
// hands were played and how often the human's seat answered, which it must
// have done (a slow machine gets up to twice the time for it). BORINDA_AZAR_SEGUNDOS (five minutes,
// split between the two runs) and BORINDA_AZAR_SEMILLA change the length and the seed. It runs on
// the wall clock: it is the real program, fed as a person would.
#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "base/Registro.h"
#include "ruta_qt/Ruta.h"
#include "shell/DialogoSalir.h"
#include "shell/TituloPrograma.h"

namespace {

using namespace ruta;

int Entorno(const char* nombre, int porDefecto)
{
    const char* valor = std::getenv(nombre);
    return valor != nullptr ? std::atoi(valor) : porDefecto;
}

// The parameter: under a window manager.
class EntradaAlAzar : public Ruta, public ::testing::WithParamInterface<bool> {
  protected:
    EntradaAlAzar() : Ruta(Escritorio{1024, 768, GetParam(), 0, 0}) {}

    bool Vivo() { return !juego_->waitForFinished(0) && juego_->state() != QProcess::NotRunning; }
    // Whether it left with code 0 on its own; what it said, when not.
    void SalioBien(const std::string& cuando)
    {
        EXPECT_EQ(juego_->exitStatus(), QProcess::NormalExit) << cuando;
        EXPECT_EQ(juego_->exitCode(), 0) << cuando;
    }
    std::string Pid() const { return std::to_string(juego_->processId()); }
    static QStringList Lista(const std::string& ids)
    {
        return QString::fromStdString(ids).split('\n', Qt::SkipEmptyParts);
    }
    // The program's windows on the screen.
    QStringList Visibles() const
    {
        return Lista(Xdotool(
            {"search", "--onlyvisible", "--pid", QString::fromStdString(Pid()), "--name", "."}));
    }
    // Those, and its main ones even when minimised (a click may have hidden
    // the program).
    QStringList Ventanas() const
    {
        QStringList ventanas =
            Visibles() + Lista(Xdotool({"search", "--pid", QString::fromStdString(Pid()), "--name",
                                        "^Borinda"}));
        ventanas.removeDuplicates();
        return ventanas;
    }
    // Whether the table is on the screen: the one window of that title that
    // covers it (the floating message has the same).
    bool MesaEnPantalla() const
    {
        for (const QString& ventana :
             Lista(Xdotool({"search", "--onlyvisible", "--pid", QString::fromStdString(Pid()),
                            "--name", "^Borinda$"})))
            if (Geometria(ventana.toStdString()).width() == escritorio_.ancho) return true;
        return false;
    }
    // The one of those in front of the others: the last in the window
    // manager's stacking, or the first a bare server lists.
    QString Delante(const QStringList& visibles) const
    {
        std::istringstream lineas(
            escritorio_.gestor ? EnLaPantalla("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})
                               : EnLaPantalla("xwininfo", {"-root", "-children"}));
        QString delante;
        for (std::string palabra; lineas >> palabra;) {
            if (!palabra.starts_with("0x")) continue;
            const QString id =
                QString::number(std::stoul(palabra.substr(0, palabra.find(',')), nullptr, 16));
            if (!visibles.contains(id)) continue;
            delante = id;
            if (!escritorio_.gestor) break;
        }
        return delante;
    }
    // One thing a person does, drawn from `azar`; what it was, counted. A
    // person who has not yet played (aMesa) takes the menu's way to a match.
    void UnGesto(std::mt19937& azar, bool aMesa)
    {
        static const QStringList teclas = {
            "Escape", "Return", "space", "Tab", "shift+Tab", "Up", "Down", "Left", "Right",
            "1",      "2",      "3",     "4",   "a",         "s",  "m",    "p",    "BackSpace"};
        // The keys that answer the window in front: a box, the menu's
        // command, the human's seat at the table.
        static const QStringList respuestas = {"1", "2", "3", "4", "Return", "space"};
        const unsigned gesto = azar() % 16;
        if (gesto < 4) {
            Clic({static_cast<int>(azar() % escritorio_.ancho),
                  static_cast<int>(azar() % escritorio_.alto)});
            ++clics_;
            return;
        }
        if (gesto < 6) {
            Xdotool({"key", teclas[static_cast<int>(azar() % teclas.size())]});
            ++pulsaciones_;
            return;
        }
        if (gesto == 15 && escritorio_.gestor) {
            // The dock: one of the windows the window manager keeps minimised.
            QStringList minimizadas;
            for (const QString& ventana : Ventanas())
                if (EnLaPantalla("xprop", {"-id", ventana, "WM_STATE"}).find("Iconic") !=
                    std::string::npos)
                    minimizadas << ventana;
            if (!minimizadas.isEmpty()) {
                Xdotool(
                    {"windowactivate", minimizadas[static_cast<int>(azar() % minimizadas.size())]});
                ++desdeElDock_;
                return;
            }
        }
        const QStringList visibles = Visibles();
        if (visibles.isEmpty()) return;
        // Mostly the window in front, as a person aims at what they see.
        QString elegida = azar() % 4 != 0 ? Delante(visibles) : QString();
        if (elegida.isEmpty()) elegida = visibles[static_cast<int>(azar() % visibles.size())];
        const std::string ventana = elegida.toStdString();
        if (gesto < 10 && Xdotool({"getwindowname", elegida}) == kTituloMenu) {
            // The menu's commands, each as likely, its way out among them.
            const ComandoMenu& c =
                aMesa ? kComandosMenu[0] : kComandosMenu[azar() % kComandosMenu.size()];
            Clic(Centro(azar() % 2 != 0 ? c.lugarIcono : c.lugarRotulo));
            ++clics_;
        } else if (gesto < 10) {
            const QRect r = Geometria(ventana);
            if (r.isEmpty()) return;
            Clic({r.left() + static_cast<int>(azar() % r.width()),
                  r.top() + static_cast<int>(azar() % r.height())});
            ++clics_;
        } else {
            Teclas(ventana, {respuestas[static_cast<int>(azar() % respuestas.size())]});
            ++pulsaciones_;
        }
    }

    // One try at closing the program: through the window manager (Escape
    // first: a box or the exit dialog ignores the close box), or, with none,
    // as a person would: Escape on the windows over the menu and the table, a
    // question answered CANCELAR, the pause box answered, the table's close
    // button and the exit dialog's way out, the menu's exit. What it saw.
    QStringList IntentaCerrar()
    {
        QStringList vistas;
        for (const QString& ventana : Ventanas()) {
            const std::string nombre = Xdotool({"getwindowname", ventana});
            vistas << QString::fromStdString(nombre);
            if (escritorio_.gestor) {
                Xdotool({"windowactivate", ventana});
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                Xdotool({"key", "Escape", "alt+F4"});
            } else if (nombre != kTituloMenu && nombre != kTituloPrograma &&
                       nombre != kTituloDialogoSalir) {
                Teclas(ventana.toStdString(), {"Escape"});
            }
        }
        if (escritorio_.gestor) return vistas;
        if (const std::string dialogo = Ventana(kTituloDialogoSalir); !dialogo.empty()) {
            Teclas(dialogo, {"shift+Tab", "Return"});
        } else if (!Ventana(kTituloPrograma).empty()) {
            Clic(Centro(LugarCajaPausa()));
            Clic(Centro(LugarIconoBarra(1, 3)));
        } else if (!Ventana(kTituloMenu).empty()) {
            Clic(Centro(LugarRotulo(OrdenMenu::Salir)));
        }
        return vistas;
    }

    int clics_ = 0, pulsaciones_ = 0, desdeElDock_ = 0;
};

// The human's seat's words in a history: its mus, its discards, its bets.
int JugadasDelAsiento0(const std::string& historial)
{
    return static_cast<int>(Cuenta(historial, "\nJug0 = ") + Cuenta(historial, "\nJug0: "));
}

// How long a match on the screen may show the same history and the same
// windows: a hand's longest wait, a box or the pause box left for the random
// input to answer, a slow sanitized program.
constexpr int kSegundosQuieta = 60;

}  // namespace

TEST_P(EntradaAlAzar, ClicsYTeclasAlAzarNiLoRompenNiLoDejanSinResponder)
{
    const int segundos = Entorno("BORINDA_AZAR_SEGUNDOS", 300) / 2;
    std::mt19937 azar(static_cast<unsigned>(Entorno("BORINDA_AZAR_SEMILLA", 1)));
    Lanza();
    ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30)) << "sin menú";

    using Reloj = std::chrono::steady_clock;
    int arranques = 1;
    // What changed last while a match was on the screen, and when.
    std::string historialVisto;
    QStringList vistas;
    auto cambio = Reloj::now(), mirada = Reloj::now();
    Reloj::duration masQuieta{};
    // A slow machine (the sanitized build on two busy cores) may take most of
    // the time to reach the table: then the input goes on, up to as long
    // again and starting matches from the menu, until the human's seat has
    // answered once.
    const auto fin = Reloj::now() + std::chrono::seconds(segundos);
    const auto finSinJugar = fin + std::chrono::seconds(segundos);
    bool jugo = false;
    while (Reloj::now() < fin || (!jugo && Reloj::now() < finSinJugar)) {
        if (!Vivo()) {
            SalioBien("tras " + std::to_string(clics_) + " clics y " +
                      std::to_string(pulsaciones_) + " teclas");
            if (HasFailure()) return;
            juego_->start(QString::fromStdString(programa_.string()), {});
            ASSERT_TRUE(juego_->waitForStarted(10000));
            ++arranques;
            ASSERT_TRUE(Espera([&] { return !Ventana(kTituloMenu).empty(); }, 30))
                << "sin menú al volver a arrancar";
            cambio = Reloj::now();
            continue;
        }
        if (Reloj::now() - mirada > std::chrono::seconds(2)) {
            mirada = Reloj::now();
            std::string ahora = Registro(kFicheroHistorial);
            jugo = jugo || JugadasDelAsiento0(ahora) > 0;
            QStringList ventanas = Visibles();
            ventanas.sort();
            if (ahora != historialVisto || ventanas != vistas || !MesaEnPantalla()) {
                historialVisto = std::move(ahora);
                vistas = std::move(ventanas);
                cambio = mirada;
            }
            masQuieta = std::max(masQuieta, mirada - cambio);
            ASSERT_TRUE(mirada - cambio < std::chrono::seconds(kSegundosQuieta))
                << "la partida se ha quedado parada tras " << clics_ << " clics y " << pulsaciones_
                << " teclas; ventanas: " << vistas.join(", ").toStdString();
        }
        UnGesto(azar, Reloj::now() >= fin);
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + azar() % 120));
    }

    // Still answering: it leaves within a minute of being closed.
    const bool salio = Espera([&] { return !Vivo(); }, 60, [&] { vistas = IntentaCerrar(); });
    EXPECT_TRUE(salio) << "no responde al cierre; ventanas: " << vistas.join(", ").toStdString();
    if (salio) SalioBien("al final");
    // Every start writes to the same history: a hand ends in its count, or
    // in an órdago won.
    const std::string historial = Registro(kFicheroHistorial);
    const auto manos =
        static_cast<int>(Cuenta(historial, "---Recuento ---") + Cuenta(historial, ": Gana órdago"));
    RecordProperty("arranques", arranques);
    RecordProperty("clics", clics_);
    RecordProperty("teclas", pulsaciones_);
    const int jugadas = JugadasDelAsiento0(historial);
    RecordProperty("manos", manos);
    RecordProperty("jugadas", jugadas);
    const auto quieta = std::chrono::duration_cast<std::chrono::seconds>(masQuieta).count();
    std::printf(
        "%s: arranques %d, clics %d, teclas %d, desde el dock %d, jugadas del asiento 0 "
        "%d, manos %d; partida quieta %lld s a lo sumo\n",
        escritorio_.gestor ? "con gestor de ventanas" : "sin gestor de ventanas", arranques, clics_,
        pulsaciones_, desdeElDock_, jugadas, manos, static_cast<long long>(quieta));
    // The human's seat answered at the table: its mus, its discards, its bets.
    EXPECT_GT(jugadas, 0) << "la entrada al azar no ha jugado en la mesa";

    std::istringstream eventos(Registro(kFicheroEventos));
    // A help page or the file explorer a click opens finds no desktop
    // program on a test machine: those reports are the program telling the truth.
    for (std::string linea; std::getline(eventos, linea);) {
        if (linea.find("No pudo abrir el acceso directo") == std::string::npos &&
            linea.find("No encontrado explorador de archivos") == std::string::npos) {
            EXPECT_EQ(linea.find("*** ERROR ***"), std::string::npos) << linea;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Escritorios, EntradaAlAzar, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ConGestor" : "SinGestor"; });
