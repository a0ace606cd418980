// Every kept corpus file through its target: no crash, every value in range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Objetivos.h"

namespace fs = std::filesystem;

namespace {

// The name in lector picks the folder under BORINDA_CORPUS and must match the target passed with
// it.
void RecorreCorpus(const char* lector, void (*objetivo)(const std::uint8_t*, std::size_t))
{
    int ficheros = 0;
    for (const auto& entrada : fs::directory_iterator(fs::path(BORINDA_CORPUS) / lector)) {
        // Binary mode keeps line endings as stored, so the target gets the exact bytes.
        std::ifstream f(entrada.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(f), {}};
        SCOPED_TRACE(entrada.path().filename().string());
        objetivo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++ficheros;
    }
    // Without this, an empty folder would pass having tested nothing. A missing one already fails,
    // as directory_iterator throws.
    EXPECT_GT(ficheros, 0) << "corpus vacío: " << lector;
}

}  // namespace

TEST(CorpusFuzz, Opciones)
{
    RecorreCorpus("opciones", &FuzzOpciones);
}
TEST(CorpusFuzz, Records)
{
    RecorreCorpus("records", &FuzzRecords);
}
TEST(CorpusFuzz, Partida)
{
    RecorreCorpus("partida", &FuzzPartida);
}
TEST(CorpusFuzz, Mensajes)
{
    RecorreCorpus("mensajes", &FuzzMensajes);
}
