/*
 * Plays nothing: requests become trace text, clips are also counted, and whether music is playing
 * is answered from a preset countdown.
 */
#include "headless/SonidoSinVentanas.h"

bool SonidoSinVentanas::ReproduceClip(const std::string& ruta)
{
    ++clipsIniciados_;
    if (traza_.Grabando()) traza_.Graba("Clip " + ruta);
    return true;
}

void SonidoSinVentanas::FraseNumerada(int jugador, int frase, int parametro)
{
    if (traza_.Grabando())
        traza_.Graba("Habla " + std::to_string(jugador) + " " + std::to_string(frase) + " " +
                     std::to_string(parametro));
}

void SonidoSinVentanas::EfectoNumerado(int numero)
{
    if (traza_.Grabando()) traza_.Graba("Efecto " + std::to_string(numero));
}

void SonidoSinVentanas::EnviaMCI(const std::string& orden)
{
    if (traza_.Grabando()) traza_.Graba("MCI " + orden);
}

bool SonidoSinVentanas::SonandoMCI(const std::string&)
{
    // Each yes uses up one: after SuenaMCIDurante(2) the answers are true, true, false, whatever
    // the alias.
    if (consultasSonando_ <= 0) return false;
    --consultasSonando_;
    return true;
}
