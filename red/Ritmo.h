// A connection's rate: a bucket of `rafaga` messages that refills at
// `porSegundo`; a message that finds it empty is refused.
#pragma once

#include <algorithm>
#include <chrono>

namespace Red {

class Ritmo {
  public:
    using Instante = std::chrono::steady_clock::time_point;

    Ritmo(double porSegundo, double rafaga, Instante ahora)
        : porSegundo_(porSegundo), rafaga_(rafaga), fichas_(rafaga), ultimo_(ahora)
    {
    }

    bool Admite(Instante ahora)
    {
        const std::chrono::duration<double> pasado = ahora - ultimo_;
        ultimo_ = ahora;
        fichas_ = std::min(rafaga_, fichas_ + std::max(0.0, pasado.count()) * porSegundo_);
        if (fichas_ < 1) return false;
        fichas_ -= 1;
        return true;
    }

  private:
    double porSegundo_;
    double rafaga_;
    double fichas_;
    Instante ultimo_;
};

}  // namespace Red
