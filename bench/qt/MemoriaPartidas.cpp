// The desktop program's resident memory from match to match: its startup,
// then matches of one 40-stone game started from the menu one after another
// in one process, on virtual time, on the display it is given. A plain
// player answers each prompt with the space bar, discards the first card and
// reads every box; the question at the end takes a new match, which brings
// the menu back. After each match: the peak resident memory during it and
// the memory back at the menu, in MB.
// Usage: borinda-mide-memoria [MATCHES]
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/Juego.h"
#include "presentation/qt/PlataformaQt.h"
#include "presentation/qt/VentanaCaja.h"
#include "presentation/qt/VentanaMesa.h"
#include "shell/MenuPrincipal.h"
#include "shell/qt/ProgramaQt.h"
#include "shell/qt/VentanasAyuda.h"
#include "storage/Carpetas.h"

namespace {

// A line of /proc/self/status, in MB.
double MegasDe(const std::string& clave)
{
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
        if (linea.rfind(clave + ":", 0) == 0)
            return std::stod(linea.substr(clave.size() + 1)) / 1024;
    return 0;
}

// What the resident memory is made of: the heap and other private memory,
// files mapped (the libraries, the fonts) and memory shared with the X
// server (the windows' backing stores).
std::string Partes()
{
    char linea[96];
    std::snprintf(linea, sizeof linea, "anónima %.1f, ficheros %.1f, compartida %.1f",
                  MegasDe("RssAnon"), MegasDe("RssFile"), MegasDe("RssShmem"));
    return linea;
}

// Posted, not sent: a handler that waits must not run inside the driver's tick.
void Tecla(QWidget& w, int tecla, const QString& texto = {})
{
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, texto));
}

// One look and at most one answer each tick; nothing is answered twice.
class Jugador {
  public:
    explicit Jugador(PlataformaQt& plataforma) : plataforma_(plataforma) {}

    void Paso()
    {
        if (const double ahora = MegasDe("VmRSS"); ahora > pico_) {
            pico_ = ahora;
            partesPico_ = Partes();
        }
        CajasQt& cajas = plataforma_.CajasEscritorio();
        for (ClaseCaja clase : {ClaseCaja::Pregunta, ClaseCaja::Aviso}) {
            VentanaCaja& caja = cajas.Ventana(clase);
            if (!caja.isVisible()) continue;
            if (caja.Veces() != cajaRespondida_) Tecla(caja, Qt::Key_Return);
            cajaRespondida_ = caja.Veces();
            return;
        }
        const MesaDibujada& m = plataforma_.MesaEscritorio().Dibujo();
        VentanaMesa& mesa = plataforma_.MesaEscritorio().Ventana();
        if (m.pausaVisible) return;
        if (m.controlDescarte) {
            if (descartando_) return;
            descartando_ = true;
            Tecla(mesa, Qt::Key_1, "1");
            Tecla(mesa, Qt::Key_Return);
            return;
        }
        descartando_ = false;
        if (m.panel.visible && !m.panel.rotulos.empty() && m.panel.vez != panelRespondido_) {
            panelRespondido_ = m.panel.vez;
            Tecla(mesa, Qt::Key_Space, " ");
        }
    }

    // The peak since the last call, with its parts.
    std::string Pico()
    {
        char linea[96];
        std::snprintf(linea, sizeof linea, "%.1f MB (%s)", std::exchange(pico_, 0.0),
                      partesPico_.c_str());
        return linea;
    }

  private:
    PlataformaQt& plataforma_;
    int cajaRespondida_ = -1;
    int panelRespondido_ = -1;
    bool descartando_ = false;
    double pico_ = 0;
    std::string partesPico_;
};

}  // namespace

int main(int argc, char* argv[])
{
    const int partidas = argc > 1 ? std::atoi(argv[1]) : 3;
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    int qtArgc = 1;
    QApplication aplicacion(qtArgc, argv);
    PlataformaQt plataforma(RelojQt::kTiempoVirtual);
    Juego juego(plataforma, 20261213);
    juego.carpetas.instalacionElegida = BuscaCarpetaInstalacion("/proc/self/exe");
    ConectaVentanasAyuda(juego);
    ProgramaQt programa(juego, plataforma);
    RelojQt& reloj = plataforma.RelojEscritorio();
    Jugador jugador(plataforma);
    reloj.Lanza(
        [&] {
            programa.Arranca();
            std::printf("en el menú: %.1f MB\n", MegasDe("VmRSS"));
            juego.opciones.NivelJuego = 3;
            juego.opciones.VacasPorPartida = 0;
            juego.opciones.PiedrasPorJuego = 40;
            reloj.CreaTemporizador(250, [&jugador] { jugador.Paso(); });
            for (int i = 1; i <= partidas; ++i) {
                jugador.Pico();
                OrdenDelMenu(juego, OrdenMenu::ComenzarPartidaIcono);
                const std::string pico = jugador.Pico();
                std::printf("partida %d: pico %s, de vuelta en el menú %.1f MB (%s)\n", i,
                            pico.c_str(), MegasDe("VmRSS"), Partes().c_str());
                std::fflush(stdout);
            }
            QCoreApplication::exit(0);
        },
        "las partidas");
    const int codigo = QApplication::exec();
    reloj.TerminaRutinas(codigo);
    return codigo;
}
