/*
 * Turns a line of dialogue into a finished clip. Graba sends the text through Pronuncia, where
 * espeak-ng writes a temporary WAV that is read back and trimmed, and hands the result to
 * AcabaClip with the voice's sox effects. The generator builds its clip keys from DescribeVoz and
 * the text TextoParaHablar returns, so a change in either gets the affected clips recorded again.
 */
#include "tools/recursos/sonidos/Voces.h"

#include <cctype>
#include <utility>

#include "presentation/TablaFrases.h"
#include "tools/recursos/sonidos/Acabado.h"
#include "tools/recursos/sonidos/Procesos.h"

namespace {

// The same small, lively room for everybody at the table.
const std::vector<std::string> kSala = {"reverb", "22", "60", "45", "100", "8"};

std::vector<std::string> ConSala(std::vector<std::string> ecualizador)
{
    ecualizador.insert(ecualizador.end(), kSala.begin(), kSala.end());
    return ecualizador;
}

// Written so that espeak-ng stresses and sounds them as a Spaniard would.
const std::pair<const char*, const char*> kPronunciaciones[] = {
    {"ordago", "órdago"},
    {"johnny", "yoni"},
};

}  // namespace

Voz VozDePareja(char digito)
{
    if (digito == '0') {
        // A brighter, quicker man in his forties.
        return {"es+m1", 58, 158,
                ConSala({"highpass", "110", "equalizer", "2800", "1.2q", "+3", "bass", "-2"})};
    }
    // An older, slower, deeper and darker one.
    return {"es+m6", 16, 138,
            ConSala({"highpass", "70", "bass", "+4", "equalizer", "3200", "1q", "-4", "lowpass",
                     "5200"})};
}

Voz VozDePresentacion(int personaje)
{
    Voz voz = VozDePareja(personaje % 2 == 0 ? '0' : '1');
    // The offset runs from -7 to 7 and, as 7 and 15 share no factor, differs for each of the 12
    // characters: character 2 gets 14 - 7 = +7, so pitch 65.
    voz.tono += (personaje * 7) % 15 - 7;
    voz.velocidad += (personaje * 5) % 11 - 5;
    return voz;
}

std::string DescribeVoz(const Voz& voz)
{
    // A field added to Voz must be added here too, or clips with the old sound would count as up
    // to date.
    std::string texto =
        voz.variante + " " + std::to_string(voz.tono) + " " + std::to_string(voz.velocidad);
    for (const std::string& efecto : voz.efectos)
        texto += " " + efecto;
    return texto;
}

std::string TextoParaHablar(const std::string& textoBocadillo)
{
    std::string texto;
    for (const char c : textoBocadillo) {
        if (c == kMarcaParametro) continue;
        texto += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [escrita, dicha] : kPronunciaciones) {
        // The search resumes at the replacement itself, so a respelling must not contain the
        // spelling it replaces, or the loop would not end.
        for (auto i = texto.find(escrita); i != std::string::npos; i = texto.find(escrita, i)) {
            texto.replace(i, std::char_traits<char>::length(escrita), dicha);
        }
    }
    const auto inicio = texto.find_first_not_of(' ');
    const auto fin = texto.find_last_not_of(' ');
    return inicio == std::string::npos ? "" : texto.substr(inicio, fin - inicio + 1);
}

Senal Pronuncia(const Voz& voz, const std::string& texto, const std::filesystem::path& temporales,
                const std::string& nombre)
{
    // Clips are made in parallel in one folder, so nombre must differ between them.
    const std::filesystem::path dicho = temporales / (nombre + ".espeak.wav");
    // After the -- a text that begins with a dash is not taken for an option.
    Ejecuta({"espeak-ng", "-v", voz.variante, "-p", std::to_string(voz.tono), "-s",
             std::to_string(voz.velocidad), "-w", dicho.string(), "--", texto});
    Senal senal = LeeWav16(dicho);
    std::filesystem::remove(dicho);
    RecortaSilencios(senal);
    return senal;
}

void Graba(const Voz& voz, const std::string& texto, const std::filesystem::path& salida,
           const std::filesystem::path& temporales)
{
    AcabaClip(Pronuncia(voz, texto, temporales, salida.stem().string()), voz.efectos, salida,
              temporales);
}
