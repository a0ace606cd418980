/*
 * Hands the scene, its characters and the furniture style to GuardaEscenaCompuesta as one
 * description and returns its result.
 */
#include "presentation/qt/PintorQt.h"

#include "presentation/qt/ComposicionEscena.h"

bool PintorQt::ComponeEscena(const std::string& carpetaImagenes, int escena,
                             const std::array<int, 3>& personajes, int estiloMuebles,
                             const std::string& ruta)
{
    return GuardaEscenaCompuesta(carpetaImagenes, {escena, personajes, estiloMuebles}, ruta);
}
