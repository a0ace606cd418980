// The files a program under test writes in its own home, read while it runs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// A file's bytes; empty when it cannot be read.
std::string Lee(const std::filesystem::path& ruta);

// A file of the data folder under `casa`, wherever the program settled it,
// as written so far; empty while there is none.
std::string FicheroEnCasa(const std::filesystem::path& casa, const std::string& nombre);
// The same for a log, in UTF-8.
std::string RegistroEnCasa(const std::filesystem::path& casa, const std::string& nombre);

// How many times `texto` holds `buscado`.
std::size_t Cuenta(const std::string& texto, const std::string& buscado);
