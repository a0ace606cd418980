// The bare rules engine as the benchmarks measure it: a headless table whose
// four seats choose at random among the legal choices, no history file, the
// table's calls not recorded, and hands played one after another in a match
// that never ends.
#pragma once

#include <cstdint>

#include "base/Juego.h"
#include "headless/AsientosDeCodigo.h"
#include "headless/PlataformaSinVentanas.h"
#include "rules/Partida.h"

struct MotorDesnudo {
    explicit MotorDesnudo(std::uint64_t semilla) : juego(plataforma, semilla), asientos(semilla)
    {
        plataforma.Traza().GrabaMesa(false);
        juego.decisiones = &asientos;
        juego.registro.historialEnFichero = false;
        juego.opciones.NivelJuego = 3;
        juego.partida.PartidaEnMarcha = true;
        ReiniciaPartida(juego);
        NuevoJuego(juego);
    }

    void JuegaMano()
    {
        ::JuegaMano(juego);
        // Keep the match going whatever the hand decided.
        juego.partida.PartidaEnMarcha = true;
        juego.partida.PartidaTerminada = false;
        if (juego.partida.JuegoTerminado) {
            juego.tanteo = Tanteo{};
            NuevoJuego(juego);
        }
    }

    PlataformaSinVentanas plataforma;
    Juego juego;
    AsientosAlAzar asientos;
};
