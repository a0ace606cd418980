// A seat's action on a hand held as a value: the next value and what
// happened, or the original value and why the action was refused.
#pragma once

#include <string>
#include <vector>

#include "rules/Accion.h"
#include "rules/EstadoDeMano.h"
#include "rules/Sucesos.h"

struct ResultadoAplica {
    EstadoDeMano estado;
    std::vector<Suceso> sucesos;
    std::string rechazo;  // empty when the action was applied

    bool Aplicada() const { return rechazo.empty(); }
};

ResultadoAplica Aplica(const EstadoDeMano& estado, int asiento, const Accion& accion);
