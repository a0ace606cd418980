// Bringing the program up: the steps of startup that do not need a window.
#pragma once

struct Juego;

// The whole startup, each step trapping its own failure, from the floating
// message "Iniciando el Borinda, espere un momento..." to the main menu shown
// with the introduction music. Folder and installation failures are critical.
void Arranque(Juego& juego);

// Takes the start time the event log counts from (a millisecond early, so the
// first line never shows a negative time).
void MarcaInicioPrograma(Juego& juego);

// Seeds the random source, settles the folders and the logs' headers,
// rotates the history and sets every shared variable to its start value.
void IniciaVariables(Juego& juego);

// The start values alone, once the folders are settled: the screen, a fresh
// match, the default records table, the default options and the run's card
// back.
void IniciaEstado(Juego& juego);

// The startup steps that read the user's files: the machine's description,
// the options, the records with the human's current row, and the system
// description written to both logs.
void CargaDatosDeArranque(Juego& juego);

// Hands the match loop the file routines it calls: records, options, the
// human's score, saving and deleting matches.
void ConectaFicheros(Juego& juego);
