/*
 * The option is flipped before anything else, so the speaker picture and the history line both
 * show the new value; with `cambia` false they repeat the current one.
 */
#include "presentation/OpcionVoces.h"

#include <string>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"

void OpcionVocesEnMesa(Juego& juego, bool cambia)
{
    Protegido(juego, "COS", [&] {
        OpcionesPartida& o = juego.opciones;
        if (cambia) o.VocesActivadas = !o.VocesActivadas;
        if (juego.partida.MesaActiva) juego.plataforma.mesa.PintaAltavoz(o.VocesActivadas);
        Historial(juego,
                  std::string(kEvento) + "Sonido = " + (o.VocesActivadas ? "Verdadero" : "Falso"));
    });
}
