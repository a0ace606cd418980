// Saved matches: a match interrupted after a count is written to a new file
// of the saved-games folder and can be continued another day. The file of a
// loaded match is deleted when that match ends or is saved again, so a match
// is never continued twice from the same file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Lectura.h"
#include "storage/OpcionesPartida.h"

inline constexpr int kPuntosGuardados = 256;
inline constexpr std::size_t kTopeValorPartida = 16;
inline constexpr const char* kTituloPartidaSalvada = "Borinda. Partida de mus salvada";

// One point of the graphs as the file keeps it.
struct PuntoGuardado {
    std::int16_t piedrasNosotros = 0;
    std::int16_t piedrasEllos = 0;
    std::int32_t puntos = 0;
};

// Exactly what a saved-game file holds. Index 0 is Nosotros, 1 Ellos.
struct DatosPartida {
    std::array<std::int16_t, 2> vacas{};
    std::array<std::int16_t, 2> juegos{};
    std::array<std::int16_t, 2> piedras{};
    std::int16_t mano = 0;
    std::array<std::int16_t, 2> NumeroGrande{};
    std::array<std::int16_t, 2> NumeroChica{};
    std::array<std::int16_t, 2> NumeroMedias{};
    std::array<std::int16_t, 2> NumeroDuples{};
    std::array<std::int16_t, 2> Numero31{};
    std::array<std::int16_t, 2> NumeroJuego{};
    OpcionesPartida opciones;
    std::int16_t PunteroGraficaPiedras = 1;
    std::int16_t PunteroGraficaJuegos = 1;
    std::int16_t PunteroGraficaVacas = 1;
    std::int16_t PunteroGraficaPuntos = 1;
    std::array<PuntoGuardado, kPuntosGuardados> grafica{};
};

// Run state of the saved matches.
struct PartidasSalvadas {
    std::string PartidaCargada;  // file name without folder; empty when none
    bool VentanaCargaAbierta = false;
    bool CierraVentanaCarga = false;
    // The match the load window's command chose, left for the routine that
    // opened the window: it plays there, at the table that routine seated.
    enum class Eleccion { Ninguna, Cargar, Nueva };
    Eleccion eleccion = Eleccion::Ninguna;
    std::string elegida;  // for Cargar; empty when nothing was selected
};

// The 43 lines and the 768 graph lines of a file (UTF-8).
std::vector<std::string> LineasPartida(const DatosPartida& datos, const std::string& fecha,
                                       const std::string& hora);

// Pure reader: applies every known key of the bytes to datos (values cut to 16
// characters; "DatosGraficas" is followed by the 768 graph numbers); a missing
// key keeps its value. The score, mano and graph pointers are then brought
// into range, also after a failure. Whole only when it reads through the
// graph, the last thing the program writes, to a line end: a value that does
// not convert, a file cut anywhere or one that is no saved match is not.
Lectura LeePartidaDeBytes(std::string_view bytes, DatosPartida& datos);
