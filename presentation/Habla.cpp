#include "presentation/Habla.h"

#include "shell/Juego.h"

void Habla(Juego& juego, int jugador, int frase, int parametro)
{
    juego.plataforma.FraseNumerada(jugador, frase, parametro);
}

void PonExpresion(Juego& juego, int jugador, int codigo)
{
    juego.plataforma.ExpresionNumerada(jugador, codigo);
}
