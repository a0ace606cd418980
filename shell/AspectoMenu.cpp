#include "shell/AspectoMenu.h"

#include <algorithm>

Rectangulo LugarIconoRapido(int icono)
{
    const auto* donde =
        std::find(kIconosRapidosVisibles.begin(), kIconosRapidosVisibles.end(), icono);
    // A hidden icon sits on the last visible one's place; it is never shown.
    const int orden = static_cast<int>(
        std::min<std::ptrdiff_t>(donde - kIconosRapidosVisibles.begin(),
                                 static_cast<std::ptrdiff_t>(kIconosRapidosVisibles.size()) - 1));
    return {kIconoRapidoIzquierda + orden * kIconoRapidoPaso, kIconoRapidoArriba, kIconoRapidoLado,
            kIconoRapidoLado};
}
