/*
 * Heap work for the queue of virtual timers: the children of slot i sit at 2i + 1 and 2i + 2, and
 * a parent goes before them by due time, then by id. Due timers are handed out by id instead, so
 * they are searched for and then removed from whatever slot they hold. The queue stores plain
 * pointers and deletes no timer.
 */
#include "headless/ColaTemporizadores.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kNinguno = static_cast<std::size_t>(-1);

}  // namespace

TemporizadorVirtual* ColaTemporizadores::SacaDebidoEntreVarios(std::int64_t ahora, int despuesDe)
{
    std::size_t mejor = kNinguno;
    BuscaDebido(0, ahora, despuesDe, mejor);
    if (mejor == kNinguno) return nullptr;
    TemporizadorVirtual* t = monticulo_[mejor];
    QuitaEn(mejor);
    return t;
}

void ColaTemporizadores::Quita(const TemporizadorVirtual* t)
{
    const auto it = std::find(monticulo_.begin(), monticulo_.end(), t);
    if (it != monticulo_.end()) QuitaEn(static_cast<std::size_t>(it - monticulo_.begin()));
}

void ColaTemporizadores::BuscaDebido(std::size_t i, std::int64_t ahora, int despuesDe,
                                     std::size_t& mejor) const
{
    // Children are due no earlier than their parent, so one timer not yet due rules out its whole
    // subtree.
    if (i >= monticulo_.size() || monticulo_[i]->vence > ahora) return;
    const int id = monticulo_[i]->id;
    if (id > despuesDe && (mejor == kNinguno || id < monticulo_[mejor]->id)) mejor = i;
    BuscaDebido(2 * i + 1, ahora, despuesDe, mejor);
    BuscaDebido(2 * i + 2, ahora, despuesDe, mejor);
}

void ColaTemporizadores::QuitaEn(std::size_t i)
{
    monticulo_[i] = monticulo_.back();
    monticulo_.pop_back();
    // The timer removed was in the last slot, so nothing moved.
    if (i == monticulo_.size()) return;
    // The timer moved in may come from another branch and belong above or below this slot, so both
    // directions are tried.
    Sube(i);
    Baja(i);
}

void ColaTemporizadores::Sube(std::size_t i)
{
    while (i > 0) {
        const std::size_t padre = (i - 1) / 2;
        if (!Antes(monticulo_[i], monticulo_[padre])) return;
        std::swap(monticulo_[i], monticulo_[padre]);
        i = padre;
    }
}

void ColaTemporizadores::Baja(std::size_t i)
{
    for (;;) {
        std::size_t menor = i;
        for (const std::size_t hijo : {2 * i + 1, 2 * i + 2})
            if (hijo < monticulo_.size() && Antes(monticulo_[hijo], monticulo_[menor]))
                menor = hijo;
        if (menor == i) return;
        std::swap(monticulo_[i], monticulo_[menor]);
        i = menor;
    }
}
