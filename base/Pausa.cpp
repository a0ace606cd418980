#include "base/Pausa.h"

#include "base/Errores.h"
#include "base/Juego.h"

void Pausa(Juego& juego, int ms)
{
    Protegido(juego, "PAUSA", [&] {
        if (ms <= 0) {
            juego.plataforma.sistema.ProcesaEventos();
            return;
        }
        juego.plataforma.sistema.EsperaEnRondas(ms / 50 + 1, 50);
    });
}

void PunteroRaton(Juego& juego, TipoPuntero tipo)
{
    Protegido(juego, "CRAT", [&] {
        if (juego.programa.puntero == tipo) return;
        juego.programa.puntero = tipo;
        juego.plataforma.sistema.PonPuntero(tipo);
    });
}
