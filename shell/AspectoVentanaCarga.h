// The load window's texts, its pictures and where each part goes, in twips
// of the 9600 x 6000 design (scaled as every window is, Escala.h).
#pragma once

#include <array>
#include <string>

#include "presentation/Rectangulo.h"

inline constexpr const char* kTituloVentanaCarga = "Cargar Partida salvada";
inline constexpr const char* kRotuloListaCarga =
    "En la lista aparecen todas las partidas salvadas con anterioridad";
inline constexpr const char* kExplicacionCarga =
    "\"Elige la partida que quieres continuar. Aparece la fecha como año-mes-día. Las partidas "
    "más recientes aparecen al final. Una vez cargada una partida, se borrará de la lista porque "
    "durante la partida puede generar otra partida salvada.\"";
inline constexpr const char* kSinPartidasSalvadas =
    "No hay ninguna partida salvada que se pueda cargar.";

// A new command needs a row in kComandosCarga and a case in ImagenComandoCarga; without the case
// its picture name comes back empty.
enum class OrdenCarga { Cargar, Nueva, Borrar, Cancelar };

// The icon and the label have separate rectangles, so each can be placed on its own while sharing
// one order.
struct ComandoCarga {
    OrdenCarga orden;
    const char* rotulo;  // exactly as shown, blanks included
    Rectangulo lugarIcono;
    Rectangulo lugarRotulo;
};

// The rectangles below are measured inside this window: left, top, width and height, so the usual
// 300 + 7800 ends at 8100 and leaves 300 on the right.
inline constexpr Rectangulo kVentanaCarga{0, 0, 8400, 5000};
inline constexpr Rectangulo kLugarRotuloLista{300, 150, 7800, 300};
inline constexpr Rectangulo kLugarExplicacion{300, 500, 7800, 900};
inline constexpr Rectangulo kLugarCarpeta{300, 1500, 7800, 250};
// Ends at 3600 across and 4400 down: that leaves 300 before the command icons at 3900 and 150
// above the version line at 4550.
inline constexpr Rectangulo kLugarLista{300, 1800, 3300, 2600};
inline constexpr Rectangulo kLugarVersion{300, 4550, 7800, 250};
inline constexpr double kPuntosTextoCarga = 10;
inline constexpr double kPuntosPequenosCarga = 7;
inline constexpr double kPuntosComandoCarga = 8;

// Rows are 700 apart, from 1800 to 3900, so the last ends at 4300, still beside the list. Each
// label starts 100 after its icon: 3900 + 400 + 100 = 4400.
inline constexpr std::array<ComandoCarga, 4> kComandosCarga = {{
    {OrdenCarga::Cargar,
     " Cargar partida seleccionada ",
     {3900, 1800, 400, 400},
     {4400, 1800, 3800, 400}},
    {OrdenCarga::Nueva,
     " Comenzar una partida nueva",
     {3900, 2500, 400, 400},
     {4400, 2500, 3800, 400}},
    {OrdenCarga::Borrar,
     " Borrar todas las partidas salvadas",
     {3900, 3200, 400, 400},
     {4400, 3200, 3800, 400}},
    {OrdenCarga::Cancelar,
     " Cancelar y Cerrar esta ventana",
     {3900, 3900, 400, 400},
     {4400, 3900, 3800, 400}},
}};

// The picture beside a command, and the window's own.
std::string ImagenComandoCarga(OrdenCarga orden);
std::string ImagenVentanaCarga();
inline constexpr int kDegradadoVentanaCarga = 26;
