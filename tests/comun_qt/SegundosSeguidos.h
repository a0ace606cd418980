// A local moment as seconds on one unbroken line of time, so that the time
// between two moments of a test holds across midnight and month ends: the
// desktop's virtual clock starts at the wall clock's moment.
#pragma once

#include <chrono>

#include "plataforma/RelojYSistema.h"

inline double SegundosSeguidos(const MomentoLocal& m)
{
    using namespace std::chrono;
    const sys_days dia =
        year{m.anio} / month{static_cast<unsigned>(m.mes)} / day{static_cast<unsigned>(m.dia)};
    return static_cast<double>(dia.time_since_epoch().count()) * 86400.0 +
           m.SegundosDesdeMedianoche();
}
