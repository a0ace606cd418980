#include "presentation/qt/ManejadorProtegido.h"

#include "presentation/Fibras.h"
#include "presentation/qt/RelojQt.h"

namespace {

// The one event loop's thread has one clock; a handler has no other way to it.
thread_local RelojQt* relojDelHilo = nullptr;

}  // namespace

void PonRelojDeManejadores(RelojQt* reloj)
{
    relojDelHilo = reloj;
}

void EjecutaProtegido(const std::function<void()>& manejador, const char* donde)
{
    if (!manejador) return;
    if (relojDelHilo != nullptr) {
        relojDelHilo->Lanza(manejador, donde);
        return;
    }
    EjecutaAtrapando(manejador, donde);
}
