// What the statistics window shows, worked out from the match: the hand
// statistics of both pairs, their luck, the scale and points of the two
// graphs and the lines that describe the match options.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Partida.h"

struct Juego;

// One row of hand statistics: its caption and the count of each pair, the
// person's pair (`nosotros`) first.
struct FilaEstadisticas {
    const char* rotulo;
    std::array<int, 2> veces;
};
std::array<FilaEstadisticas, 6> FilasEstadisticas(const EstadisticasPartida& e, int nosotros);

// A pair's luck: each kind of hand weighed by how rare it is.
int SuertePareja(const EstadisticasPartida& e, int pareja);
// Each pair's share of the luck of both, "75 %", the person's pair first; "0 %"
// both while there is none.
std::array<std::string, 2> PorcentajesSuerte(const EstadisticasPartida& e, int nosotros);

// The points graph's full scale and its four axis labels, bottom to top.
struct EscalaGrafica {
    std::int32_t fondo;
    std::array<const char*, 4> rotulos;
};
// The first scale whose limit the highest value does not pass.
EscalaGrafica EscalaPuntos(std::int32_t maximo);

// A point of a graph as a share of its guides: x 0..1 left to right, y 0..1
// bottom to top (values off the scale are drawn at its edge).
struct PuntoGrafica {
    double x;
    double y;
    bool operator==(const PuntoGrafica&) const = default;
};
inline constexpr int kTopePiedrasGrafica = 40;
// The stones of a pair from point 0 to the pointer. A value above 40 is cut
// to 40 in the record itself.
std::vector<PuntoGrafica> LineaPiedras(GraficasPartida& g, int pareja);
// The human's points from point 0 to the pointer, on the scale of the
// highest of them (at least 1).
struct LineaDePuntos {
    EscalaGrafica escala;
    std::vector<PuntoGrafica> puntos;
};
LineaDePuntos LineaPuntos(const GraficasPartida& g);

// "* Se juega con 8 reyes y 8 pitos" and the other lines of the options.
std::vector<std::string> LineasConfiguracion(Juego& juego);
