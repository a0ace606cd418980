// What sounds: the clips of speech and effects, and the music. Which clip or
// piece, when and for how long is decided above; a platform only starts them.
#pragma once

#include <functional>
#include <string>

class SonidoYMusica {
  public:
    virtual ~SonidoYMusica() = default;

    // Starts a wave file and returns at once (a new clip cuts the one
    // playing); false when the player refused it.
    virtual bool ReproduceClip(const std::string& ruta) = 0;
    // Only tell that a line or an effect was asked for (a trace for tests).
    virtual void FraseNumerada(int jugador, int frase, int parametro) = 0;
    virtual void EfectoNumerado(int numero) = 0;
    // Whom to tell, once, that there is no sound output and nothing will be
    // heard; a platform that always has one ignores it.
    virtual void ConectaSinSalida(std::function<void()> avisa) { (void)avisa; }

    // Music goes by media-control command strings (OrdenesMCI.h): Open, Close
    // and Play of a piece by its alias. Returns at once; the result is not
    // looked at, and one that cannot be carried out does nothing.
    virtual void EnviaMCI(const std::string& orden) = 0;
    // Whether the piece of an alias is playing now; false whenever nothing can
    // be heard, so a wait on it always ends.
    virtual bool SonandoMCI(const std::string& alias) = 0;
};
