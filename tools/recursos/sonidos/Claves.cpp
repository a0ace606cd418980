/*
 * Tells whether an output must be made again by comparing its new key with the stored one. The
 * constructor loads the last run's keys, Vigente looks only at those, Anota gathers this run's
 * keys in a separate map, and Guarda replaces the file with that second map, so an output that was
 * not noted is forgotten.
 */
#include "tools/recursos/sonidos/Claves.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>

std::string Huella(std::string_view texto)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : texto) {
        // Without the cast, a byte above 127 could be sign-extended and flip the upper bits of h.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char cifras[17];
    std::snprintf(cifras, sizeof cifras, "%016" PRIx64, h);
    return cifras;
}

ClavesGeneradas::ClavesGeneradas(std::filesystem::path fichero) : fichero_(std::move(fichero))
{
    std::ifstream entrada(fichero_);
    std::string nombre, clave;
    while (entrada >> nombre >> clave)
        anteriores_[nombre] = clave;
}

bool ClavesGeneradas::Vigente(const std::filesystem::path& salida, const std::string& clave) const
{
    const auto it = anteriores_.find(salida.filename().string());
    std::error_code ec;
    return it != anteriores_.end() && it->second == clave && std::filesystem::exists(salida, ec);
}

void ClavesGeneradas::Anota(const std::filesystem::path& salida, const std::string& clave)
{
    const std::lock_guard guarda(cerrojo_);
    actuales_[salida.filename().string()] = clave;
}

void ClavesGeneradas::Guarda() const
{
    const std::lock_guard guarda(cerrojo_);
    const std::filesystem::path temporal = fichero_.string() + ".tmp";
    {
        // The inner block closes the stream, flushing it, before the rename.
        std::ofstream salida(temporal, std::ios::trunc);
        for (const auto& [nombre, clave] : actuales_)
            salida << nombre << ' ' << clave << '\n';
    }
    std::filesystem::rename(temporal, fichero_);
}
