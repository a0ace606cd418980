// The statistics window ("Situación y configuración de la partida"), opened
// from the table: it pauses the match while it is up and closes only by its
// own command. A window shows ContenidoEstadisticas through
// VistaEstadisticas and hands its close command to CierraEstadisticas.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/Estadisticas.h"

struct Juego;

inline constexpr const char* kTituloEstadisticas = "Situación y configuración de la partida";

// Everything the window shows, filled in when it opens.
struct ContenidoEstadisticas {
    std::string version;
    std::array<FilaEstadisticas, 6> filas{};
    std::array<std::string, 2> suerte;                 // "PORCENTAJE DE SUERTE" of each pair
    std::string puntos;                                // beside "Su PUNTUACIÓN actual"
    int dificultad = 0;                                // 0..200, the "Dificultad de la partida" bar
    std::array<std::vector<PuntoGrafica>, 2> piedras;  // green Nosotros, cyan Ellos
    LineaDePuntos puntosHumano;                        // green
    std::vector<std::string> opciones;
};

class VistaEstadisticas {
  public:
    virtual ~VistaEstadisticas() = default;
    // Shows the window with its content; returns at once.
    virtual void Muestra(const ContenidoEstadisticas& contenido) = 0;
    virtual void Cierra() = 0;
};

struct EstadoEstadisticas {
    bool abierta = false;  // the guard against a second opening
};

// Effect 10, the match paused, the window shown with the current point of the
// graphs recorded first. A second call while it is up does nothing. Tags
// "ME" (opening), "CFE" (content), "PGFE" (graphs).
void MuestraEstadisticas(Juego& juego, VistaEstadisticas& vista, EstadoEstadisticas& estado);
// " Cerrar esta ventana": effect 10, the match resumes, the window closes.
void CierraEstadisticas(Juego& juego, VistaEstadisticas& vista, EstadoEstadisticas& estado);
