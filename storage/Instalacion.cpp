/*
 * Checks the resource files on disk against figures recorded in a manifest. EscribeManifiesto and
 * CompruebaInstalacion both count through CuentaGrupo, so the same folder and pattern rules hold
 * on both sides, and LeeManifiesto pairs lines with groups by key. Adding a group, or changing its
 * folder or pattern, makes an existing manifest unusable until it is written again.
 */
#include "storage/Instalacion.h"

#include <fnmatch.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "base/Errores.h"
#include "base/Juego.h"
#include "storage/FicheroAnsi.h"

namespace fs = std::filesystem;

namespace {

std::string Clave(const GrupoInstalacion& grupo)
{
    return std::string(grupo.carpeta) + grupo.patron;
}

}  // namespace

CifrasGrupo CuentaGrupo(const std::string& carpetaInstalacion, const GrupoInstalacion& grupo)
{
    CifrasGrupo cifras;
    std::error_code ec;
    // A folder that cannot be opened yields no entries and so a count of zero, which the check
    // rejects. Subfolders are not entered.
    for (const auto& entrada : fs::directory_iterator(carpetaInstalacion + grupo.carpeta, ec)) {
        const std::string nombre = entrada.path().filename().string();
        // With no flags the match is case sensitive: "A.JPG" is not counted under "*.jpg".
        if (!entrada.is_regular_file(ec) || fnmatch(grupo.patron, nombre.c_str(), 0) != 0) {
            continue;
        }
        ++cifras.ficheros;
        cifras.bytes += static_cast<std::int64_t>(entrada.file_size(ec));
    }
    return cifras;
}

void EscribeManifiesto(const std::string& carpetaInstalacion)
{
    std::vector<std::string> lineas;
    for (const auto& grupo : kGruposInstalacion) {
        const CifrasGrupo cifras = CuentaGrupo(carpetaInstalacion, grupo);
        lineas.push_back(Clave(grupo) + " " + std::to_string(cifras.ficheros) + " " +
                         std::to_string(cifras.bytes));
    }
    EscribeFicheroAnsi(carpetaInstalacion + kFicheroManifiesto, lineas);
}

std::optional<CifrasInstalacion> LeeManifiesto(const std::string& carpetaInstalacion)
{
    const auto bytes = LeeBytes(carpetaInstalacion + kFicheroManifiesto);
    if (!bytes) return std::nullopt;
    CifrasInstalacion cifras;
    std::array<bool, kGruposInstalacion.size()> visto{};
    for (const std::string& linea : LineasAnsi(*bytes)) {
        std::istringstream campos(linea);
        std::string clave;
        CifrasGrupo grupo;
        // A line without a key and two numbers is skipped; if a key is repeated, its last line
        // counts.
        if (!(campos >> clave >> grupo.ficheros >> grupo.bytes)) continue;
        for (std::size_t i = 0; i < kGruposInstalacion.size(); ++i) {
            if (clave != Clave(kGruposInstalacion[i])) continue;
            cifras[i] = grupo;
            visto[i] = true;
        }
    }
    // A manifest lacking even one group is discarded whole, so no group is compared with default
    // zeros.
    for (const bool v : visto) {
        if (!v) return std::nullopt;
    }
    return cifras;
}

void CompruebaInstalacion(Juego& juego)
{
    const std::string carpeta =
        juego.carpetas.instalacion.empty() ? "./" : juego.carpetas.instalacion;
    const auto esperadas = Protegido(
        juego, "VFIBDA", [&] { return LeeManifiesto(carpeta); },
        std::optional<CifrasInstalacion>{});
    for (std::size_t i = 0; i < kGruposInstalacion.size(); ++i) {
        const GrupoInstalacion& grupo = kGruposInstalacion[i];
        const CifrasGrupo halladas = Protegido(
            juego, "VNYTF", [&] { return CuentaGrupo(carpeta, grupo); }, CifrasGrupo{});
        // An empty group fails even if the manifest also says 0. With 500000 bytes recorded and
        // the same number of files, 501024 passes and 501025 does not. Without a manifest the
        // first group already fails.
        const bool pasa = esperadas && halladas.ficheros > 0 &&
                          halladas.ficheros == (*esperadas)[i].ficheros &&
                          std::llabs(halladas.bytes - (*esperadas)[i].bytes) <= 1024;
        if (!pasa) {
            ErrorCritico(juego,
                         std::string("Ha ocurrido un problema con los ficheros de instalación del "
                                     "Borinda. Borre esta instalación y reinstale el Borinda.") +
                             grupo.mensaje);
        }
    }
}
