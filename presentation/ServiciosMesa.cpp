#include "presentation/ServiciosMesa.h"

#include "shell/Juego.h"
#include "storage/Errores.h"

void MuestraEstado(Juego& juego, const std::string& texto)
{
    Protegido(juego, "IES", [&] { juego.plataforma.MuestraEstado(texto); });
}

void MuestraInformacion(Juego& juego, const std::string& texto)
{
    juego.plataforma.MuestraInformacion(texto);
}

void MuestraMensaje(Juego& juego, const std::string& texto)
{
    juego.plataforma.MuestraMensaje(texto);
}

bool Pregunta(Juego& juego, int tipo, const std::string& texto)
{
    return juego.plataforma.Pregunta(tipo, texto);
}

void MuestraBaraja(Juego& juego, int lugar)
{
    Protegido(juego, "PMAZ", [&] { juego.plataforma.MuestraBaraja(lugar); });
}

void MuestraBurbuja(Juego& juego, int jugador, const std::string& texto)
{
    juego.plataforma.MuestraBurbuja(jugador, texto);
}

void MuestraInfoJugador(Juego& juego, int jugador, const std::string& texto)
{
    juego.plataforma.MuestraInfoJugador(jugador, texto);
}

void MuestraBotonesSena(Juego& juego, bool visible)
{
    Protegido(juego, "BSVV ", [&] { juego.plataforma.MuestraBotonesSena(visible); });
}

void MuestraBotonSalvar(Juego& juego, bool visible)
{
    juego.plataforma.MuestraBotonSalvar(visible);
}
