// The clips the build generated, found by walking the line table and the
// effect table themselves: every variant, both voices, every fixed clip and
// every number, each a WAV the speech routine can time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "presentation/Clips.h"
#include "presentation/TablaEfectos.h"
#include "presentation/TablaFrases.h"
#include "storage/Instalacion.h"

namespace fs = std::filesystem;

namespace {

// Checks the generated resource files against the tables that ask for them. ClipsQueSePiden
// gathers the clip names, which one test opens as WAV files and another counts against the
// manifest. The remaining tests compare estimated with real durations and look at the intro music.
// All of them run through a fixture that skips them when the build generates no resources.
const std::string kRecursos = std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/";

// Every clip name the speech and effect routines can ask for.
std::set<std::string> ClipsQueSePiden()
{
    std::set<std::string> nombres;
    for (const FilaFrase& fila : TablaFrases()) {
        for (const VarianteFrase& variante : fila.variantes) {
            for (const PiezaFrase& pieza : variante.piezas) {
                for (int asiento = 0; asiento < 4; ++asiento) {
                    // A negative pair fits every seat; otherwise only seats of that parity count,
                    // so pair 1 keeps seats 1 and 3.
                    if (variante.pareja >= 0 && variante.pareja != asiento % 2) continue;
                    // Only number pieces depend on the number, so the others are asked for once
                    // per seat, with 0.
                    if (pieza.tipo != TipoPieza::Numero) {
                        nombres.insert(NombreClip(pieza, asiento, 0));
                        continue;
                    }
                    for (int n = 0; n <= kMayorNumeroHablado; ++n) {
                        nombres.insert(NombreClip(pieza, asiento, n));
                    }
                }
            }
        }
    }
    for (const FilaEfecto& fila : TablaEfectos()) {
        nombres.insert(fila.clips.begin(), fila.clips.end());
        nombres.insert(fila.segundos.begin(), fila.segundos.end());
    }
    return nombres;
}

std::uint32_t Lee32(const std::vector<unsigned char>& b, std::size_t i)
{
    // Little-endian: bytes 22 56 00 00 in hex give 0x5622, which is 22050. The top byte is widened
    // to unsigned first, since shifting a value of 128 or more by 24 does not fit an int. The
    // caller must make sure that four bytes exist from i on.
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}

std::uint16_t Lee16(const std::vector<unsigned char>& b, std::size_t i)
{
    return static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
}

std::vector<unsigned char> Bytes(const fs::path& fichero)
{
    // A file that cannot be opened gives an empty vector, not an error, so callers check the size
    // before indexing.
    std::ifstream entrada(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
}

// Only a build with the Qt side generates the resources.
class ClipsInstalados : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running at all.
        if (!BORINDA_RECURSOS_GENERADOS)
            GTEST_SKIP() << "esta construcción no genera " << kRecursos << " (-DBORINDA_QT=OFF)";
    }
};

}  // namespace

TEST_F(ClipsInstalados, CadaClipQueSePideEstaEnPcmMono22050De8Bits)
{
    const std::set<std::string> nombres = ClipsQueSePiden();
    // Both voices of every number, the twelve introductions and the effects at least.
    EXPECT_GT(nombres.size(), 2u * (kMayorNumeroHablado + 1) + 12 + 39);
    int comprobados = 0;
    for (const std::string& nombre : nombres) {
        const fs::path fichero = kRecursos + kCarpetaSonidos + FicheroClip(nombre);
        const auto b = Bytes(fichero);
        // 44 bytes is the header length that the fixed offsets below assume. The assertion ends
        // the test at the first short file, before anything is read past its end.
        ASSERT_GE(b.size(), 44u) << nombre << ": falta o está vacío " << fichero;
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << nombre;
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ") << nombre;
        EXPECT_EQ(Lee16(b, 20), 1) << nombre << ": no es PCM";
        EXPECT_EQ(Lee16(b, 22), 1) << nombre << ": no es mono";
        EXPECT_EQ(Lee32(b, 24), 22050u) << nombre;
        EXPECT_EQ(Lee16(b, 34), 8) << nombre << ": no es de 8 bits";
        // Finding "data" at 36 means that no other chunk comes before the samples, so the size at
        // 40 is the one the duration test needs.
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data") << nombre;
        ++comprobados;
    }
    EXPECT_EQ(comprobados, static_cast<int>(nombres.size()));
}

TEST_F(ClipsInstalados, LaEstimacionPorTamanoAciertaLaDuracionEnUnDiezPorCiento)
{
    // Walks the folder, not the tables, so each file present is measured whether or not a table
    // names it.
    for (const auto& entrada : fs::directory_iterator(kRecursos + kCarpetaSonidos)) {
        const auto b = Bytes(entrada.path());
        ASSERT_GE(b.size(), 44u) << entrada.path();
        const double muestras = Lee32(b, 40);  // 8-bit mono: one byte a sample
        const double realMs = muestras * 1000.0 / kMuestrasPorSegundo;
        const double estimadaMs = DuracionEstimadaMs(static_cast<std::int64_t>(b.size()));
        // The margin grows with the clip: one of 500 ms may be off by 50 ms.
        EXPECT_LE(std::abs(estimadaMs - realMs), 0.10 * realMs)
            << entrada.path().filename() << ": " << estimadaMs << " ms estimados, " << realMs
            << " reales";
    }
}

TEST_F(ClipsInstalados, ElManifiestoCuentaLosFicherosQueHay)
{
    const auto manifiesto = LeeManifiesto(kRecursos);
    ASSERT_TRUE(manifiesto.has_value());
    std::size_t sonidos = 0;
    for (std::size_t i = 0; i < kGruposInstalacion.size(); ++i) {
        // Finds the sounds group by its folder, so the check after the loop does not depend on the
        // order of the groups.
        if (std::string(kGruposInstalacion[i].carpeta) == "Sonidos/") sonidos = i;
        EXPECT_EQ((*manifiesto)[i], CuentaGrupo(kRecursos, kGruposInstalacion[i]))
            << kGruposInstalacion[i].carpeta;
        EXPECT_GT((*manifiesto)[i].ficheros, 0) << kGruposInstalacion[i].carpeta;
    }
    // Only what the tables ask for is shipped.
    EXPECT_EQ((*manifiesto)[sonidos].ficheros, static_cast<std::int64_t>([] {
                  // Counts distinct file names, so two clip names that map to the same file count
                  // once.
                  std::set<std::string> ficheros;
                  for (const std::string& nombre : ClipsQueSePiden()) {
                      ficheros.insert(FicheroClip(nombre));
                  }
                  return ficheros.size();
              }()));
}

TEST_F(ClipsInstalados, LaMusicaDeEntradaEsUnMp3DeMedioMinutoAlMenos)
{
    const auto b = Bytes(kRecursos + kCarpetaMusica + kMusicaIntro);
    ASSERT_GT(b.size(), 4u);
    // An MPEG audio frame sync, layer III.
    EXPECT_EQ(b[0], 0xff);
    // The mask keeps the last three sync bits and the two layer bits, and ignores the version and
    // checksum bits: 0xfb & 0xe6 is 0xe2.
    EXPECT_EQ(b[1] & 0xe6, 0xe2);
    // At 160 kbit/s, 30 s take 600 000 bytes and 90 s 1 800 000.
    EXPECT_GT(b.size(), 600000u);
    EXPECT_LT(b.size(), 1800000u);
}
