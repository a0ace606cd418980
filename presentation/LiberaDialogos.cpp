/*
 * Sets the flags that the message windows and dialogs wait on, keeping a yes already given.
 */
#include "presentation/LiberaDialogos.h"

#include "base/Juego.h"
#include "presentation/ServiciosMesa.h"

void LiberaDialogos(Juego& juego)
{
    EstadoVentanas& v = juego.ventanas;
    if (!v.RespuestaSi) v.RespuestaNo = true;
    v.AvisoLeido = true;
    if (v.InformacionAbierta) CierraInformacion(juego);
    juego.partidasSalvadas.CierraVentanaCarga = true;
}
