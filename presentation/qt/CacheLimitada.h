// What was made once and may be asked for again (a picture scaled to a size,
// a text drawn), kept by name while the whole stays within a budget of
// bytes: the least recently used goes first. A match shows a new set of
// faces and every card, the bars grow a pixel at a time and the clocks
// change every second, so keeping all of it would grow without end.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

template <typename Valor>
class CacheLimitada {
  public:
    explicit CacheLimitada(std::size_t presupuesto = 0) : presupuesto_(presupuesto) {}

    // A smaller budget lets go at once of what no longer fits.
    void PonPresupuesto(std::size_t bytes)
    {
        presupuesto_ = bytes;
        Recorta();
    }
    // The value kept under the name, now the most recently used; null if none.
    const Valor* Busca(const std::string& clave)
    {
        const auto hallada = indice_.find(clave);
        if (hallada == indice_.end()) return nullptr;
        usos_.splice(usos_.begin(), usos_, hallada->second);
        return &hallada->second->valor;
    }
    // Keeps the value, the most recently used, and lets go of the least
    // recent ones beyond the budget; the new one stays even if it alone
    // exceeds it, for as long as nothing else is asked for.
    const Valor& Pon(const std::string& clave, Valor valor, std::size_t bytes)
    {
        Quita(clave);
        usos_.push_front(Entrada{clave, std::move(valor), bytes});
        indice_.emplace(clave, usos_.begin());
        total_ += bytes;
        Recorta();
        return usos_.front().valor;
    }
    void Vacia()
    {
        usos_.clear();
        indice_.clear();
        total_ = 0;
    }
    std::size_t Bytes() const { return total_; }

  private:
    struct Entrada {
        std::string clave;
        Valor valor;
        std::size_t bytes;
    };
    void Quita(const std::string& clave)
    {
        const auto hallada = indice_.find(clave);
        if (hallada == indice_.end()) return;
        total_ -= hallada->second->bytes;
        usos_.erase(hallada->second);
        indice_.erase(hallada);
    }
    void Recorta()
    {
        while (total_ > presupuesto_ && usos_.size() > 1) {
            const Entrada& ultima = usos_.back();
            total_ -= ultima.bytes;
            indice_.erase(ultima.clave);
            usos_.pop_back();
        }
    }

    std::size_t presupuesto_;
    std::size_t total_ = 0;
    std::list<Entrada> usos_;  // the most recently used first
    std::unordered_map<std::string, typename std::list<Entrada>::iterator> indice_;
};
