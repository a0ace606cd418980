// The spine of a match: games after games, hands after hands, until the match
// is over; its flags, the hand statistics and the graph pointers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct Juego;

struct EstadoPartida {
    bool PartidaEnMarcha = false;   // the match loop is running
    bool MesaActiva = false;        // the table's timer works
    bool PartidaTerminada = false;  // no further game starts
    bool JuegoTerminado = false;    // the current game has just been won
    bool SalvarAlTerminar = false;  // save and quit at the end of this hand
    bool PartidaCargada = false;    // this match came from a saved file
    bool SalirDelPrograma = false;  // the end of the match asked to leave the program
};

// Per-pair hand statistics of the match (index 0 Nosotros, 1 Ellos).
struct EstadisticasPartida {
    std::array<std::int16_t, 2> NumeroGrande{};
    std::array<std::int16_t, 2> NumeroChica{};
    std::array<std::int16_t, 2> NumeroMedias{};
    std::array<std::int16_t, 2> NumeroDuples{};
    std::array<std::int16_t, 2> Numero31{};
    std::array<std::int16_t, 2> NumeroJuego{};
    // The person's questions to the Maestro: only for the statistics window,
    // the saved match keeps its lines as they were.
    int ConsejosPedidos = 0;
};

// The per-hand graphs of the match: ring positions 1..255 (0 and 256 unused
// by the rings); slot 0 of a point is Nosotros, slot 1 Ellos.
inline constexpr int kPuntosGrafica = 257;
struct GraficasPartida {
    std::int16_t PunteroGraficaPiedras = 1;
    std::int16_t PunteroGraficaJuegos = 1;
    std::int16_t PunteroGraficaVacas = 1;
    std::int16_t PunteroGraficaPuntos = 1;
    std::array<std::array<std::int16_t, 3>, kPuntosGrafica> GraficaPiedras{};
    std::array<std::array<std::int16_t, 3>, kPuntosGrafica> GraficaJuegos{};
    std::array<std::array<std::int16_t, 3>, kPuntosGrafica> GraficaVacas{};
    std::array<std::int32_t, kPuntosGrafica> GraficaPuntos{};
};

// What a match needs from the modules above the rules (records, saved games,
// windows, the exit routine). The shell fills them; an empty one is skipped,
// as in the headless runs.
struct ServiciosPartida {
    std::function<void(Juego&)> PreparaVentanaMesa;  // the window steps of the table
    std::function<void(Juego&)> LeeRecords;          // refresh at every match start
    std::function<void(Juego&)> GuardaOpciones;
    std::function<std::int32_t(Juego&)> CalculaPuntos;  // the human's score for the graph
    std::function<void(Juego&)> GuardaRecords;          // and show the best players
    std::function<void(Juego&)> SalvaPartida;
    std::function<void(Juego&)> BorraPartidaCargada;
    // The windows of a key of CierraVentanas ("inicio", "no_principal"...).
    std::function<void(Juego&, const std::string& clave)> CierraVentanas;
    std::function<void(Juego&)> TocaIntro;  // the introduction music, when voices are on
    std::function<void(Juego&)> ParaIntro;
    std::function<void(Juego&)> AyudaDescarte;   // the help page on discarding
    std::function<void(Juego&)> AlTerminarMano;  // an observer after every hand (simulator)
};

// Closes the windows of that key through the service; nothing without it.
void CierraVentanasDe(Juego& juego, const std::string& clave);

// A fresh match: score, statistics and graphs to zero, mus corrido on.
void ReiniciaPartida(Juego& juego);
// Runs a whole match and returns when it is over; a second call while one
// runs returns at once.
void BucleDePartida(Juego& juego);
// From the load screen when no saved match was loaded.
void NuevaPartida(Juego& juego);
void NuevoJuego(Juego& juego);
// One hand of the loop: deal and mus, lances, statistics, count, end of the
// match, the pause after it.
void JuegaMano(Juego& juego);
void EstadisticasMano(Juego& juego);
// Moves the four graph pointers on one hand (1..255 in a ring), then AnotaGrafica.
void AvanzaGraficas(Juego& juego);
// Records the current stones, games and cows of both pairs and the human's
// points at the graph pointers. Tag "CGR".
void AnotaGrafica(Juego& juego);
