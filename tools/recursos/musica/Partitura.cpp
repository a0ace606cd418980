/*
 * Keeps one tune as fixed data and translates its note and chord names. PartituraIntro hands out a
 * single shared score, built on the first call by appending sections bar by bar, and
 * DescribePartitura flattens a score into one line so that a change in tempo, metre or any bar
 * shows in the text. FrecuenciaNota and NotasAcorde are lookups that keep no state between calls
 * beyond their constant tables and throw std::runtime_error for names missing from them.
 */
#include "tools/recursos/musica/Partitura.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// The A section: the cadence twice, the second phrase answering the first.
std::vector<Compas> SeccionA()
{
    return {
        {"Am", "A4/1 C5/1 E5/1"},          {"G", "D5/1.5 C5/0.5 B4/1"},
        {"F", "C5/1 A4/1 F5/1"},           {"E", "E5/3"},
        {"Am", "E5/1 F5/1 E5/1"},          {"G", "D5/1 F5/0.5 E5/0.5 D5/1"},
        {"F", "C5/1 Bb4/0.5 A4/0.5 C5/1"}, {"E", "Bb4/1 A4/1 G#4/1"},
    };
}

std::vector<Compas> SeccionB()
{
    return {
        {"F", "A4/1 C5/1 F5/1"},  {"C", "E5/2 C5/1"},
        {"G", "D5/1 B4/1 G4/1"},  {"C", "C5/3"},
        {"F", "F5/1 E5/1 D5/1"},  {"C", "E5/1 D5/1 C5/1"},
        {"Dm", "D5/1 F5/1 A5/1"}, {"E", "G#5/1.5 F5/0.5 E5/1"},
    };
}

Partitura Construye()
{
    Partitura p{150, 3, {}};
    const auto anade = [&p](const std::vector<Compas>& seccion) {
        p.compases.insert(p.compases.end(), seccion.begin(), seccion.end());
    };
    // The form is intro, A, A, B, A, ending: 4 + 8 + 8 + 8 + 8 + 5 = 41 bars. The beats written in
    // each bar add up to 3, the metre set above.
    anade({{"Am", "-/3"}, {"G", "-/3"}, {"F", "-/3"}, {"E", "-/3", true}});
    anade(SeccionA());
    anade(SeccionA());
    anade(SeccionB());
    anade(SeccionA());
    anade({{"Am", "A5/1 G5/1 F5/1"},
           {"G", "E5/1 D5/1 C5/1"},
           {"F", "Bb4/1 A4/1 Bb4/1"},
           {"E", "G#4/3", true},
           {"E", "E4/3", true}});
    return p;
}

}  // namespace

const Partitura& PartituraIntro()
{
    static const Partitura partitura = Construye();
    return partitura;
}

std::string DescribePartitura(const Partitura& partitura)
{
    std::string texto = std::to_string(partitura.negrasPorMinuto) + " " +
                        std::to_string(partitura.tiemposPorCompas);
    for (const Compas& c : partitura.compases) {
        // The "!" makes a change of rasgueo alone alter the text.
        texto += " | " + c.acorde + (c.rasgueo ? "!" : "") + " " + c.melodia;
    }
    return texto;
}

double FrecuenciaNota(const std::string& nota)
{
    static const std::map<char, int> semitonos = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    // A rest, "-", is too short to pass, so callers must deal with rests before asking for a
    // pitch.
    if (nota.size() < 2 || !semitonos.contains(nota[0])) {
        throw std::runtime_error("nota desconocida: " + nota);
    }
    int semitono = semitonos.at(nota[0]);
    std::size_t i = 1;
    if (nota[i] == '#')
        ++semitono, ++i;
    else if (nota[i] == 'b')
        --semitono, ++i;
    const int octava = std::stoi(nota.substr(i));
    // "G#3" gives 12 * (3 + 1) + 8 = 56, thirteen semitones below A4 at 69, so about 207.7 Hz.
    const int midi = 12 * (octava + 1) + semitono;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::string> NotasAcorde(const std::string& acorde)
{
    static const std::map<std::string, std::vector<std::string>> guitarra = {
        {"Am", {"A2", "E3", "A3", "C4", "E4"}},      {"G", {"G2", "B2", "D3", "G3", "B3", "G4"}},
        {"F", {"F2", "C3", "F3", "A3", "C4", "F4"}}, {"E", {"E2", "B2", "E3", "G#3", "B3", "E4"}},
        {"C", {"C3", "E3", "G3", "C4", "E4"}},       {"Dm", {"D3", "A3", "D4", "F4"}},
    };
    const auto it = guitarra.find(acorde);
    if (it == guitarra.end()) throw std::runtime_error("acorde desconocido: " + acorde);
    return it->second;
}
