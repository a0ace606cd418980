/*
 * Replaces message windows with lists and trace lines, and runs the connected callbacks before the
 * call returns, so nothing waits for a person.
 */
#include "headless/CajasSinVentanas.h"

void CajasSinVentanas::MuestraAviso(TipoMensaje tipo, const std::string& texto)
{
    if (traza_.Grabando()) avisos_.push_back({static_cast<int>(tipo), texto});
    // The alert counts as read even when the table is not being recorded; only the list depends on
    // that.
    if (entrada_.avisoLeido) entrada_.avisoLeido();
}

void CajasSinVentanas::MensajeCritico(const std::string& texto)
{
    criticos_.push_back(texto);
}

void CajasSinVentanas::MuestraInformacion(const std::string& texto)
{
    if (traza_.Grabando()) traza_.Graba("Informacion " + texto);
}

void CajasSinVentanas::ProgresoInformacion(int porcentaje)
{
    if (traza_.Grabando()) traza_.Graba("ProgresoInformacion " + std::to_string(porcentaje));
}

void CajasSinVentanas::CierraInformacion()
{
    traza_.Graba("CierraInformacion");
}

void CajasSinVentanas::MuestraMensaje(const std::string& texto, const std::string&)
{
    if (traza_.Grabando()) traza_.Graba("Mensaje " + texto);
}

void CajasSinVentanas::MuestraPregunta(TipoMensaje tipo, const std::string& texto)
{
    if (traza_.Grabando())
        traza_.Graba("Pregunta " + std::to_string(static_cast<int>(tipo)) + " " + texto);
    bool respuesta = true;
    if (!respuestas_.empty()) {
        respuesta = respuestas_.front();
        // The answer leaves the queue before the callback runs, so a question asked from inside
        // the callback takes the next one.
        respuestas_.pop_front();
    }
    if (entrada_.respuestaPregunta) entrada_.respuestaPregunta(respuesta);
}
