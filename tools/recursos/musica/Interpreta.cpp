/*
 * Turns a score into stereo sound by mixing plucked strings, strummed chords, claps and a melody
 * into two channels at computed times. One clock in seconds moves bar by bar, and each helper
 * places its sounds relative to the start it is given. A single seed counter passes through the
 * strums and claps by reference, so every string and clap differs while the same score repeats
 * exactly. Adding a stroke therefore changes the seeds of all that follow.
 */
#include "tools/recursos/musica/Interpreta.h"

#include <cmath>
#include <sstream>

#include "tools/recursos/sonidos/Sintesis.h"

namespace {

constexpr int kFs = kFrecuenciaMusica;

void Pon(Estereo& e, const Senal& s, double t, double gananciaI, double gananciaD)
{
    // Separate gains place each sound: strums and claps lean left, the melody leans right.
    Mezcla(e.izquierda, s, t, gananciaI);
    Mezcla(e.derecha, s, t, gananciaD);
}

// One stroke across the strings: down from the bass, up from the treble.
void Rasga(Estereo& e, const std::string& acorde, double t, bool abajo, double fuerza, double dura,
           std::uint32_t& semilla)
{
    auto notas = NotasAcorde(acorde);
    // The notes run from the bass up, so reading four from the end starts at the treble. The chord
    // must have at least four notes.
    if (!abajo) notas = std::vector<std::string>(notas.rbegin(), notas.rbegin() + 4);
    for (std::size_t i = 0; i < notas.size(); ++i) {
        Senal cuerda = Cuerda(FrecuenciaNota(notas[i]), dura + 0.6, ++semilla, 0.45, kFs);
        Fundidos(cuerda, 0.0, 0.3);
        // Strings start 12 ms apart, so the fourth sounds 36 ms after the first.
        Pon(e, cuerda, t + 0.012 * static_cast<double>(i), 0.5 * fuerza, 0.3 * fuerza);
    }
}

// Palmas: three or four people clapping nearly together.
void Palmas(Estereo& e, double t, double fuerza, std::uint32_t& semilla)
{
    RuidoBlanco azar(++semilla);
    for (int mano = 0; mano < 4; ++mano) {
        Senal palma = Ruido(0.08, ++semilla, kFs);
        PasoBanda(palma, Constante(1200 + 1400 * azar.Fraccion()), 1.3);
        Envolvente(palma, 0.0005, 0.05);
        Pon(e, palma, t + 0.008 * azar.Fraccion(), 0.35 * fuerza, 0.2 * fuerza);
    }
}

// Each figure is a note, a slash and its length in beats, separated by spaces; "-" is a rest that
// only moves time on. A figure without a numeric length makes stod throw.
void Melodia(Estereo& e, const std::string& notas, double inicio, double negra)
{
    std::istringstream lector(notas);
    std::string figura;
    double t = inicio;
    while (lector >> figura) {
        const auto barra = figura.find('/');
        const std::string nota = figura.substr(0, barra);
        const double tiempos = std::stod(figura.substr(barra + 1));
        const double dura = tiempos * negra;
        if (nota != "-") {
            const double hz = FrecuenciaNota(nota);
            if (tiempos >= 2) {
                // Tremolo: the long notes are repeated quickly, as a Spanish guitar does.
                for (double r = 0; r < dura - 0.05; r += 1.0 / 12) {
                    // Twelve plucks a second, the first one louder. At 120 beats a minute a
                    // two-beat note lasts 1 s and gets 12; the 0.05 s margin avoids a pluck right
                    // at its end.
                    Pon(e, Pulsada(hz, 0.35, r == 0 ? 0.5 : 0.28, 1.6, kFs), t + r, 0.4, 0.7);
                }
            } else {
                Pon(e, Pulsada(hz, dura + 0.8, 0.5, 1.6, kFs), t, 0.4, 0.7);
            }
        }
        t += dura;
    }
}

}  // namespace

// The score needs at least one bar, since the closing chord is taken from the last one.
Estereo Interpreta(const Partitura& partitura)
{
    Estereo e;
    const double negra = 60.0 / partitura.negrasPorMinuto;
    std::uint32_t semilla = 1000;
    double t = 0.2;
    for (const Compas& compas : partitura.compases) {
        // Bass and a full stroke on one, lighter strokes on two and three.
        const auto bajo = NotasAcorde(compas.acorde).front();
        Pon(e, Cuerda(FrecuenciaNota(bajo), negra * 3 + 0.5, ++semilla, 0.3, kFs), t, 0.5, 0.4);
        if (compas.rasgueo) {
            // Six strokes half a beat apart fill three beats, down on the beat and up between
            // beats.
            for (int golpe = 0; golpe < 6; ++golpe) {
                Rasga(e, compas.acorde, t + golpe * negra / 2, golpe % 2 == 0, 1.0, negra / 2,
                      semilla);
            }
        } else {
            Rasga(e, compas.acorde, t, true, 1.0, negra, semilla);
            Rasga(e, compas.acorde, t + negra, false, 0.6, negra, semilla);
            Rasga(e, compas.acorde, t + 2 * negra, true, 0.8, negra, semilla);
        }
        Palmas(e, t + negra, 0.7, semilla);
        Palmas(e, t + 2 * negra, 1.0, semilla);
        Melodia(e, compas.melodia, t, negra);
        // The bar's length sets the next start, whatever the melody's figures add up to.
        t += partitura.tiemposPorCompas * negra;
    }
    // The last chord rings out.
    Rasga(e, partitura.compases.back().acorde, t, true, 1.0, 2.5, semilla);
    for (Senal* canal : {&e.izquierda, &e.derecha}) {
        // Both channels get the same length, counted from the last chord's start. That stroke asks
        // for 2.5 + 0.6 = 3.1 s per string, so 3.5 s leaves room for the strings' stagger. The
        // fades come after, so that they act on the final ends.
        canal->muestras.resize(static_cast<std::size_t>((t + 3.5) * kFs), 0.0f);
        Fundidos(*canal, 0.01, 1.5);
    }
    return e;
}
