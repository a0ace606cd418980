// The scene without pictures: the request counts as done, and is recorded
// while the table's calls are.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "headless/TrazaMesa.h"
#include "plataforma/PintorEscena.h"

// Answers a scene request with true without drawing or opening the path. Requests made while the
// trace is recording are copied whole, in call order, and stay for the object's lifetime.
class PintorSinVentanas : public PintorEscena {
  public:
    explicit PintorSinVentanas(const TrazaMesa& traza) : traza_(traza) {}

    struct EscenaCompuesta {
        int escena;
        std::array<int, 3> personajes;
        int estiloMuebles;
        std::string ruta;
    };

    bool ComponeEscena(const std::string&, int escena, const std::array<int, 3>& personajes,
                       int estiloMuebles, const std::string& ruta) override
    {
        // The first string argument is left out of the record.
        if (traza_.Grabando()) escenas_.push_back({escena, personajes, estiloMuebles, ruta});
        return true;
    }
    const std::vector<EscenaCompuesta>& EscenasCompuestas() const { return escenas_; }

  private:
    // Held by reference, so the trace must outlive the painter.
    const TrazaMesa& traza_;
    std::vector<EscenaCompuesta> escenas_;
};
