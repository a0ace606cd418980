// The help, information, statistics and records windows of the desktop
// program, with the trick console: each is made on its first use and lives
// until the process ends. One call registers them all in the game's hooks.
#pragma once

struct Juego;
class PlataformaQt;

// Before the first match: the hooks reach the windows through the game.
void ConectaVentanasAyuda(Juego& juego, PlataformaQt& plataforma);
