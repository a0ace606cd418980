/*
 * Hands the rules' alerts and questions on to the table's box functions unchanged.
 */
#include "presentation/CajasDeLaPartida.h"

#include "presentation/ServiciosMesa.h"

void CajasDeLaPartida::Avisa(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    Aviso(juego, tipo, texto);
}

bool CajasDeLaPartida::Pregunta(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    // Without the leading :: this method would call itself.
    return ::Pregunta(juego, tipo, texto);
}
