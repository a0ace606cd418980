// A handler of the core run from Qt's event dispatch, which no exception may
// cross. While the desktop's clock lives, the handler runs as a routine of
// its own, so that its waits suspend it alone; otherwise (windows over a
// headless game) it runs at once. What it throws is written to the error
// output and dropped; ProgramaTerminado ends it quietly.
#pragma once

#include <functional>

class RelojQt;

// donde: what the error line says the handler belonged to. An empty handler
// does nothing.
void EjecutaProtegido(const std::function<void()>& manejador, const char* donde);

// The clock whose routines the handlers of this thread run as; nullptr: none.
void PonRelojDeManejadores(RelojQt* reloj);
