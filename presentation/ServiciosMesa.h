// The table's texts and controls as the game flow uses them: status caption,
// information box, floating message, questions, the deck marker, bubbles and
// the few buttons the flow shows and hides. Drawing never raises to the flow.
#pragma once

#include <string>

#include "plataforma/CajasMensaje.h"

struct Juego;

// The message windows: at most one of each kind is up at a time, and a
// request while it is up is dropped, not queued. The answers stay readable.
struct EstadoVentanas {
    bool InformacionAbierta = false;
    bool preguntaVisible = false;
    bool avisoVisible = false;
    bool RespuestaSi = false;
    bool RespuestaNo = false;
    bool AvisoLeido = false;
    bool MensajeVisible = false;  // the floating message is up
};

void MuestraEstado(Juego& juego, const std::string& texto);
// The information box: effect 11, then it stays for about a second per 30
// characters plus one (pauses of 500 ms, its progress bar filling) unless it
// is closed sooner. Dropped while another one is up.
void MuestraInformacion(Juego& juego, const std::string& texto);
// The box's limit for a text: characters × 2 / 3 + 20, counted in tens, one
// half-second pause a ten.
double LimiteInformacion(const std::string& texto);
// A click on the box (or LiberaDialogos) closes it.
void CierraInformacion(Juego& juego);
// An alert of a kind (1 attention, 3 cross, other information); blocks until
// read. Dropped while another alert is up.
void Aviso(Juego& juego, TipoMensaje tipo, const std::string& texto);
// One of the eight colours of the labels, as a colour value.
int ColorAleatorio(Juego& juego);
// The floating message: shown without waiting, then pending events run once
// so that it paints before the step it announces.
void MuestraMensaje(Juego& juego, const std::string& texto);
void OcultaMensaje(Juego& juego);
// A question of a kind; true for ACEPTAR, false for CANCELAR. While another
// question is up it asks nothing and returns the last answer.
bool Pregunta(Juego& juego, TipoMensaje tipo, const std::string& texto);
// A seat's speech bubble with a text of its own (not a numbered line).
void MuestraBurbuja(Juego& juego, int jugador, const std::string& texto);
// The player information label at a seat; an empty text hides it.
void MuestraInfoJugador(Juego& juego, int jugador, const std::string& texto);
// The "He visto seña" buttons and their icons.
void MuestraBotonesSena(Juego& juego, bool visible);
// The table's save-match button.
void MuestraBotonSalvar(Juego& juego, bool visible);
