/*
 * Waits by sleeping in 50 ms slices with the platform's events handled before each one, and passes
 * a pointer type to the platform only when it changes.
 */
#include "shell/Pausa.h"

#include "shell/Juego.h"
#include "storage/Errores.h"

void Pausa(Juego& juego, int ms)
{
    Protegido(juego, "PAUSA", [&] {
        if (ms <= 0) {
            juego.plataforma.ProcesaEventos();
            return;
        }
        // The bound is inclusive: 100 runs at 0, 50 and 100, three slices.
        for (int paso = 0; paso <= ms; paso += 50) {
            juego.plataforma.ProcesaEventos();
            juego.plataforma.Duerme(50);
        }
    });
}

void PunteroRaton(Juego& juego, TipoPuntero tipo)
{
    Protegido(juego, "CRAT", [&] {
        if (juego.programa.puntero == tipo) return;
        juego.programa.puntero = tipo;
        juego.plataforma.PonPuntero(tipo);
    });
}
