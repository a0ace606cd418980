// Sound effects by number. For now the call only hands the number to the
// platform; the clip names and the busy flags live here once sound is built.
#pragma once

struct Juego;

void EfectoSonido(Juego& juego, int numero);
