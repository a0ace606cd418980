#include "presentation/qt/ManejadorProtegido.h"

#include <cstdio>
#include <exception>

void EjecutaProtegido(const std::function<void()>& manejador, const char* donde)
{
    if (!manejador) return;
    try {
        manejador();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borinda: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "borinda: error desconocido en %s\n", donde);
    }
}
