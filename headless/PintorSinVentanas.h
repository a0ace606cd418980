// The scene without pictures: the request is recorded and counts as done.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "presentation/PintorEscena.h"

class PintorSinVentanas : public PintorEscena {
  public:
    struct EscenaCompuesta {
        int escena;
        std::array<int, 3> personajes;
        int estiloMuebles;
        std::string ruta;
    };

    bool ComponeEscena(const std::string&, int escena, const std::array<int, 3>& personajes,
                       int estiloMuebles, const std::string& ruta) override
    {
        escenas_.push_back({escena, personajes, estiloMuebles, ruta});
        return true;
    }
    const std::vector<EscenaCompuesta>& EscenasCompuestas() const { return escenas_; }

  private:
    std::vector<EscenaCompuesta> escenas_;
};
