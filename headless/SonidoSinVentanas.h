// Sound without a device: every clip counts as started, lines and effects go
// to the trace.
#pragma once

#include "headless/TrazaMesa.h"
#include "presentation/SonidoYMusica.h"

class SonidoSinVentanas : public SonidoYMusica {
  public:
    explicit SonidoSinVentanas(TrazaMesa& traza) : traza_(traza) {}

    bool ReproduceClip(const std::string& ruta) override;
    void FraseNumerada(int jugador, int frase, int parametro) override;
    void EfectoNumerado(int numero) override;

    long long ClipsIniciados() const { return clipsIniciados_; }

  private:
    TrazaMesa& traza_;
    long long clipsIniciados_ = 0;
};
