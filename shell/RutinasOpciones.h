// The routines of the match options, one per option. Each one changes its
// value when the mode says so, shows it where the mode says (the options
// screen, the main menu's quick icons) and writes its history line, whatever
// the mode. A failure is reported with the routine's tag and the caller goes
// on. The characters of the seats have their own routine in
// shell/OpcionJugador.h.
#pragma once

#include <string>

#include "shell/ModoOpcion.h"

struct Juego;

// 30 <-> 40; menu icon 0. Tag "COPPJ".
void OpcionPiedrasPorJuego(Juego& juego, ModoOpcion modo);
// 0 -> 1 -> 3 -> 0 (a 2 read from the file goes to 3); menu icon 1. Tag "COVPP".
void OpcionVacasPorPartida(Juego& juego, ModoOpcion modo);
// Toggles; changed on the options screen it shows its notice. Tag "CORP4".
void OpcionReyesPitos4(Juego& juego, ModoOpcion modo);
// 0 -> 1 -> 2 -> 3 -> 0 with the level's texts; refreshes the difficulty
// (and, on the options screen, the three characters); menu icon 3. Tag "CONDJ".
void OpcionNivelJuego(Juego& juego, ModoOpcion modo);
// Toggles. Tag "CO31R".
void OpcionTreintaYUnaReal(Juego& juego, ModoOpcion modo);
// Toggles; shown on a screen it starts or stops the introduction music; on the
// table (modes 4 and 5) it is the table's speaker; menu icon 4. Tag "COS".
void OpcionVocesActivadas(Juego& juego, ModoOpcion modo);
// Toggles; menu icon 6. Tag "COLT".
void OpcionLenguajeTaberna(Juego& juego, ModoOpcion modo);
// Toggle whether the Maestro decides for seat 2, and for seats 1 and 3; kept
// apart from the options file. Tags "COCM" and "CORM".
void OpcionCompaneroMaestro(Juego& juego, ModoOpcion modo);
void OpcionRivalesMaestros(Juego& juego, ModoOpcion modo);
// Toggle whether the person may ask the Maestro's advice at the table; kept
// with the Maestro's settings.
void OpcionConsejoMaestro(Juego& juego, ModoOpcion modo);
// +1, 22 -> 0; its thumbnail and description on the options screen. Tag "COLDLP".
void OpcionLugarDeLaPartida(Juego& juego, ModoOpcion modo);

// Shows the loaded options on the main menu: stones, length, kings, level,
// vocabulary, 31 real and voices, in this order. Tag "MOPEI".
void AplicaOpciones(Juego& juego);

// The difficulty's label: "132 %".
std::string TextoDificultad(int dificultad);
