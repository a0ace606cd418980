#include "presentation/CierraVentanas.h"

#include <algorithm>
#include <cctype>

#include "base/Registro.h"
#include "presentation/ServiciosMesa.h"

std::optional<GruposVentanas> GruposDeClave(std::string clave)
{
    std::transform(clave.begin(), clave.end(), clave.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (clave == "todos") return GruposVentanas{true, true, true};
    if (clave == "reiniciar partida") return GruposVentanas{false, true, true};
    if (clave == "no_principal" || clave == "inicio") return GruposVentanas{true, false, true};
    if (clave == "acercade" || clave == "cargapartida") return GruposVentanas{false, false, true};
    return std::nullopt;
}

void CierraVentanas(Juego& juego, CierreVentanas& ventanas, const std::string& clave)
{
    const auto grupos = GruposDeClave(clave);
    if (!grupos) {
        Historial(juego, "*** ERROR ***  No sabe que formulario descargar: " + clave);
        return;
    }
    if (grupos->otras) {
        // The information box's wait ends as at a click, the floating message
        // goes. A question or an alert stays: closing it would answer for the
        // player.
        CierraInformacion(juego);
        OcultaMensaje(juego);
        ventanas.CierraOtras();
    }
    if (grupos->mesa) ventanas.CierraMesa();
    if (grupos->menu) ventanas.CierraMenu();
}
