// Bringing the program up: the steps of startup that do not need a window.
#pragma once

struct Juego;

// Takes the start time the event log counts from (a millisecond early, so the
// first line never shows a negative time).
void MarcaInicioPrograma(Juego& juego);

// Seeds the random source, settles the folders and the logs' headers,
// rotates the history and sets every shared variable to its start value.
void IniciaVariables(Juego& juego);

// The three computer seats drawn as for a new user: seat k gets
// k + 3 × (a draw of 0..3).
void SorteaPersonajes(Juego& juego);
