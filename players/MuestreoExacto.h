// Deals of the hidden cards where some seats' hands must each pass a test of
// their own (what they declared, the signal they were caught at): every
// hand of hidden cards that passes is listed once per seat, and a deal is
// drawn among the choices of one listed hand per seat that share no card,
// each such choice alike. A deal is missing only when none exists (or past
// the walk's bounds, for lists long and clashing nearly everywhere).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/MotorMT64.h"

// A set of cards, bit c for card c.
using ConjuntoCartas = std::uint64_t;

class ManosQueEncajan {
  public:
    // `ocultas`: the cards to deal from; `pasa(k, mano)`: whether the k-th
    // tested seat may hold `mano`, four of them.
    ManosQueEncajan(ConjuntoCartas ocultas, int asientos,
                    const std::function<bool(int, ConjuntoCartas)>& pasa);

    // One hand per tested seat, in order, pairwise without a shared card;
    // empty when no such choice exists.
    std::vector<ConjuntoCartas> Elige(MotorMT64& motor);

  private:
    std::vector<std::vector<ConjuntoCartas>> listas_;
    // Every choice, once drawing at random kept missing: the lists cross so
    // little that they can be walked, and then the draw is still even.
    bool recorridas_ = false;
    std::vector<ConjuntoCartas> todas_;  // one hand per seat, choice after choice

    void Recorre();
};
