#include "presentation/Efectos.h"

#include "shell/Juego.h"

void EfectoSonido(Juego& juego, int numero)
{
    juego.plataforma.EfectoNumerado(numero);
}
