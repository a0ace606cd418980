// Sound without a device: every clip counts as started, lines, effects and
// music commands go to the trace.
#pragma once

#include "headless/TrazaMesa.h"
#include "plataforma/SonidoYMusica.h"

class SonidoSinVentanas : public SonidoYMusica {
  public:
    explicit SonidoSinVentanas(TrazaMesa& traza) : traza_(traza) {}

    bool ReproduceClip(const std::string& ruta) override;
    void FraseNumerada(int jugador, int frase, int parametro) override;
    void EfectoNumerado(int numero) override;
    void EnviaMCI(const std::string& orden) override;
    bool SonandoMCI(const std::string& alias) override;

    // The next `consultas` questions whether a piece is playing say yes.
    void SuenaMCIDurante(int consultas) { consultasSonando_ = consultas; }

    long long ClipsIniciados() const { return clipsIniciados_; }

  private:
    TrazaMesa& traza_;
    long long clipsIniciados_ = 0;
    int consultasSonando_ = 0;
};
