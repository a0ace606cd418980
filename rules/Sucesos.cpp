/*
 * Builds the Suceso when a listener is set, moving que into it.
 */
#include "rules/Sucesos.h"

#include "base/Juego.h"
#include "rules/OyenteSucesos.h"

void Anuncia(Juego& juego, CuerpoSuceso que, Conocedores conocen)
{
    if (juego.oyente) juego.oyente->Oye(juego, Suceso{std::move(que), conocen});
}
