/*
 * Chooses the load window's pictures among the program's shared icons; the window itself carries
 * the same one as its load command.
 */
#include "shell/AspectoVentanaCarga.h"

#include "presentation/NombresImagenes.h"

std::string ImagenComandoCarga(OrdenCarga orden)
{
    switch (orden) {
        case OrdenCarga::Cargar:
            return ImagenIconoMenu(MenuCargarPartida);
        case OrdenCarga::Nueva:
            return ImagenIconoMenu(MenuPartidaNueva);
        case OrdenCarga::Borrar:
            return ImagenIconoMensaje(MensajeAtencion);
        case OrdenCarga::Cancelar:
            return ImagenIconoMenu(MenuCerrarVentana);
    }
    // Only a value outside the enum gets here, and it yields an empty name.
    return {};
}

std::string ImagenVentanaCarga()
{
    return ImagenIconoMenu(MenuCargarPartida);
}
