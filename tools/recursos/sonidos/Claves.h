// What a generator made last time: for every output a key (a hash of all that
// went into it: text, settings, generator version), kept in a hidden file of
// the destination, so an unchanged output is not made again.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

// 16 hexadecimal digits of the 64-bit FNV-1a hash of the text.
std::string Huella(std::string_view texto);

class ClavesGeneradas {
  public:
    // Reads the file when there is one.
    explicit ClavesGeneradas(std::filesystem::path fichero);

    // True when the output exists and was made with this key.
    bool Vigente(const std::filesystem::path& salida, const std::string& clave) const;

    // Notes an output made (or found current) in this run; safe from any thread.
    void Anota(const std::filesystem::path& salida, const std::string& clave);

    // Writes the outputs noted in this run, and only those, to the file.
    void Guarda() const;

  private:
    std::filesystem::path fichero_;
    std::map<std::string, std::string> anteriores_;
    std::map<std::string, std::string> actuales_;
    mutable std::mutex cerrojo_;
};
