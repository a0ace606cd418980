// The table's texts and controls as the game flow uses them: status caption,
// information box, floating message, questions, the deck marker, bubbles and
// the few buttons the flow shows and hides. Drawing never raises to the flow.
#pragma once

#include <string>

struct Juego;

void MuestraEstado(Juego& juego, const std::string& texto);
// The information box; blocks until the user closes it.
void MuestraInformacion(Juego& juego, const std::string& texto);
// The floating message; OcultaMensaje of the platform hides it.
void MuestraMensaje(Juego& juego, const std::string& texto);
// A question of a kind; true for ACEPTAR, false for CANCELAR.
bool Pregunta(Juego& juego, int tipo, const std::string& texto);
// The deck beside one seat's place (0..3); 100 hides it.
void MuestraBaraja(Juego& juego, int lugar);
// A seat's speech bubble with a text of its own (not a numbered line).
void MuestraBurbuja(Juego& juego, int jugador, const std::string& texto);
// The player information label at a seat; an empty text hides it.
void MuestraInfoJugador(Juego& juego, int jugador, const std::string& texto);
// The "He visto seña" buttons and their icons.
void MuestraBotonesSena(Juego& juego, bool visible);
// The table's save-match button.
void MuestraBotonSalvar(Juego& juego, bool visible);
