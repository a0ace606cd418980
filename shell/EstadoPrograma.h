// Run flags of the program's life: starting, exiting, the pointer shown.
#pragma once

#include "presentation/RelojYSistema.h"

struct EstadoPrograma {
    bool arrancando = false;
    bool saliendo = false;
    TipoPuntero puntero = PunteroFlecha;
};
