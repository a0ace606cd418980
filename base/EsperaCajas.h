// The waits of the alert and the question. The platform only shows a box and
// hands its answer back through EntradaCajas; the routine that asked blocks
// here, in Pausa steps of 250 ms, so timers, clicks and the pause button keep
// running while a box is up.
#pragma once

#include <string>

#include "plataforma/CajasMensaje.h"

struct Juego;

// Hands the platform the entry that records the boxes' answers in
// juego.ventanas.
void ConectaCajas(Juego& juego);

// Shows the alert and blocks until it is read. Dropped while another alert is
// up.
void EsperaAviso(Juego& juego, TipoMensaje tipo, const std::string& texto);

// Shows the question and blocks until it is answered; true for Aceptar.
// While another question is up it asks nothing and returns the last answer.
bool EsperaPregunta(Juego& juego, TipoMensaje tipo, const std::string& texto);
