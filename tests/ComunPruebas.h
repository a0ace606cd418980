// Small shared pieces of the test programs: a temporary folder and a game on
// the headless platform whose logs go to that folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Juego.h"
#include "headless/PlataformaSinVentanas.h"
#include "storage/FicheroAnsi.h"

// Lines as the game's files hold them: Windows-1252, each ending in CR LF.
inline std::string BytesAnsi(const std::vector<std::string>& lineas)
{
    std::string b;
    for (const auto& l : lineas)
        b += Utf8ACp1252(l) + "\r\n";
    return b;
}

// A new folder of this process's own under the system's temporary folder:
// `prefijo` and six random characters. It stays until someone removes it.
inline std::filesystem::path CarpetaNuevaTemporal(const std::string& prefijo)
{
    std::string plantilla =
        (std::filesystem::temp_directory_path() / (prefijo + "XXXXXX")).string();
    return ::mkdtemp(plantilla.data());
}

// A fresh folder under the system's temporary folder, removed with its content.
class CarpetaTemporal {
  public:
    CarpetaTemporal() : ruta_(CarpetaNuevaTemporal("borinda-prueba-").string() + "/") {}
    ~CarpetaTemporal()
    {
        std::error_code ec;
        std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    // The folder's path, ending in "/".
    const std::string& Ruta() const { return ruta_; }

  private:
    std::string ruta_;
};

// A game with a fixed seed on the headless platform, its data folder ready.
struct MesaDePrueba {
    explicit MesaDePrueba(MomentoLocal inicio = {2025, 1, 5, 12, 0, 0, 0},
                          std::uint64_t semilla = 1)
        : plataforma(inicio), juego(plataforma, semilla)
    {
        std::filesystem::create_directories(carpeta.Ruta() + "Datos");
        juego.carpetas.trabajo = carpeta.Ruta();
        juego.carpetas.datos = carpeta.Ruta() + "Datos/";
        juego.carpetas.partidas = carpeta.Ruta() + "Partidas/";
        juego.registro.inicioPrograma = inicio.hora * 3600.0 + inicio.minuto * 60.0 +
                                        inicio.segundo + inicio.milisegundo / 1000.0 - 0.001;
    }

    // The lines of a file of the data folder, as UTF-8.
    std::vector<std::string> Lineas(const std::string& nombre) const
    {
        const auto bytes = LeeBytes(juego.carpetas.datos + nombre);
        return bytes ? LineasAnsi(*bytes) : std::vector<std::string>{};
    }

    CarpetaTemporal carpeta;
    PlataformaSinVentanas plataforma;
    Juego juego;
};
