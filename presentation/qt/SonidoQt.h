// Sound on the desktop. Clips are not played yet: each is reported started,
// so speech keeps its pace from the clip's length.
#pragma once

#include "presentation/SonidoYMusica.h"

class SonidoQt : public SonidoYMusica {
  public:
    bool ReproduceClip(const std::string&) override { return true; }
    void FraseNumerada(int, int, int) override {}
    void EfectoNumerado(int) override {}
};
