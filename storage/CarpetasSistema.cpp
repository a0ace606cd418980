/*
 * Turns a special folder number into a path built from environment variables and the user's home.
 * CarpetaXdg chooses the lookup: the desktop comes from the user's configuration file, while the
 * data folder and the applications folder under it share DatosUsuario. That lookup also creates
 * the data folder, so a query can change the disk.
 */
#include "storage/CarpetasSistema.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "storage/Carpetas.h"

namespace {

std::string Entorno(const char* nombre)
{
    const char* valor = std::getenv(nombre);
    return valor ? std::string(valor) : std::string();
}

std::string Casa()
{
    return Entorno("HOME");
}

// A new account may not have its data folder yet; the desktop's own programs
// create it on first use, and so do we, so that the game's folder can go inside.
std::string DatosUsuario()
{
    std::string ruta = Entorno("XDG_DATA_HOME");
    // A relative value would depend on the current folder, so it counts as unset and the default
    // under HOME is used.
    if (ruta.empty() || ruta.front() != '/') {
        if (Casa().empty()) return {};
        ruta = Casa() + "/.local/share";
    }
    std::error_code ec;
    std::filesystem::create_directories(ruta, ec);
    // The outcome of the creation is not looked at: this test alone decides, and it also accepts a
    // folder that was there before.
    return std::filesystem::is_directory(ruta, ec) ? ruta : std::string();
}

// XDG_DESKTOP_DIR from user-dirs.dirs, with $HOME expanded.
std::string Escritorio()
{
    std::string config = Entorno("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') config = Casa() + "/.config";
    std::ifstream f(config + "/user-dirs.dirs");
    std::string linea;
    std::string ruta;
    while (std::getline(f, linea)) {
        const std::string clave = "XDG_DESKTOP_DIR=\"";
        if (linea.rfind(clave, 0) != 0) continue;
        ruta = linea.substr(clave.size());
        if (const auto fin = ruta.find('"'); fin != std::string::npos) ruta.resize(fin);
        // Drops the five characters of "$HOME": with HOME=/home/u, "$HOME/Escritorio" becomes
        // "/home/u/Escritorio". The loop goes on, so the last matching line wins.
        if (ruta.rfind("$HOME", 0) == 0) ruta = Casa() + ruta.substr(5);
    }
    if (ruta.empty() && !Casa().empty()) ruta = Casa() + "/Desktop";
    std::error_code ec;
    return std::filesystem::is_directory(ruta, ec) ? ruta : std::string();
}

}  // namespace

std::string CarpetaXdg(int identificador)
{
    switch (identificador) {
        case kCarpetaEscritorio:
            return Escritorio();
        case kCarpetaAplicaciones:
            return DatosUsuario();
        case kCarpetaMenuInicio:
        case kCarpetaProgramas: {
            const std::string datos = DatosUsuario();
            return datos.empty() ? std::string() : datos + "/applications";
        }
        default:
            return {};
    }
}
