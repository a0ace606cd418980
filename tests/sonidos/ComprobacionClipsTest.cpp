// The generator's own check of every clip it ships, on small clips made to
// show each fault.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "tools/recursos/sonidos/Wav.h"

namespace {

// A plain 44-byte header and 8-bit unsigned samples, with the pad byte of an
// odd data chunk.
void EscribeWav8(const std::string& ruta, const std::vector<unsigned char>& muestras)
{
    // Builds the whole file in memory because both sizes in the header depend on the sample count
    // and must be known before the data follows.
    std::string b = "RIFF";
    // WAV numbers are stored low byte first whatever the machine: 22050 is 0x5622, so its bytes
    // are 22 56 00 00.
    const auto pon32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto pon16 = [&b](std::uint16_t v) {
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>(v >> 8);
    };
    const auto n = static_cast<std::uint32_t>(muestras.size());
    // The RIFF size leaves out its own first 8 bytes but includes the pad byte. The half-second
    // clip below has 11025 samples, so it gives 36 + 11025 + 1 = 11062.
    pon32(36 + n + (n & 1));
    b += "WAVEfmt ";
    pon32(16);
    pon16(1);
    pon16(1);
    pon32(22050);
    // Bytes per second equal samples per second, since a mono 8-bit sample takes one byte.
    pon32(22050);
    pon16(1);
    pon16(8);
    b += "data";
    pon32(n);
    b.append(muestras.begin(), muestras.end());
    // The pad is not counted in the data size written above. 0x80 is 128, the level of silence.
    if (n & 1) b += '\x80';
    std::ofstream(ruta, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// A 440 Hz tone of the given amplitude (1 = full scale), faded in and out
// over the given seconds, then silencio seconds of silence: segundos in all.
std::vector<unsigned char> Tono(double segundos, double amplitud, double entrada = 0.01,
                                double salida = 0.05, double silencio = 0.15)
{
    const int n = static_cast<int>(segundos * 22050);
    const double sonido = segundos - silencio;
    std::vector<unsigned char> m(static_cast<std::size_t>(n), 128);
    // Samples past the end of the sound keep the 128 they were filled with, which gives the
    // closing silence.
    for (int i = 0; i < n && i / 22050.0 < sonido; ++i) {
        const double t = i / 22050.0;
        double g = std::min(1.0, t / entrada);
        // A fade-out of 0 skips this step, which avoids dividing by zero and leaves the tone at
        // full level up to its end.
        if (salida > 0) g = std::min(g, (sonido - t) / salida);
        const double x = 128 + 127 * amplitud * g * std::sin(2 * std::numbers::pi * 440 * t);
        // Amplitude 1.3 would peak near 128 + 165 = 293, so the clamp flattens it at 255 and makes
        // the clipped case. Without it the cast would wrap around to a low value.
        m[static_cast<std::size_t>(i)] =
            static_cast<unsigned char>(std::clamp(std::lround(x), 0L, 255L));
    }
    return m;
}

}  // namespace

TEST(ComprobacionClips, CadaDefectoSeNombraYUnClipSanoPasa)
{
    struct Caso {
        const char* que;
        std::vector<unsigned char> muestras;
        std::string defectos;
    };
    // A normal tone starts at 128 because the sine and the fade both start at 0. A first sample of
    // 220 makes a jump of 92 with no lead-in.
    std::vector<unsigned char> deGolpe = Tono(0.8, 0.8);
    deGolpe[0] = 220;
    const std::vector<Caso> casos = {
        {"sano", Tono(0.8, 0.8), ""},
        {"sano, número impar de muestras", Tono(0.8001, 0.8), ""},
        {"silencio", std::vector<unsigned char>(22050, 128), "casi en silencio"},
        {"muy bajo", Tono(0.8, 0.2), "casi en silencio"},
        {"recortado", Tono(0.8, 1.3), "recortado"},
        {"cortado al final", Tono(0.8, 0.8, 0.01, 0, 0), "cortado al final"},
        {"empieza de golpe", deGolpe, "empieza de golpe"},
        {"corto", Tono(0.5, 0.8), "más corto de 0,6 s"},
    };
    CarpetaTemporal carpeta;
    for (const Caso& caso : casos) {
        const std::string ruta = carpeta.Ruta() + "clip.wav";
        EscribeWav8(ruta, caso.muestras);
        // The whole text is compared, so each clip must show its own fault and no other, and a
        // sound one must give an empty text.
        EXPECT_EQ(DefectosClip(AnalizaClip(ruta)), caso.defectos) << caso.que;
    }
}

TEST(ComprobacionClips, UnWavDe16BitsNoEsDelFormatoDelJuego)
{
    CarpetaTemporal carpeta;
    Senal senal;
    for (int i = 0; i < 22050; ++i) {
        senal.muestras.push_back(0.5f * static_cast<float>(std::sin(i * 0.1)));
    }
    EscribeWav16(carpeta.Ruta() + "clip.wav", senal);
    const AnalisisClip analisis = AnalizaClip(carpeta.Ruta() + "clip.wav");
    EXPECT_FALSE(analisis.formatoCorrecto);
    // Searches for a part of the text, so other faults may be listed beside this one.
    EXPECT_NE(DefectosClip(analisis).find("formato distinto"), std::string::npos);
    // It is still read back as it was written.
    const Senal leida = LeeWav16(carpeta.Ruta() + "clip.wav");
    ASSERT_EQ(leida.muestras.size(), senal.muestras.size());
    // One 16-bit step is about 0.00003 of full scale, so the tolerance allows the rounding of
    // about three steps.
    EXPECT_NEAR(leida.muestras[100], senal.muestras[100], 1e-4);
}
