/*
 * Passes each happening to its scene, remembering kinds that lack one.
 */
#include "presentation/Director.h"

#include "presentation/Dirige.h"

void Director::Oye(Juego& juego, const Suceso& suceso)
{
    Dirige(juego, suceso.que, desconocidos_);
}
