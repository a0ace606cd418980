// The mixer, the file manager and hiding the program, through a recording
// desktop that can be told to fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "presentation/ServiciosEscritorio.h"

namespace {

// Each call is recorded before its result is returned, so a launch that is told to fail still
// counts in llamadas. The two flags start as true, and a test clears one to play a desktop without
// that program.
struct EscritorioGrabado : ServiciosEscritorio {
    bool LanzaMezclador() override
    {
        llamadas.push_back("Mezclador");
        return hayMezclador;
    }
    bool AbreCarpetaPersonal() override
    {
        llamadas.push_back("Carpeta");
        return hayExplorador;
    }
    void MinimizaPrograma() override { llamadas.push_back("Minimiza"); }
    bool hayMezclador = true;
    bool hayExplorador = true;
    std::vector<std::string> llamadas;
};

struct Escritorio : ::testing::Test {
    Escritorio()
    {
        // Each line is copied into a string because the string_view passed to the hook need not
        // remain valid after the call.
        mesa.juego.registro.espiaEventos = [this](std::string_view l) { eventos.emplace_back(l); };
    }
    bool Evento(const std::string& texto) const
    {
        // Requires exactly one occurrence: a line logged twice gives false, just like a line never
        // logged.
        return std::count(eventos.begin(), eventos.end(), texto) == 1;
    }
    MesaDePrueba mesa;
    EscritorioGrabado escritorio;
    std::vector<std::string> eventos;
};

TEST_F(Escritorio, ElMezcladorSeLanzaCadaVezQueSePide)
{
    AbreMezclador(mesa.juego, escritorio);
    AbreMezclador(mesa.juego, escritorio);
    EXPECT_EQ(escritorio.llamadas, (std::vector<std::string>{"Mezclador", "Mezclador"}));
    EXPECT_TRUE(mesa.plataforma.Cajas().Avisos().empty());
    // A successful launch leaves the guard down, which is why the second call above reached the
    // desktop again.
    EXPECT_FALSE(mesa.juego.mesa.guardaMezclador);
}

TEST_F(Escritorio, SinMezcladorSeAvisaYSeAnota)
{
    escritorio.hayMezclador = false;
    AbreMezclador(mesa.juego, escritorio);
    ASSERT_EQ(mesa.plataforma.Cajas().Avisos().size(), 1u);
    EXPECT_EQ(mesa.plataforma.Cajas().Avisos()[0].texto,
              "No se ha encontrado el Mezclador de audio");
    EXPECT_TRUE(Evento("*** ERROR ***  No encontrado mezclador de audio"));
    // With the guard up, AbreMezclador must return without asking the desktop, so the count below
    // stays at the 1 left by the failed launch.
    mesa.juego.mesa.guardaMezclador = true;  // one still being handled
    AbreMezclador(mesa.juego, escritorio);
    EXPECT_EQ(escritorio.llamadas.size(), 1u);
}

TEST_F(Escritorio, OcultarMinimizaYAbreLaCarpetaUnaVezPorPeriodo)
{
    OcultaYParaBorinda(mesa.juego, escritorio);
    OcultaYParaBorinda(mesa.juego, escritorio);
    // Two calls leave three entries: the program is minimized both times, but the folder is opened
    // only by the first call, which leaves guardaExplorador set.
    EXPECT_EQ(escritorio.llamadas, (std::vector<std::string>{"Minimiza", "Carpeta", "Minimiza"}));
    EXPECT_TRUE(Evento("--- Evento ---  Abierto el explorador de archivos"));
    mesa.juego.escritorio.guardaExplorador = false;  // the 30 s reset
    // With the guard lowered, this call minimizes and opens the folder again, so "Carpeta" becomes
    // the last entry; had the guard held, the last one would be "Minimiza".
    OcultaYParaBorinda(mesa.juego, escritorio);
    EXPECT_EQ(escritorio.llamadas.back(), "Carpeta");
}

TEST_F(Escritorio, SinExploradorSeDiceYNoSeAnotaComoAbierto)
{
    escritorio.hayExplorador = false;
    AbreExplorador(mesa.juego, escritorio);
    const auto& traza = mesa.plataforma.Traza().LlamadasMesa();
    // This failure is looked for in the table's call trace, whereas the missing mixer is announced
    // through a message box.
    EXPECT_NE(std::find(traza.begin(), traza.end(),
                        "Informacion No se ha podido abrir el explorador de archivos"),
              traza.end());
    EXPECT_TRUE(Evento("*** ERROR ***  No encontrado explorador de archivos"));
    EXPECT_FALSE(Evento("--- Evento ---  Abierto el explorador de archivos"));
}

}  // namespace
