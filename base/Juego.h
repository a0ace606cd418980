// The one state object of the game. Every record a module keeps for the whole
// run is defined in that module's header and aggregated here; routines take
// Juego& first. A test builds a fresh Juego, so nothing leaks between tests.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Registro.h"
#include "human/PanelOpciones.h"
#include "plataforma/Plataforma.h"
#include "players/Estimaciones.h"
#include "players/Personajes.h"
#include "players/Senas.h"
#include "presentation/CajasDeLaPartida.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Director.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"
#include "presentation/ServiciosEscritorio.h"
#include "presentation/ServiciosMesa.h"
#include "presentation/TemporizadorMesa.h"
#include "rules/Asientos.h"
#include "rules/Cartas.h"
#include "rules/DecisionesAsientos.h"
#include "rules/Lances.h"
#include "rules/Mus.h"
#include "rules/OyenteSucesos.h"
#include "rules/Partida.h"
#include "rules/PeticionesPersona.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"
#include "shell/EstadoPrograma.h"
#include "storage/AjustesMaestro.h"
#include "storage/Carpetas.h"
#include "storage/InfoSistema.h"
#include "storage/OpcionesPartida.h"
#include "storage/PartidaSalvada.h"
#include "storage/TablaRecords.h"

struct Juego {
    explicit Juego(Plataforma& plataforma, std::optional<std::uint64_t> semilla = std::nullopt)
        : plataforma(plataforma), semillaFija(semilla)
    {
        if (semilla) azar.Siembra(*semilla);
    }
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    Plataforma& plataforma;
    GeneradorAzar azar;
    std::optional<std::uint64_t> semillaFija;  // tests and the simulator; none: the clock

    EstadoPrograma programa;
    Carpetas carpetas;
    Registro registro;
    ErrorPendiente error;
    OpcionesPartida opciones;
    AjustesMaestro maestro;
    InfoSistema sistema;
    Records records;
    PartidasSalvadas partidasSalvadas;

    // The match: cards and seats, hand values, score, mus and betting state,
    // match flags and statistics. The seats' decisions are owned elsewhere.
    MesaCartas cartas;
    OrdenJugadores orden;
    RelativosJugador relativos;
    NombresAsientos asientos;
    ValoresMano valores;
    Tanteo tanteo;
    EstadoMus mus;
    EstadoApuestas apuestas;
    EstadoPartida partida;
    EstadisticasPartida estadisticas;
    GraficasPartida graficas;
    ServiciosPartida servicios;
    DecisionesAsientos* decisiones = nullptr;

    // Who watches the match and whom it asks: the table's director and boxes
    // unless detached (a playout nobody sees runs with neither).
    Director director;
    CajasDeLaPartida cajasPartida;
    OyenteSucesos* oyente = &director;
    PeticionesPersona* peticiones = &cajasPartida;

    // The computer players: signals, traits of the seated characters, estimates.
    SenasJugadores senas;
    JugadoresMaquina jugadores;
    EstimacionesJugadores estimaciones;

    // What the table says, shows and plays: speech, faces, effects, the
    // table's timer, the message windows.
    EstadoHabla habla;
    EstadoCaras caras;
    EstadoEfectos efectos;
    EstadoMesa mesa;
    EstadoDibujoCartas dibujoCartas;
    EstadoVentanas ventanas;
    EstadoEscritorio escritorio;

    // The human's choice panel.
    PanelOpciones panel;
};
