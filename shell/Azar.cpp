/*
 * Draws the game's random numbers from the one generator in Juego; both drawing functions let
 * pending platform events run before they ask it.
 */
#include "shell/Azar.h"

#include <chrono>
#include <cmath>

#include "shell/Juego.h"
#include "storage/Errores.h"

int Aleatorio(Juego& juego, int n)
{
    return Protegido(
        juego, "NAL",
        [&] {
            juego.plataforma.ProcesaEventos();
            if (n < 1) return 0;
            // The fraction stays below 1, so the result stays below n: with n = 4, 0.99 gives 3.
            return static_cast<int>(std::floor(juego.azar.Fraccion() * n));
        },
        0);
}

double FraccionAleatoria(Juego& juego)
{
    juego.plataforma.ProcesaEventos();
    return juego.azar.Fraccion();
}

void SiembraAzar(Juego& juego)
{
    if (juego.semillaFija) {
        juego.azar.Siembra(*juego.semillaFija);
    } else {
        const auto ahora = std::chrono::system_clock::now().time_since_epoch();
        juego.azar.Siembra(static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count()));
    }
    juego.azar.Fraccion();
}
