// Where each part of the main menu goes, in twips of the 9600 x 6000 design
// (scaled to the screen as every window is, Escala.h), its pictures and its
// gradient. The widget reads this; the rules live in MenuPrincipal.h.
#pragma once

#include <array>
#include <string>

#include "presentation/NombresImagenes.h"
#include "presentation/Rectangulo.h"
#include "shell/MenuPrincipal.h"

inline constexpr int kDegradadoMenu = 20;

// A command with its label and, where it has one, its icon beside it.
struct ComandoMenu {
    OrdenMenu orden;
    OrdenMenu ordenIcono;  // a label and its icon run the same command but for the start
    const char* rotulo;    // exactly as shown, blanks included
    int icono;             // IconoMenu
    Rectangulo lugarIcono;
    Rectangulo lugarRotulo;
};

inline constexpr double kPuntosComandoMenu = 8.5;
inline constexpr double kPuntosTextoMenu = 8;
inline constexpr double kPuntosPequenosMenu = 6.5;
inline constexpr double kPuntosGrupoMenu = 10;
inline constexpr double kPuntosLemasMenu = 7;

inline constexpr std::array<ComandoMenu, 9> kComandosMenu = {{
    {OrdenMenu::ComenzarPartida,
     OrdenMenu::ComenzarPartidaIcono,
     kComenzarPartida,
     MenuPartidaNueva,
     {300, 2150, 400, 400},
     {800, 2150, 3900, 400}},
    {OrdenMenu::CargarPartida,
     OrdenMenu::CargarPartida,
     kCargarPartida,
     MenuCargarPartida,
     {300, 2600, 400, 400},
     {800, 2600, 3900, 400}},
    {OrdenMenu::OpcionesAvanzadas,
     OrdenMenu::OpcionesAvanzadas,
     kOpcionesAvanzadas,
     MenuOpciones,
     {300, 3050, 400, 400},
     {800, 3050, 3900, 400}},
    {OrdenMenu::Mejores,
     OrdenMenu::Mejores,
     kMejores,
     MenuMejores,
     {300, 3500, 400, 400},
     {800, 3500, 3900, 400}},
    {OrdenMenu::Ayuda,
     OrdenMenu::Ayuda,
     kAyudaMenu,
     MenuAyuda,
     {300, 4350, 400, 400},
     {800, 4350, 3900, 400}},
    {OrdenMenu::AcercaDe,
     OrdenMenu::AcercaDe,
     kAcercaDe,
     MenuAcercaDe,
     {300, 4800, 400, 400},
     {800, 4800, 3900, 400}},
    {OrdenMenu::InfoSistema,
     OrdenMenu::InfoSistema,
     kInfoSistema,
     MenuSistema,
     {300, 5250, 400, 400},
     {800, 5250, 3900, 400}},
    {OrdenMenu::Ocultar,
     OrdenMenu::Ocultar,
     kOcultar,
     MenuOcultar,
     {5000, 5250, 400, 400},
     {5500, 5250, 3800, 400}},
    {OrdenMenu::Salir,
     OrdenMenu::Salir,
     kSalir,
     MenuSalir,
     {5000, 4800, 400, 400},
     {5500, 4800, 3800, 400}},
}};

inline constexpr Rectangulo kLugarBanner{300, 150, 7020, 900};
inline constexpr Rectangulo kLugarOcultarArriba{9000, 150, 400, 400};
inline constexpr Rectangulo kLugarReloj{7500, 700, 1890, 300};  // eight pictures side by side
inline constexpr std::array<Rectangulo, 3> kLugaresLemas = {{
    {300, 1100, 9000, 230},
    {300, 1330, 9000, 230},
    {300, 1560, 9000, 230},
}};
inline constexpr Rectangulo kLugarGrupoPartida{300, 1850, 4400, 280};
inline constexpr Rectangulo kLugarGrupoAyuda{300, 4050, 4400, 280};

inline constexpr Rectangulo kLugarRotuloJugadores{5000, 2200, 1300, 280};
inline constexpr std::array<Rectangulo, 3> kLugaresRetratos = {{
    {6300, 1850, 900, 1080},
    {7300, 1850, 900, 1080},
    {8300, 1850, 900, 1080},
}};
inline constexpr Rectangulo kLugarRotuloRetratos{6300, 2950, 2900, 230};
inline constexpr Rectangulo kLugarRotuloNombre{5000, 3250, 1300, 320};
inline constexpr Rectangulo kLugarCajaNombre{6300, 3230, 2900, 340};
inline constexpr Rectangulo kLugarNombreJugador{6300, 3580, 2900, 200};
inline constexpr Rectangulo kLugarRotuloDificultad{5000, 3830, 2300, 300};
inline constexpr Rectangulo kLugarBarraDificultad{7300, 3870, 1200, 220};
inline constexpr Rectangulo kLugarPorcentaje{8550, 3830, 750, 300};

// "Opciones rápidas": the heading, the icons in a row and the text below.
inline constexpr Rectangulo kLugarRotuloRapidas{300, 5700, 1800, 250};
inline constexpr int kIconoRapidoIzquierda = 2100;
inline constexpr int kIconoRapidoArriba = 5680;
inline constexpr int kIconoRapidoLado = 290;
inline constexpr int kIconoRapidoPaso = 330;
inline constexpr Rectangulo kLugarTextoExplicativo{5000, 4280, 4300, 480};
inline constexpr Rectangulo kLugarVersionMenu{5000, 5720, 4300, 230};

// The quick icons that show; 2 and 8 stay hidden.
inline constexpr std::array<int, 6> kIconosRapidosVisibles = {0, 1, 3, 4, 6, 9};
inline constexpr int kIconosRapidos = 10;

// Where quick icon 0..9 goes: the visible ones side by side.
Rectangulo LugarIconoRapido(int icono);
