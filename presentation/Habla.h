// What the seats say and the faces they make. For now every call only hands
// the numbered line to the platform; choosing the variant, the clip and the
// mouth timing lives here once the speech is built.
#pragma once

struct Juego;

// Seat jugador says line frase; parametro fills the line's number or seat.
void Habla(Juego& juego, int jugador, int frase, int parametro = 0);

// Seat jugador shows expression codigo (0 neutral).
void PonExpresion(Juego& juego, int jugador, int codigo);
