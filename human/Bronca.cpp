/*
 * Finds who committed the losing pair by scanning the speech history, then has his partner scold
 * him and lets him reply. The search only reads the history, and it runs before the two new lines
 * are spoken.
 */
#include "human/Bronca.h"

#include <string>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/Habla.h"

int CulpableBronca(const std::array<std::array<std::int16_t, 2>, 9>& historial, int ganador)
{
    int culpable = -1;
    for (std::size_t i = 0; i < 8; ++i) {
        const int asiento = historial[i][0];
        const int linea = historial[i][1];
        // The losers sit one and three places on: winner 1 gives seats 2 and 0, and pair index 0
        // gives 1 and 3.
        const bool perdedor = asiento == (ganador + 1) % 4 || asiento == (ganador + 3) % 4;
        const bool compromete = linea == Frase::Envido || linea == Frase::Mas ||
                                linea == Frase::Ordago || linea == Frase::PorMiQuiero ||
                                linea == Frase::Veo;
        if (perdedor && compromete) culpable = asiento;  // an older one overrides
    }
    return culpable;
}

void EchaBronca(Juego& juego, int ganador)
{
    // A winner outside 0..3 is reported as an error, with no sound or speech.
    if (ganador < 0 || ganador > 3) {
        juego.error = ErrorPendiente{true, "", "", "No existe jug " + std::to_string(ganador)};
        ErrorNoCritico(juego, "BR ");
        return;
    }
    Protegido(juego, "BR ", [&] {
        EfectoSonido(juego, Efecto::Cualquiera);
        const int culpable = CulpableBronca(juego.habla.HistorialFrases, ganador);
        // The effect has already sounded; without a culprit nobody speaks.
        if (culpable < 0) return;
        const int companero = (culpable + 2) % 4;
        Historial(juego, "Jug" + std::to_string(companero) + " echa la bronca a J" +
                             std::to_string(culpable));
        Habla(juego, companero, Frase::Bronca);
        Habla(juego, culpable, Frase::ContestaBronca);
    });
}
