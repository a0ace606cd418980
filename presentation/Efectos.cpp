/*
 * Turns an effect number into clips played in order: the table row becomes a plan, with a random
 * draw at hand, and EfectoEnCurso turns away other requests until the plan ends.
 */
#include "presentation/Efectos.h"

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Habla.h"
#include "presentation/TablaEfectos.h"

void EfectoSonido(Juego& juego, int numero)
{
    EstadoEfectos& e = juego.efectos;
    if (e.EfectoEnCurso) return;
    // Recorded before the table is searched, so a number without a row is recorded too.
    juego.plataforma.sonido.EfectoNumerado(numero);
    // An error leaves EfectoEnCurso set: the timer frees it.
    Protegido(juego, "S", [&] {
        e.EfectoEnCurso = true;
        juego.habla.EsperarSonido = true;
        const FilaEfecto* fila = BuscaEfecto(numero);
        if (fila == nullptr) {  // a number without a row plays nothing
            e.EfectoEnCurso = false;
            return;
        }
        const PlanEfecto plan = PlanificaEfecto(*fila, [&](int n) { return Aleatorio(juego, n); });
        juego.habla.EsperarSonido = plan.espera;
        for (const std::string& clip : plan.clips)
            ReproduceSonido(juego, clip);
        if (plan.pausaFinalMs > 0) Pausa(juego, plan.pausaFinalMs);
        // Back to true for later sounds, as the plan may have cleared it.
        juego.habla.EsperarSonido = true;
        e.EfectoEnCurso = false;
    });
}
