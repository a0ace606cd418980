// The load window ("Cargar Partida salvada"): the saved matches in a list and
// four commands. AbreVentanaCarga shows it through VistaVentanaCarga and waits
// until a command is done with it; the window hands each command to one of the
// functions below, which run inside that wait.
#pragma once

#include <string>
#include <vector>

struct Juego;

// What the window shows when it opens.
struct ContenidoVentanaCarga {
    std::vector<std::string> partidas;  // file names, in the list's order
    std::string carpeta;                // the saved-games folder, above the list
    std::string version;
};

class VistaVentanaCarga {
  public:
    virtual ~VistaVentanaCarga() = default;
    // Shows the window above all others and returns at once.
    virtual void Muestra(const ContenidoVentanaCarga& contenido) = 0;
    virtual void AlFrente() = 0;
    virtual void Cierra() = 0;
};

// The main menu's " Cargar partida salvada ": does nothing while the window
// is open or the program is starting; otherwise shows it (effects 10 and 13)
// and brings it to the front every 250 ms until a command closes it. Tag "AFCP".
void AbreVentanaCarga(Juego& juego, VistaVentanaCarga& vista);

// The window's commands. Loading (label, icon or a double click on the list;
// an empty name when nothing is selected) and a new match close the window
// and leave the match they choose to the routine that opened it, which plays
// it before its wait returns. Cancelling is also the window's close box and
// Escape.
void OrdenCargarPartida(Juego& juego, VistaVentanaCarga& vista, const std::string& nombre);
void OrdenPartidaNueva(Juego& juego, VistaVentanaCarga& vista);
void OrdenCancelarCarga(Juego& juego);

// What the window shows now: the list and, when the folder holds no saved
// match, nothing to choose from.
ContenidoVentanaCarga ContenidoCarga(Juego& juego);

// Loads a saved match by its file name in the saved-games folder and plays it
// on; an empty name tells the user to choose one.
void CargaPartidaSeleccionada(Juego& juego, const std::string& nombre);

// After the user confirms, deletes every saved match.
void BorraTodasLasPartidas(Juego& juego);

// The saved matches ("mus*.sav", letter case ignored) in name order.
std::vector<std::string> ListaPartidas(Juego& juego);
