// A handler of the core run from Qt's event dispatch, which no exception may
// cross: what it throws is written to the error output and dropped.
#pragma once

#include <functional>

// donde: what the error line says the handler belonged to. An empty handler
// does nothing.
void EjecutaProtegido(const std::function<void()>& manejador, const char* donde);
