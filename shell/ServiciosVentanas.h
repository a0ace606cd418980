// The windows the main menu, the options screen and the table open but do
// not own: the desktop program connects each one; an empty one does nothing,
// as headless.
#pragma once

#include <functional>

struct Juego;

struct ServiciosVentanas {
    std::function<void(Juego&)> AbreVentanaCarga;    // waits until the window is done
    std::function<void(Juego&)> AbreAyuda;           // the main help page, guarded
    std::function<void(Juego&)> MuestraAcercaDe;     // the about window
    std::function<void(Juego&)> MuestraMejores;      // the records window
    std::function<void(Juego&)> MuestraInfoSistema;  // the system information window
    std::function<void(Juego&)> AbreMezclador;       // the audio mixer, guarded
    std::function<void(Juego&)> OcultaYPara;         // minimise and open the file explorer, guarded
    std::function<void(Juego&)> AbreWeb;             // the banner's page
    std::function<void(Juego&)> AbreConsola;         // a double click on a window's version label
    std::function<void(Juego&)> MuestraEstadisticas;  // the table's statistics window
    std::function<void(Juego&)> MenuAyuda;            // the table's help menu
};
