#include "presentation/AgendaVirtual.h"

#include <algorithm>

void AgendaVirtual::Programa(int ms, std::function<void()> accion)
{
    pendientes_.emplace(std::make_pair(ahora_ + std::max(ms, 0), orden_++), std::move(accion));
}

bool AgendaVirtual::Avanza()
{
    if (pendientes_.empty()) return false;
    auto primera = pendientes_.begin();
    ahora_ = primera->first.first;
    // Out of the agenda before it runs: the action may program more.
    const std::function<void()> accion = std::move(primera->second);
    pendientes_.erase(primera);
    accion();
    return true;
}
