#include "players/MesaDelMaestro.h"

MomentoLocal RelojDelMaestro::Ahora() const
{
    // From noon of a fixed day, round the clock: a hand reads the time only
    // for its pace, never for its date.
    if (msDelMomento_ == ms_) return momento_;
    constexpr std::int64_t kMediodia = 12 * 3600 * 1000LL;
    const std::int64_t ms = (kMediodia + ms_) % (24 * 3600 * 1000LL);
    MomentoLocal& m = momento_;
    m = {2025, 1, 5, 0, 0, 0, 0};
    m.hora = static_cast<int>(ms / 3600000);
    m.minuto = static_cast<int>(ms / 60000 % 60);
    m.segundo = static_cast<int>(ms / 1000 % 60);
    m.milisegundo = static_cast<int>(ms % 1000);
    msDelMomento_ = ms_;
    return m;
}
