// The check that the installation's resource files are complete: for each
// group, the number of files and their total size must match what the build
// wrote into the manifest (the size within 1024 bytes).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct Juego;

struct GrupoInstalacion {
    const char* carpeta;  // relative to the installation folder, ending in "/"
    const char* patron;
    const char* mensaje;  // appended to the critical message when the group fails
};

// Pictures (the scenes in JPEG, everything with transparency in PNG), sounds,
// and in the place of the Windows libraries the music, which is what the Linux
// installation ships beside them.
inline constexpr std::array<GrupoInstalacion, 4> kGruposInstalacion = {{
    {"Imagenes/", "*.jpg", " - Los ficheros de imágenes están corruptos. Reinstalacion requerida."},
    {"Imagenes/", "*.png", " - Los ficheros de imágenes están corruptos. Reinstalacion requerida."},
    {"Sonidos/", "*.wav", " - Los ficheros de sonidos están corruptos. Reinstalacion requerida."},
    {"Musica/", "*.mp3", " - Los ficheros de música están corruptos. Reinstalacion requerida."},
}};

inline constexpr const char* kFicheroManifiesto = "Borinda_manifiesto.txt";

struct CifrasGrupo {
    std::int64_t ficheros = 0;
    std::int64_t bytes = 0;
    bool operator==(const CifrasGrupo&) const = default;
};
using CifrasInstalacion = std::array<CifrasGrupo, kGruposInstalacion.size()>;

// Counts the files of a group as they are on disk now.
CifrasGrupo CuentaGrupo(const std::string& carpetaInstalacion, const GrupoInstalacion& grupo);

// Written by the resource generator once every file is in place.
void EscribeManifiesto(const std::string& carpetaInstalacion);
std::optional<CifrasInstalacion> LeeManifiesto(const std::string& carpetaInstalacion);

// Ends the program with the group's message when a group does not pass.
void CompruebaInstalacion(Juego& juego);
