// The logs a program under test writes in its own home, read while it runs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// A log of the data folder under `casa`, wherever the program settled it, as
// written so far and in UTF-8; empty while there is none.
std::string RegistroEnCasa(const std::filesystem::path& casa, const std::string& nombre);

// How many times `texto` holds `buscado`.
std::size_t Cuenta(const std::string& texto, const std::string& buscado);
