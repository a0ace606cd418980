#include "headless/CajasSinVentanas.h"

void CajasSinVentanas::Aviso(TipoMensaje tipo, const std::string& texto)
{
    if (traza_.Grabando()) avisos_.push_back({static_cast<int>(tipo), texto});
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

void CajasSinVentanas::MuestraMensaje(const std::string& texto)
{
    if (traza_.Grabando()) traza_.Graba("Mensaje " + texto);
}

bool CajasSinVentanas::Pregunta(TipoMensaje tipo, const std::string& texto)
{
    if (traza_.Grabando())
        traza_.Graba("Pregunta " + std::to_string(static_cast<int>(tipo)) + " " + texto);
    if (respuestas_.empty()) return true;
    const bool respuesta = respuestas_.front();
    respuestas_.pop_front();
    return respuesta;
}
