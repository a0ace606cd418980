/*
 * Draws random numbers for the game, letting pending events run before a draw is handed out. Whole
 * numbers come from a queue of scripted results while it lasts and then from the engine; fractions
 * skip the queue.
 */
#include "base/Azar.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "base/Errores.h"
#include "base/Juego.h"

namespace {

// Out of line: its error text would otherwise weigh on every draw.
[[gnu::noinline]] int SorteoGuionado(Juego& juego, int n)
{
    const int sorteo = juego.azar.sorteosGuionados.front();
    // Popped before the range check, so a bad entry is used up: Aleatorio reports it as error 9,
    // returns 0, and the next call reads the following entry.
    juego.azar.sorteosGuionados.pop_front();
    if (sorteo < 0 || sorteo >= n)
        throw std::out_of_range("Sorteo guionado " + std::to_string(sorteo) + " fuera de 0.." +
                                std::to_string(n - 1));
    return sorteo;
}

}  // namespace

int Aleatorio(Juego& juego, int n)
{
    return Protegido(
        juego, "NAL",
        [&] {
            juego.plataforma.sistema.ProcesaEventos();
            // Takes nothing from the queue or the engine, so an empty range shifts no later draw.
            if (n < 1) return 0;
            if (!juego.azar.sorteosGuionados.empty()) [[unlikely]]
                return SorteoGuionado(juego, n);
            return juego.azar.Entero(n);
        },
        0);
}

double FraccionAleatoria(Juego& juego)
{
    juego.plataforma.sistema.ProcesaEventos();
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
