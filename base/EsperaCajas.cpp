/*
 * Blocks the routine that asks until the user answers an alert or a question. The platform's
 * callbacks write the answer into juego.ventanas, and the wait loops read those flags between
 * Pausa steps. A scope guard takes the box down on leaving.
 */
#include "base/EsperaCajas.h"

#include "base/Juego.h"
#include "base/Pausa.h"

namespace {

constexpr int kPasoEsperaMs = 250;

// Closes a box however its wait ends, an escaping error included.
template <typename Cierre>
class AlSalir {
  public:
    explicit AlSalir(Cierre cierre) : cierre_(cierre) {}
    ~AlSalir() { cierre_(); }
    AlSalir(const AlSalir&) = delete;
    AlSalir& operator=(const AlSalir&) = delete;

  private:
    Cierre cierre_;
};

}  // namespace

void ConectaCajas(Juego& juego)
{
    EstadoVentanas& v = juego.ventanas;
    juego.plataforma.cajas.ConectaEntradaCajas({
        .clicInformacion = [&v] { v.InformacionAbierta = false; },
        .respuestaPregunta =
            [&v](bool aceptar) {
                v.RespuestaSi = aceptar;
                v.RespuestaNo = !aceptar;
            },
        .avisoLeido = [&v] { v.AvisoLeido = true; },
    });
}

void EsperaAviso(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    EstadoVentanas& v = juego.ventanas;
    if (v.avisoVisible) return;
    // Declared before the closing guard, so it is destroyed after it: the box is down and
    // avisoVisible false before the match may go on.
    const RetencionPartida retencion(juego);
    v.avisoVisible = true;
    v.AvisoLeido = false;
    CajasMensaje& cajas = juego.plataforma.cajas;
    const AlSalir cierre([&] {
        cajas.CierraAviso();
        v.avisoVisible = false;
    });
    ConectaCajas(juego);
    cajas.MuestraAviso(tipo, texto);
    while (!v.AvisoLeido)
        Pausa(juego, kPasoEsperaMs);
}

bool EsperaPregunta(Juego& juego, TipoMensaje tipo, const std::string& texto)
{
    EstadoVentanas& v = juego.ventanas;
    // A second question meanwhile gets false unless the open one has already been accepted, since
    // opening it cleared RespuestaSi.
    if (v.preguntaVisible) return v.RespuestaSi;
    const RetencionPartida retencion(juego);
    v.preguntaVisible = true;
    // Without this reset an answer left from the previous question would end the wait at once.
    v.RespuestaSi = v.RespuestaNo = false;
    CajasMensaje& cajas = juego.plataforma.cajas;
    const AlSalir cierre([&] {
        cajas.CierraPregunta();
        v.preguntaVisible = false;
    });
    ConectaCajas(juego);
    cajas.MuestraPregunta(tipo, texto);
    while (!v.RespuestaSi && !v.RespuestaNo)
        Pausa(juego, kPasoEsperaMs);
    return v.RespuestaSi;
}
