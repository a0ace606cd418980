// borinda-recursos is made of generators, one per kind of resource (pictures,
// voices, effects, music...). Each registers itself from its own file; the
// program runs them in name order and then writes the installation manifest.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct OpcionesGeneracion {
    std::filesystem::path destino;              // the installation folder being made
    std::optional<std::filesystem::path> hoja;  // --hoja: contact sheet to draw, if asked
    int hilos = 2;
};

using FuncionGeneradora = void (*)(const OpcionesGeneracion&);

// A static object of this type in a generator's file registers it.
struct RegistroGenerador {
    RegistroGenerador(const char* nombre, FuncionGeneradora generar);
};
