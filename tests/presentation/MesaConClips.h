// A headless table with an installation folder of its own, where a test puts
// the clip files it wants found, of the sizes it wants timed.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "base/Registro.h"
#include "presentation/Clips.h"

struct MesaConClips : MesaDePrueba {
    explicit MesaConClips(MomentoLocal inicio = {2025, 1, 5, 12, 0, 0, 0}) : MesaDePrueba(inicio)
    {
        juego.carpetas.instalacion = carpeta.Ruta();
        std::filesystem::create_directories(carpeta.Ruta() + kCarpetaSonidos);
    }

    // A clip file of that many bytes; its estimate is bytes × 1100 / 22168 ms.
    void Clip(const std::string& nombre, std::size_t bytes = 100)
    {
        std::ofstream(carpeta.Ruta() + kCarpetaSonidos + FicheroClip(nombre), std::ios::binary)
            << std::string(bytes, '\x80');
    }

    std::string Ruta(const std::string& nombre) const
    {
        return carpeta.Ruta() + kCarpetaSonidos + FicheroClip(nombre);
    }

    // Every recorded table call that starts with prefijo.
    std::vector<std::string> Llamadas(std::string_view prefijo) const
    {
        std::vector<std::string> r;
        for (const auto& l : plataforma.Traza().LlamadasMesa())
            if (std::string_view(l).starts_with(prefijo)) r.push_back(l);
        return r;
    }

    // The event log's lines.
    std::vector<std::string> Eventos() const { return Lineas(kFicheroEventos); }

    std::int64_t Ms() const { return plataforma.Reloj().MilisegundosVirtuales(); }
};
