// The person at another seat than 0, in the real table window on an X server
// of this test's own, on virtual time: the table is drawn from that seat's
// side, its cards face up at the bottom and the others' backs around it, and
// the person's answers on the panel are that seat's in the history.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>
#include <fstream>
#include <string>

#include "PartidaDePrueba.h"
#include "base/Registro.h"
#include "presentation/NombresImagenes.h"
#include "shell/qt/ProgramaQt.h"

namespace {

using namespace partida_de_prueba;

class AsientoDeLaPersona : public CasaPropia, public ::testing::WithParamInterface<int> {};

// What the table shows once the person's cards are dealt, as one report line
// per place: "arriba" for the face-up cards of the seat drawn there,
// "reverso" for backs, anything else as it is.
std::string Lugares(const Juego& juego, const MesaDibujada& m)
{
    std::string linea;
    for (int lugar = 0; lugar < 4; ++lugar) {
        const int asiento = AsientoDeLugar(juego, lugar);
        int arriba = 0, reversos = 0;
        for (int h = 0; h < 4; ++h) {
            const CartaEnMesa& c = m.cartas[static_cast<std::size_t>(lugar)][h];
            const int carta = juego.cartas.CartasJugador[static_cast<std::size_t>(asiento)][h];
            arriba += c.Visible() && c.BocaArriba() && c.imagen == ImagenCarta(carta);
            reversos += c.Visible() && c.imagen == ImagenReverso(juego.dibujoCartas.DisenoReverso);
        }
        linea += "lugar " + std::to_string(lugar) + ": Jug" + std::to_string(asiento) + " " +
                 (arriba == 4     ? "arriba"
                  : reversos == 4 ? "reverso"
                                  : "otra cosa") +
                 "\n";
    }
    return linea;
}

// With BORINDA_CAPTURAS set, the whole screen, named by what it shows, the
// seat and the screen's size.
void Captura(const std::string& que, int asiento)
{
    const char* carpeta = std::getenv("BORINDA_CAPTURAS");
    if (!carpeta) return;
    QScreen* pantalla = QGuiApplication::primaryScreen();
    const QSize tamano = pantalla->size();
    pantalla->grabWindow(0).save(QString::fromStdString(
        std::string(carpeta) + "/" + que + "_desde_asiento" + std::to_string(asiento) + "_" +
        std::to_string(tamano.width()) + "x" + std::to_string(tamano.height()) + ".png"));
}

[[noreturn]] void JuegaDesde(int asiento, const std::string& informe)
{
    ProgramaDePrueba p;
    p.juego.asientos.AsientoHumano = static_cast<std::int16_t>(asiento);
    ProgramaQt programa(p.juego, p.plataforma);
    p.Arranca(programa);
    const auto anota = [&informe](const std::string& linea) {
        std::ofstream(informe, std::ios::app) << linea;
    };
    const std::string jug = "Jug" + std::to_string(asiento);
    int respuestas = 0;
    p.juego.registro.espiaHistorial = [&](std::string_view linea) {
        // The person's own words: its mus, its discard, its bets.
        const bool propia = linea == jug + " = Mus" || linea == jug + " = No mus" ||
                            linea.starts_with(jug + ": Descarta ") ||
                            linea.starts_with(jug + ": Paso") ||
                            linea.starts_with(jug + ": Envido");
        if (!propia) return;
        anota("historial: " + std::string(linea) + "\n");
        ++respuestas;
    };
    PrimeraVez primera(informe);
    bool visto = false;
    bool recuento = false;
    VentanaMesa& mesa = p.plataforma.MesaEscritorio().Ventana();
    const MesaDibujada& m = p.plataforma.MesaEscritorio().Dibujo();
    p.Juega(3, 0, [&] {
        if (primera.Esperando()) return;
        if (!visto && (m.panel.visible || m.controlDescarte)) {
            visto = true;
            anota(Lugares(p.juego, m));
            Captura("mesa", asiento);
        }
        // At the count every hand lies face up before the seat it belongs to.
        if (!recuento && m.estado == "RECUENTO") {
            recuento = true;
            anota("recuento\n" + Lugares(p.juego, m));
            Captura("mesa_recuento", asiento);
        }
        if (respuestas >= 3 && recuento) ::_exit(mesa.EntradasPerdidas() == 0 ? 0 : 5);
        JuegaConTeclas(mesa, m, primera);
    });
}

}  // namespace

TEST_P(AsientoDeLaPersona, LaMesaSeVeDesdeSuAsientoYSusRespuestasSonDeEl)
{
    const int asiento = GetParam();
    JuegaEnHijo([this, asiento] { JuegaDesde(asiento, informe_); });
    const std::string informe = Informe();
    SCOPED_TRACE(informe);
    const auto jug = [asiento](int pasos) { return "Jug" + std::to_string((asiento + pasos) % 4); };
    // The person at the bottom, face up; the next seat in play order at the
    // right, the partner across, the seat before at the left, all face down.
    EXPECT_NE(informe.find("lugar 0: " + jug(0) + " arriba\nlugar 1: " + jug(1) +
                           " reverso\nlugar 2: " + jug(2) + " reverso\nlugar 3: " + jug(3) +
                           " reverso\n"),
              std::string::npos);
    EXPECT_GE(Cuenta(informe, "historial: " + jug(0)), 3u);
    EXPECT_NE(
        informe.find("recuento\nlugar 0: " + jug(0) + " arriba\nlugar 1: " + jug(1) +
                     " arriba\nlugar 2: " + jug(2) + " arriba\nlugar 3: " + jug(3) + " arriba\n"),
        std::string::npos);
    EXPECT_EQ(Registro(kFicheroEventos).find("*** ERROR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Asientos, AsientoDeLaPersona, ::testing::Values(1, 2));
