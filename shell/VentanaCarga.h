// The commands of the load window: the list it shows, loading the chosen
// match and deleting them all.
#pragma once

#include <string>
#include <vector>

struct Juego;

// Loads a saved match by its file name in the saved-games folder and plays it
// on; an empty name tells the user to choose one.
void CargaPartidaSeleccionada(Juego& juego, const std::string& nombre);

// After the user confirms, deletes every saved match.
void BorraTodasLasPartidas(Juego& juego);

// The saved matches ("mus*.sav", letter case ignored) in name order.
std::vector<std::string> ListaPartidas(Juego& juego);
