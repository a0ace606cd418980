/*
 * Turns paths and aliases into command strings and parses such strings back into an OrdenMCI,
 * keeping no state between calls. The Open writer looks up the device type first and gives up when
 * there is none. The reader splits the text into words, then checks their count and the place of
 * the keywords for each verb.
 */
#include "presentation/OrdenesMCI.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace {

std::string Mayusculas(std::string texto)
{
    // toupper is undefined for negative values, and accented bytes are negative where char is
    // signed, hence the unsigned char.
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texto;
}

// Words split at blanks; a word in double quotes keeps its blanks.
std::vector<std::string> Palabras(const std::string& orden)
{
    std::vector<std::string> palabras;
    std::size_t i = 0;
    while (i < orden.size()) {
        if (orden[i] == ' ') {
            ++i;
            continue;
        }
        if (orden[i] == '"') {
            const std::size_t fin = orden.find('"', i + 1);
            // A quote that never closes voids the whole order: the empty list fails LeeOrdenMCI's
            // minimum of two words.
            if (fin == std::string::npos) return {};
            palabras.push_back(orden.substr(i + 1, fin - i - 1));
            i = fin + 1;
            continue;
        }
        // Without another blank, find gives npos and min turns it into the end of the text, so the
        // last word also ends the loop.
        const std::size_t fin = std::min(orden.find(' ', i), orden.size());
        palabras.push_back(orden.substr(i, fin - i));
        i = fin;
    }
    return palabras;
}

}  // namespace

std::string TipoDispositivoMCI(const std::string& ruta)
{
    // Four characters take in the dot of ".WAV" but not that of "a.mpeg", which gives "MPEG".
    // Shorter paths are compared whole, since the subtraction would wrap below zero.
    const std::string final = Mayusculas(ruta.size() > 4 ? ruta.substr(ruta.size() - 4) : ruta);
    if (final == ".WAV") return "Waveaudio";
    if (final == ".AVI") return "AviVideo";
    if (final == ".MID") return "Sequencer";
    if (final == ".MP3" || final == "MPEG" || final == ".MPG") return "MPEGVideo";
    return {};
}

std::string OrdenAbreMCI(const std::string& ruta, const std::string& alias)
{
    const std::string tipo = TipoDispositivoMCI(ruta);
    if (tipo.empty()) return {};
    // Unquoted, a path with a blank would be read back as two words and push ALIAS out of its
    // place.
    const std::string escrita = ruta.find(' ') != std::string::npos ? '"' + ruta + '"' : ruta;
    return "Open " + escrita + " ALIAS " + alias + " Type " + tipo + " WAIT";
}

std::string OrdenCierraMCI(const std::string& alias)
{
    return alias.empty() ? std::string() : "Close " + alias;
}

std::string OrdenTocaMCI(const std::string& alias, bool espera)
{
    if (alias.empty()) return {};
    return "Play " + alias + (espera ? " wait" : "");
}

std::optional<OrdenMCI> LeeOrdenMCI(const std::string& orden)
{
    const std::vector<std::string> p = Palabras(orden);
    if (p.size() < 2) return std::nullopt;
    const std::string verbo = Mayusculas(p[0]);
    OrdenMCI leida;
    if (verbo == "OPEN" && p.size() >= 6 && Mayusculas(p[2]) == "ALIAS" &&
        Mayusculas(p[4]) == "TYPE") {
        leida.verbo = VerboMCI::Abre;
        leida.ruta = p[1];
        leida.alias = p[3];
        leida.tipo = p[5];
        // The seventh word is optional, but when present it must be WAIT; anything else rejects
        // the order.
        leida.espera = p.size() == 7 && Mayusculas(p[6]) == "WAIT";
        if (p.size() > 7 || (p.size() == 7 && !leida.espera)) return std::nullopt;
        return leida;
    }
    if (verbo == "CLOSE" && p.size() == 2) {
        leida.verbo = VerboMCI::Cierra;
        leida.alias = p[1];
        return leida;
    }
    if (verbo == "PLAY" && (p.size() == 2 || (p.size() == 3 && Mayusculas(p[2]) == "WAIT"))) {
        leida.verbo = VerboMCI::Toca;
        leida.alias = p[1];
        leida.espera = p.size() == 3;
        return leida;
    }
    return std::nullopt;
}
