// The virtual clock's timers that wait to fall due, in a heap on their due
// time: the earliest is at hand, and a due one comes out without a scan of
// the others.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

struct TemporizadorVirtual {
    int id;  // the order of creation
    int periodoMs;
    std::int64_t vence;
    std::function<void()> alVencer;
    std::function<int(int)> cuentaVacios;  // see CreaTemporizadorContable; may be empty
    bool enCurso = false;
    bool parado = false;  // stopped while its callback ran
};

class ColaTemporizadores {
  public:
    // The earliest due time; INT64_MAX when none waits.
    std::int64_t Primero() const
    {
        return monticulo_.empty() ? INT64_MAX : monticulo_.front()->vence;
    }
    void Pon(TemporizadorVirtual* t)
    {
        monticulo_.push_back(t);
        if (monticulo_.size() > 1) Sube(monticulo_.size() - 1);
    }
    // Of the timers due by ahora, the first created after the id despuesDe,
    // taken out; null when there is none. Most often the earliest is the only
    // one due, and none other is looked at.
    TemporizadorVirtual* SacaDebido(std::int64_t ahora, int despuesDe)
    {
        if (monticulo_.empty() || monticulo_.front()->vence > ahora) return nullptr;
        if (monticulo_.size() == 1) {
            TemporizadorVirtual* t = monticulo_.front();
            if (t->id <= despuesDe) return nullptr;
            monticulo_.pop_back();
            return t;
        }
        return SacaDebidoEntreVarios(ahora, despuesDe);
    }
    void Quita(const TemporizadorVirtual* t);

    // The earliest, when it is due by ahora and no other is; null otherwise.
    TemporizadorVirtual* UnicoDebido(std::int64_t ahora) const
    {
        if (monticulo_.empty() || monticulo_.front()->vence > ahora) return nullptr;
        for (std::size_t hijo = 1; hijo <= 2 && hijo < monticulo_.size(); ++hijo)
            if (monticulo_[hijo]->vence <= ahora) return nullptr;
        return monticulo_.front();
    }
    // The earliest due time but for the earliest timer's; INT64_MAX when none.
    std::int64_t SegundoVence() const
    {
        std::int64_t vence = INT64_MAX;
        for (std::size_t hijo = 1; hijo <= 2 && hijo < monticulo_.size(); ++hijo)
            vence = std::min(vence, monticulo_[hijo]->vence);
        return vence;
    }
    // The earliest timer falls due later, at vence.
    void AplazaPrimero(std::int64_t vence)
    {
        monticulo_.front()->vence = vence;
        if (monticulo_.size() > 1) Baja(0);
    }

  private:
    static bool Antes(const TemporizadorVirtual* a, const TemporizadorVirtual* b)
    {
        return a->vence < b->vence || (a->vence == b->vence && a->id < b->id);
    }
    TemporizadorVirtual* SacaDebidoEntreVarios(std::int64_t ahora, int despuesDe);
    void Sube(std::size_t i);
    void Baja(std::size_t i);
    void QuitaEn(std::size_t i);
    // The due ones sit in a subtree at the root: only those are visited.
    void BuscaDebido(std::size_t i, std::int64_t ahora, int despuesDe, std::size_t& mejor) const;

    std::vector<TemporizadorVirtual*> monticulo_;
};
