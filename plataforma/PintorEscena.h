// The table's background, composed once per match from the scene's pictures.
#pragma once

#include <array>
#include <string>

class PintorEscena {
  public:
    virtual ~PintorEscena() = default;

    // The pictures of `escena` (0..22), of the furniture style (0..2) and of
    // the characters of seats 1..3 (0 leaves a seat empty), read from
    // carpetaImagenes, stacked and saved as a BMP at ruta. Blocking; false
    // when the file could not be written.
    virtual bool ComponeEscena(const std::string& carpetaImagenes, int escena,
                               const std::array<int, 3>& personajes, int estiloMuebles,
                               const std::string& ruta) = 0;
};
