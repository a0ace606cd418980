// What each message window shows and where: title, picture, gradient, button
// captions and pictures, and the places of its parts in twips of the design,
// scaled to the screen as every window is. A platform draws from this and
// decides nothing.
#pragma once

#include <string>
#include <vector>

#include "plataforma/CajasMensaje.h"
#include "presentation/Escala.h"
#include "presentation/GeometriaPersonajes.h"

enum class ClaseCaja { Informacion, Pregunta, Aviso, Mensaje };

struct BotonCaja {
    std::string texto;  // exactly as shown, blanks included
    std::string imagen;
    bool aceptar = true;  // false: Cancelar
    Rectangulo lugar;
};

struct AspectoCaja {
    std::string titulo;
    std::string icono;  // picture name
    int degradado = 20;
    Rectangulo ventana;  // only the size counts: the box is centred
    Rectangulo lugarIcono;
    Rectangulo lugarTexto;
    Rectangulo lugarPie;    // the floating message's version line
    Rectangulo lugarBarra;  // the information box's progress bar
    std::vector<BotonCaja> botones;
};

inline constexpr double kPuntosTextoCaja = 10;
inline constexpr double kPuntosPieCaja = 8;

// The box of a class and a kind, in twips of the design.
AspectoCaja AspectoDeCaja(ClaseCaja clase, TipoMensaje tipo);

// Boxes scale with the screen as the table does: Escala.h.
