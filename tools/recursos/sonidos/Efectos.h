// How each effect clip is made: a recipe per clip name (lower case), giving the
// signal and the sox effects that finish it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/recursos/sonidos/Wav.h"

struct SonidoEfecto {
    Senal senal;
    std::vector<std::string> efectos;  // for sox, before scaling and conversion
};

// temporales: a folder for intermediate files of the recipes that speak.
using RecetaEfecto = SonidoEfecto (*)(const std::filesystem::path& temporales);

// Every recipe by clip name, lower case.
const std::map<std::string, RecetaEfecto>& RecetasEfectos();

// Raised whenever a recipe changes, so that every effect is made again.
inline constexpr const char* kVersionEfectos = "efectos-7";
