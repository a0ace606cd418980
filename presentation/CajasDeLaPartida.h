// The rules' alerts and questions as the table's boxes, waited for while the
// table keeps running.
#pragma once

#include "rules/PeticionesPersona.h"

class CajasDeLaPartida : public PeticionesPersona {
  public:
    void Avisa(Juego& juego, TipoMensaje tipo, const std::string& texto) override;
    bool Pregunta(Juego& juego, TipoMensaje tipo, const std::string& texto) override;
};
