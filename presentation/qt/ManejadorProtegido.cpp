#include "presentation/qt/ManejadorProtegido.h"

#include <cstdio>
#include <exception>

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
    try {
        manejador();
    } catch (const ProgramaTerminado&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borinda: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "borinda: error desconocido en %s\n", donde);
    }
}
