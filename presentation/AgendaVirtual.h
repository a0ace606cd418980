// Virtual time for the desktop's tests: waits and timers come due in the
// order of their game time, not of the wall clock. Time stands still while
// anything runs and jumps to the next due moment once everything waits, so
// a match through the real windows runs as fast as its work allows and its
// order of events does not depend on the machine's load. No Qt here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class AgendaVirtual {
  public:
    // Milliseconds of game time since the agenda began.
    std::int64_t Ahora() const { return ahora_; }
    bool Vacia() const { return pendientes_.empty(); }

    // accion comes due ms from now; at equal times, in the order given.
    void Programa(int ms, std::function<void()> accion);
    // Time moves to the earliest due action, which runs. False when nothing waits.
    bool Avanza();

  private:
    std::int64_t ahora_ = 0;
    std::uint64_t orden_ = 0;
    std::map<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> pendientes_;
};
