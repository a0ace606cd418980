/*
 * Reads and writes WAV files byte by byte and measures finished clips. LeeWav16 and AnalizaClip
 * load the whole file and find its fmt and data chunks with BuscaTrozo; the writers build header
 * and samples in one string and write it in one go. Reading and writing work on 16-bit sound,
 * while AnalizaClip expects the finished 8-bit form. Its figures go to DefectosClip, whose text is
 * empty for a good clip; the generator relies on that to decide whether a kept clip must be made
 * again.
 */
#include "tools/recursos/sonidos/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::uint32_t Lee32(const std::vector<unsigned char>& b, std::size_t i)
{
    // The cast keeps a top byte of 128 or more from being shifted into the sign of an int. The
    // caller makes sure that i + 3 lies inside b.
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}

std::uint16_t Lee16(const std::vector<unsigned char>& b, std::size_t i)
{
    return static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
}

void Pon32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xff);
}

void Pon16(std::string& s, std::uint16_t v)
{
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}

std::vector<unsigned char> LeeTodo(const std::filesystem::path& fichero)
{
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) throw std::runtime_error("no se puede leer " + fichero.string());
    return {std::istreambuf_iterator<char>(entrada), {}};
}

// Where the chunk starts (its data, after the 8-byte chunk header) and its size.
struct Trozo {
    std::size_t inicio = 0;
    std::uint32_t tamano = 0;
};

Trozo BuscaTrozo(const std::vector<unsigned char>& b, const char* id)
{
    for (std::size_t i = 12; i + 8 <= b.size();) {
        const std::uint32_t tamano = Lee32(b, i + 4);
        if (std::equal(id, id + 4, b.begin() + static_cast<long>(i))) {
            // A size that runs past the end of the file is cut to the bytes that are there, so
            // inicio + tamano stays inside b.
            return {i + 8,
                    std::min<std::uint32_t>(tamano, static_cast<std::uint32_t>(b.size() - i - 8))};
        }
        // Chunks begin at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        i += 8 + tamano + (tamano & 1);
    }
    // Not found: size 0, which fails the fmt checks and leaves the data without samples.
    return {};
}

void EscribeCabecera(std::string& s, int canales, int frecuencia, std::uint32_t bytesDatos)
{
    s += "RIFF";
    // 36 header bytes follow this field before the samples: one second of mono at 22050 Hz has
    // 44100 bytes of data and gives 44136.
    Pon32(s, 36 + bytesDatos);
    s += "WAVEfmt ";
    Pon32(s, 16);
    Pon16(s, 1);
    Pon16(s, static_cast<std::uint16_t>(canales));
    Pon32(s, static_cast<std::uint32_t>(frecuencia));
    Pon32(s, static_cast<std::uint32_t>(frecuencia * canales * 2));
    Pon16(s, static_cast<std::uint16_t>(canales * 2));
    Pon16(s, 16);
    s += "data";
    Pon32(s, bytesDatos);
}

void PonMuestra(std::string& s, float x)
{
    // Clamped first, as a louder sample would wrap around in 16 bits. 0.5 becomes 16383.5 and
    // rounds to 16384.
    const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    Pon16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
}

void Escribe(const std::filesystem::path& fichero, const std::string& bytes)
{
    std::ofstream salida(fichero, std::ios::binary | std::ios::trunc);
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!salida) throw std::runtime_error("no se puede escribir " + fichero.string());
}

}  // namespace

Senal LeeWav16(const std::filesystem::path& fichero)
{
    const auto b = LeeTodo(fichero);
    if (b.size() < 44 || !std::equal(b.begin(), b.begin() + 4, "RIFF")) {
        throw std::runtime_error(fichero.string() + " no es un WAV");
    }
    const Trozo fmt = BuscaTrozo(b, "fmt ");
    const Trozo datos = BuscaTrozo(b, "data");
    // The size test comes first: it guarantees the 16 bytes that the other tests read from.
    if (fmt.tamano < 16 || Lee16(b, fmt.inicio) != 1 || Lee16(b, fmt.inicio + 2) != 1 ||
        Lee16(b, fmt.inicio + 14) != 16) {
        throw std::runtime_error(fichero.string() + " no es PCM mono de 16 bits");
    }
    Senal senal;
    senal.frecuencia = static_cast<int>(Lee32(b, fmt.inicio + 4));
    for (std::size_t i = datos.inicio; i + 1 < datos.inicio + datos.tamano; i += 2) {
        senal.muestras.push_back(static_cast<std::int16_t>(Lee16(b, i)) / 32768.0f);
    }
    return senal;
}

void EscribeWav16(const std::filesystem::path& fichero, const Senal& senal)
{
    std::string bytes;
    EscribeCabecera(bytes, 1, senal.frecuencia,
                    static_cast<std::uint32_t>(senal.muestras.size() * 2));
    for (const float x : senal.muestras)
        PonMuestra(bytes, x);
    Escribe(fichero, bytes);
}

void EscribeWav16Estereo(const std::filesystem::path& fichero, const Senal& izquierda,
                         const Senal& derecha)
{
    const std::size_t n = std::max(izquierda.muestras.size(), derecha.muestras.size());
    std::string bytes;
    // 4 bytes for each left and right pair. The shorter side is filled up with silence, and the
    // rate is taken from izquierda alone.
    EscribeCabecera(bytes, 2, izquierda.frecuencia, static_cast<std::uint32_t>(n * 4));
    for (std::size_t i = 0; i < n; ++i) {
        PonMuestra(bytes, i < izquierda.muestras.size() ? izquierda.muestras[i] : 0.0f);
        PonMuestra(bytes, i < derecha.muestras.size() ? derecha.muestras[i] : 0.0f);
    }
    Escribe(fichero, bytes);
}

AnalisisClip AnalizaClip(const std::filesystem::path& fichero)
{
    AnalisisClip a;
    const auto b = LeeTodo(fichero);
    // No exception here, unlike LeeWav16: the caller gets an analysis left at its defaults.
    if (b.size() < 44 || !std::equal(b.begin(), b.begin() + 4, "RIFF")) return a;
    const Trozo fmt = BuscaTrozo(b, "fmt ");
    const Trozo datos = BuscaTrozo(b, "data");
    // The data must start at byte 44 and end the file, so an extra chunk counts as a wrong format.
    // Data of odd length needs its pad byte: 13231 samples make a file of 13276 bytes.
    a.formatoCorrecto = fmt.tamano >= 16 && Lee16(b, fmt.inicio) == 1 &&
                        Lee16(b, fmt.inicio + 2) == 1 && Lee32(b, fmt.inicio + 4) == 22050 &&
                        Lee16(b, fmt.inicio + 14) == 8 && datos.inicio == 44 &&
                        44 + datos.tamano + (datos.tamano & 1) == b.size();
    a.muestras = static_cast<long>(datos.tamano);
    const long cola = 22050 * 60 / 1000;
    double suma = 0, sumaCola = 0;
    for (long i = 0; i < a.muestras; ++i) {
        const unsigned char m = b[datos.inicio + static_cast<std::size_t>(i)];
        // 8-bit samples are unsigned around 128: 0 gives 1 and 255 gives 127/128.
        const double x = std::abs((m - 128) / 128.0);
        a.pico = std::max(a.pico, x);
        suma += x * x;
        if (m == 0 || m == 255) ++a.recortadas;
        if (i == 0) a.primera = x;
        if (i >= a.muestras - cola) sumaCola += x * x;
    }
    a.rms = a.muestras > 0 ? std::sqrt(suma / static_cast<double>(a.muestras)) : 0.0;
    // The tail is the last 60 ms, 1323 samples; a clip shorter than that is judged by its whole
    // level.
    a.rmsFinal = a.muestras >= cola ? std::sqrt(sumaCola / cola) : a.rms;
    return a;
}

std::string DefectosClip(const AnalisisClip& a)
{
    std::string defectos;
    const auto anota = [&](const char* texto) {
        defectos += (defectos.empty() ? "" : ", ") + std::string(texto);
    };
    if (!a.formatoCorrecto) anota("formato distinto de PCM mono 22050 Hz 8 bits");
    if (a.muestras < 22050 * 6 / 10) anota("más corto de 0,6 s");
    if (a.pico < 0.5 || a.rms < 0.02) anota("casi en silencio");
    if (a.recortadas > 0) anota("recortado");
    // One step is 1/128, so the first sample may lie 3 steps from silence (0.023) but not 4
    // (0.031).
    if (a.primera > 0.03) anota("empieza de golpe");
    if (a.rmsFinal > 0.03) anota("cortado al final");
    return defectos;
}
