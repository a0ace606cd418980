// Where each part of the match options screen goes, in twips of the
// 9600 x 6000 design (scaled as every window is, Escala.h), and its gradient.
// The widget reads this; the rules live in PantallaOpciones.h.
#pragma once

#include <array>

#include "presentation/Rectangulo.h"
#include "shell/VistaOpciones.h"

inline constexpr int kDegradadoOpciones = 30;
inline constexpr Rectangulo kVentanaOpciones{0, 0, 8400, 5800};

inline constexpr double kPuntosCabeceraOpciones = 14;
inline constexpr double kPuntosGrupoOpciones = 10;
inline constexpr double kPuntosTextoOpciones = 9;
inline constexpr double kPuntosPequenosOpciones = 7;

// An option's icon and its label beside it.
struct LugarOpcionPantalla {
    OpcionPantalla opcion;
    Rectangulo icono;
    Rectangulo rotulo;
};

inline constexpr std::array<LugarOpcionPantalla, 10> kLugaresOpciones = {{
    {OpcionPantalla::Piedras, {300, 950, 350, 350}, {750, 950, 3450, 350}},
    {OpcionPantalla::Duracion, {300, 1350, 350, 350}, {750, 1350, 3450, 350}},
    {OpcionPantalla::Reyes, {300, 1750, 350, 350}, {750, 1750, 3450, 350}},
    {OpcionPantalla::Nivel, {300, 2150, 350, 350}, {750, 2150, 3450, 350}},
    {OpcionPantalla::TreintaYUna, {300, 2550, 350, 350}, {750, 2550, 3450, 350}},
    {OpcionPantalla::Voces, {300, 3800, 350, 350}, {750, 3800, 3450, 350}},
    {OpcionPantalla::Taberna, {300, 4200, 350, 350}, {750, 4200, 3450, 350}},
    // Under the players they decide for, and the person's advice after them.
    {OpcionPantalla::CompaneroMaestro, {4500, 3230, 260, 260}, {4840, 3210, 3260, 280}},
    {OpcionPantalla::RivalesMaestros, {4500, 3480, 260, 260}, {4840, 3460, 3260, 280}},
    {OpcionPantalla::ConsejoMaestro, {4500, 3730, 260, 260}, {4840, 3710, 3260, 280}},
}};

inline constexpr Rectangulo kLugarCabeceraOpciones{300, 100, 7800, 420};
inline constexpr Rectangulo kLugarGrupoPartidaOpciones{300, 600, 3900, 300};
inline constexpr Rectangulo kLugarGrupoOtrasOpciones{300, 3050, 3900, 300};
inline constexpr Rectangulo kLugarRotuloNombreOpciones{300, 3400, 1300, 340};
inline constexpr Rectangulo kLugarCajaNombreOpciones{1650, 3400, 2550, 340};
inline constexpr Rectangulo kLugarRotuloDificultadOpciones{300, 4700, 2300, 300};
inline constexpr Rectangulo kLugarBarraDificultadOpciones{2650, 4740, 900, 220};
inline constexpr Rectangulo kLugarPorcentajeOpciones{3600, 4700, 700, 300};

// "Jugadores de la partida": one column per seat 1..3.
inline constexpr Rectangulo kLugarGrupoJugadores{4500, 600, 3600, 300};
inline constexpr int kColumnaJugadorIzquierda = 4500;
inline constexpr int kColumnaJugadorAncho = 1260;
inline constexpr int kPareja = 950;  // " Compañero" or " Pareja contraria"
inline constexpr int kRetratoArriba = 1200;
inline constexpr int kRetratoAncho = 900;
inline constexpr int kRetratoAlto = 1080;
inline constexpr int kNombreArriba = 2300;  // two lines: the label, then the name
inline constexpr int kExperienciaArriba = 2760;
inline constexpr int kBarraExperienciaArriba = 2990;
Rectangulo LugarColumnaJugador(int asiento, int arriba, int alto);

inline constexpr Rectangulo kLugarGrupoLugar{4500, 3990, 3600, 300};
inline constexpr Rectangulo kLugarMiniatura{4500, 4320, 1070, 800};
inline constexpr Rectangulo kLugarDescripcion{5700, 4320, 2400, 800};

inline constexpr Rectangulo kLugarIconoAyudaOpciones{300, 5150, 350, 350};
inline constexpr Rectangulo kLugarRotuloAyudaOpciones{750, 5150, 3450, 350};
inline constexpr Rectangulo kLugarIconoGuardar{4500, 5150, 350, 350};
inline constexpr Rectangulo kLugarRotuloGuardar{4950, 5150, 3150, 350};
inline constexpr Rectangulo kLugarVersionOpciones{300, 5550, 7800, 200};
