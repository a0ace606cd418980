// A step of the program's start or end that must not stop the steps after it:
// its failure is dropped. Only the end of the program passes through.
#pragma once

#include "plataforma/RelojYSistema.h"

template <class Paso>
void IgnoraFallo(Paso&& paso)
{
    try {
        paso();
    } catch (const ProgramaTerminado&) {
        throw;
    } catch (...) {
    }
}
