// What the rules ask of the person at the table and wait for: an alert read,
// a question answered. Input, not show, so it has its own narrow door; a
// match without one reads nothing and answers no.
#pragma once

#include <string>

#include "plataforma/CajasMensaje.h"

struct Juego;

class PeticionesPersona {
  public:
    virtual ~PeticionesPersona() = default;
    // Returns once the alert is read.
    virtual void Avisa(Juego& juego, TipoMensaje tipo, const std::string& texto) = 0;
    // True for Aceptar.
    virtual bool Pregunta(Juego& juego, TipoMensaje tipo, const std::string& texto) = 0;
};

// Through the match's door; without one an alert is skipped and a question
// answered no.
void AvisaPersona(Juego& juego, TipoMensaje tipo, const std::string& texto);
bool PreguntaPersona(Juego& juego, TipoMensaje tipo, const std::string& texto);
