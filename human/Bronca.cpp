#include "human/Bronca.h"

#include <string>

#include "presentation/Efectos.h"
#include "presentation/Habla.h"
#include "base/Juego.h"
#include "base/Errores.h"
#include "base/Registro.h"

int CulpableBronca(const std::array<std::array<std::int16_t, 2>, 9>& historial, int ganador)
{
    int culpable = -1;
    for (std::size_t i = 0; i < 8; ++i) {
        const int asiento = historial[i][0];
        const int linea = historial[i][1];
        const bool perdedor = asiento == (ganador + 1) % 4 || asiento == (ganador + 3) % 4;
        const bool compromete =
            linea == 18 || linea == 29 || linea == 35 || linea == 41 || linea == 45;
        if (perdedor && compromete) culpable = asiento;  // an older one overrides
    }
    return culpable;
}

void EchaBronca(Juego& juego, int ganador)
{
    if (ganador < 0 || ganador > 3) {
        juego.error = ErrorPendiente{true, "", "", "No existe jug " + std::to_string(ganador)};
        ErrorNoCritico(juego, "BR ");
        return;
    }
    Protegido(juego, "BR ", [&] {
        EfectoSonido(juego, 14);
        const int culpable = CulpableBronca(juego.habla.HistorialFrases, ganador);
        if (culpable < 0) return;
        const int companero = (culpable + 2) % 4;
        Historial(juego, "Jug" + std::to_string(companero) + " echa la bronca a J" +
                             std::to_string(culpable));
        Habla(juego, companero, 55);
        Habla(juego, culpable, 56);
    });
}
