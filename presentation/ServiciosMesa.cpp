/*
 * Passes the game flow's texts and controls to the platform's table view and message boxes, adding
 * sounds and waits. The flags in juego.ventanas are the shared state: the information box, the
 * alert and the question each test theirs first and give way if one is up. The information box
 * runs its own timed wait here; alerts and questions wait in EsperaAviso and EsperaPregunta.
 */
#include "presentation/ServiciosMesa.h"

#include <algorithm>

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/EsperaCajas.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Contraste.h"
#include "presentation/Efectos.h"

void MuestraEstado(Juego& juego, const std::string& texto)
{
    Protegido(juego, "IES", [&] { juego.plataforma.mesa.MuestraEstado(texto); });
}

double LimiteInformacion(const std::string& texto)
{
    const auto caracteres = std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 lead bytes
    });
    // Whole-number division before the 20 is added: 10 characters give 20 / 3 = 6, so 26.
    return static_cast<double>(caracteres) * 2 / 3 + 20;
}

void MuestraInformacion(Juego& juego, const std::string& texto)
{
    EstadoVentanas& v = juego.ventanas;
    if (v.InformacionAbierta) return;
    const RetencionPartida retencion(juego);
    Protegido(juego, "IT", [&] {
        v.InformacionAbierta = true;
        EfectoSonido(juego, Efecto::AbreVentana);
        ConectaCajas(juego);
        juego.plataforma.cajas.MuestraInformacion(texto);
        const double limite = LimiteInformacion(texto);
        // The test comes before the step: with 30 characters the limit is 40, c enters at 0, 10,
        // 20, 30 and 40, and the box stays for five pauses. The last step reaches 125 %, hence the
        // clamp.
        for (int c = 0; v.InformacionAbierta && c <= limite;) {
            c += 10;
            Pausa(juego, 500);
            const auto porcentaje = static_cast<int>(c * 100 / limite);
            juego.plataforma.cajas.ProgresoInformacion(std::clamp(porcentaje, 0, 100));
        }
    });
    // Outside the guarded block, so that an error absorbed there still takes the box down and
    // frees the flag; left set, it would drop every later request.
    juego.plataforma.cajas.CierraInformacion();
    v.InformacionAbierta = false;
}

void CierraInformacion(Juego& juego)
{
    // Only lowers the flag; the loop in MuestraInformacion sees it after its current pause and
    // takes the box down.
    juego.ventanas.InformacionAbierta = false;
}

void Aviso(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    EstadoVentanas& v = juego.ventanas;
    if (v.avisoVisible) return;
    Protegido(juego, "IA", [&] {
        EfectoSonido(juego, Efecto::AbreVentana);
        EsperaAviso(juego, tipo, texto);
        EfectoSonido(juego, Efecto::Pulsacion);
    });
}

int ColorAleatorio(Juego& juego)
{
    return kColoresAleatorios[Aleatorio(juego, 8)];
}

void MuestraMensaje(Juego& juego, const std::string& texto)
{
    Protegido(juego, "IBR", [&] {
        juego.plataforma.cajas.MuestraMensaje(texto, TextoVersion(juego));
        juego.plataforma.sistema.ProcesaEventos();
        juego.ventanas.MensajeVisible = true;
    });
}

void OcultaMensaje(Juego& juego)
{
    juego.ventanas.MensajeVisible = false;
    Protegido(juego, "QIB", [&] { juego.plataforma.cajas.OcultaMensaje(); });
}

bool Pregunta(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    EstadoVentanas& v = juego.ventanas;
    if (v.preguntaVisible) return v.RespuestaSi;
    Protegido(juego, "ISN", [&] {
        EfectoSonido(juego, Efecto::AbreVentana);
        EsperaPregunta(juego, tipo, texto);
        EfectoSonido(juego, Efecto::Pulsacion);
    });
    return v.RespuestaSi;
}

void MuestraBurbuja(Juego& juego, int jugador, const std::string& texto)
{
    // Callers speak of seats, the view of places at the table.
    juego.plataforma.mesa.MuestraBurbuja(LugarDeAsiento(juego, jugador), texto);
}

void MuestraInfoJugador(Juego& juego, int jugador, const std::string& texto)
{
    juego.plataforma.mesa.MuestraInfoJugador(LugarDeAsiento(juego, jugador), texto);
}

void MuestraBotonesSena(Juego& juego, bool visible)
{
    Protegido(juego, "BSVV ", [&] { juego.plataforma.mesa.MuestraBotonesSena(visible); });
}

void MuestraBotonSalvar(Juego& juego, bool visible)
{
    juego.plataforma.mesa.MuestraBotonSalvar(visible);
}
