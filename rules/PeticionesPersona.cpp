/*
 * Tests the match's peticiones pointer before forwarding, so rule code can call these without
 * checking for it.
 */
#include "rules/PeticionesPersona.h"

#include "base/Juego.h"

void AvisaPersona(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    if (juego.peticiones) juego.peticiones->Avisa(juego, tipo, texto);
}

bool PreguntaPersona(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    return juego.peticiones && juego.peticiones->Pregunta(juego, tipo, texto);
}
