// The help, information, statistics and records windows of the desktop
// program, with the trick console: each is made on its first use and lives
// as long as the game's hooks, which one call fills.
#pragma once

struct Juego;

// Before the first match: the hooks reach the windows through the game.
void ConectaVentanasAyuda(Juego& juego);
