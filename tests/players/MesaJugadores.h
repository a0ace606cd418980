// A table for the computer players' decisions: hands from strings, the
// seats' traits, a scripted sequence of draws, and the history caught line
// by line. The mus corrido is over, so signals are allowed.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ComunReglas.h"
#include "base/Registro.h"
#include "players/Personajes.h"
#include "rules/Asientos.h"

struct MesaJugadores : MesaDePrueba {
    MesaJugadores()
    {
        juego.registro.historialEnFichero = false;
        juego.registro.espiaHistorial = [this](std::string_view l) { historial.emplace_back(l); };
        juego.mus.MusCorrido = false;
        juego.partida.PartidaEnMarcha = true;
        juego.apuestas.EstadoLance.fill(kLanceAbierto);
    }

    // Hands of seats 0..3 with the given mano, valued in that order.
    void Manos(const std::array<std::string_view, 4>& manos, int mano = 0)
    {
        juego.orden.Mano = static_cast<std::int16_t>(mano);
        AsignaOrden(juego, 0);
        PonManos(juego, manos);
    }
    void Rasgos(int asiento, double astucia, double senas, double farol, double mus)
    {
        juego.jugadores.rasgos[asiento] = {astucia, senas, farol, mus};
    }
    void Sorteos(std::initializer_list<int> sorteos) { juego.azar.sorteosGuionados = sorteos; }
    std::size_t SorteosPendientes() const { return juego.azar.sorteosGuionados.size(); }
    void Piedras(int nuestras, int suyas)
    {
        juego.tanteo.Piedras = {static_cast<std::int16_t>(nuestras),
                                static_cast<std::int16_t>(suyas)};
    }

    // The lines of the event log: an error report shows there.
    std::vector<std::string> Eventos() const { return Lineas(kFicheroEventos); }
    // Every recorded table call that starts with prefijo.
    std::vector<std::string> Llamadas(std::string_view prefijo) const
    {
        std::vector<std::string> r;
        for (const auto& l : plataforma.Traza().LlamadasMesa())
            if (std::string_view(l).starts_with(prefijo)) r.push_back(l);
        return r;
    }
    std::string Ultima() const { return historial.empty() ? "" : historial.back(); }

    std::vector<std::string> historial;
};
