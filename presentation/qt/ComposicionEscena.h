// The table's background: the scene picture, the furniture of one style and
// the body layers of the three seated characters, stacked in the order of
// kOrdenCapas and drawn off-screen into one picture saved as a BMP.
#pragma once

#include <QImage>
#include <array>
#include <string>
#include <vector>

struct Alineacion {
    int escena = 0;                          // 0..22
    std::array<int, 3> personajes{1, 2, 3};  // the characters of seats 1, 2 and 3
    int estiloMuebles = 0;                   // 0..2
};

// The composed scene at one pixel per kTwipsPorPixelEscena twips. A picture
// that is missing or unreadable leaves its place as the layers below it, the
// way a failing statement of the composition leaves the rest going; a missing
// scene leaves the design's background colour. Fills `faltan` (if given) with
// the names that could not be read.
QImage ComponeImagenEscena(const std::string& carpetaImagenes, const Alineacion& alineacion,
                           std::vector<std::string>* faltan = nullptr);

// Composes and saves as a BMP at `ruta`; false when the file cannot be written.
bool GuardaEscenaCompuesta(const std::string& carpetaImagenes, const Alineacion& alineacion,
                           const std::string& ruta);
