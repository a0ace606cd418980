// The scene composed with QPainter and saved as the table's background.
#pragma once

#include "plataforma/PintorEscena.h"

class PintorQt : public PintorEscena {
  public:
    bool ComponeEscena(const std::string& carpetaImagenes, int escena,
                       const std::array<int, 3>& personajes, int estiloMuebles,
                       const std::string& ruta) override;
};
