/*
 * Builds the description of a message window from its class and kind: two helpers choose picture
 * and gradient, and AspectoDeCaja then fills in the places by class, leaving the parts a class
 * lacks with their default rectangle or an empty button list.
 */
#include "presentation/AspectoCajas.h"

#include <algorithm>
#include <cmath>

#include "presentation/NombresImagenes.h"
#include "presentation/Pantalla.h"

namespace {

constexpr const char* kTituloCajas = "Información del MUS";
// Rectangles read as left, top, width, height: text and bar end at 5760, 240 short of the window's
// 6000, and kAceptarSolo has 2000 free on either side. Stacked parts must not meet: kTexto ends at
// 180 + 1380 = 1560, above the buttons at 1740.
constexpr Rectangulo kVentana{0, 0, 6000, 2400};
constexpr Rectangulo kVentanaInformacion{0, 0, 6000, 2100};
constexpr Rectangulo kVentanaMensaje{0, 0, 6000, 1500};
constexpr Rectangulo kIcono{240, 300, 480, 480};
constexpr Rectangulo kTexto{960, 180, 4800, 1380};
constexpr Rectangulo kTextoInformacion{960, 180, 4800, 1300};
constexpr Rectangulo kTextoMensaje{960, 120, 4800, 840};
constexpr Rectangulo kPie{960, 1020, 4800, 300};
constexpr Rectangulo kBarra{240, 1620, 5520, 240};
constexpr Rectangulo kAceptar{960, 1740, 2000, 420};
constexpr Rectangulo kCancelar{3360, 1740, 2000, 420};
constexpr Rectangulo kAceptarSolo{2000, 1740, 2000, 420};

// The default branch takes the kinds Pregunta and Imagen: the question mark is kept for questions,
// so an alert of either kind gets the information picture.
int IconoDeTipo(ClaseCaja clase, TipoMensaje tipo)
{
    if (clase == ClaseCaja::Informacion || clase == ClaseCaja::Mensaje) return MensajeInformacion;
    switch (tipo) {
        case TipoMensaje::Atencion:
            return MensajeAtencion;
        case TipoMensaje::Cruz:
            return MensajeCruz;
        case TipoMensaje::Informacion:
            return MensajeInformacion;
        default:
            return clase == ClaseCaja::Pregunta ? MensajePregunta : MensajeInformacion;
    }
}

// Only an alert's gradient depends on the kind; a question stays at 26 even with Cruz, though its
// picture changes.
int DegradadoDeCaja(ClaseCaja clase, TipoMensaje tipo)
{
    switch (clase) {
        case ClaseCaja::Pregunta:
            return 26;
        case ClaseCaja::Mensaje:
            return 30;
        case ClaseCaja::Aviso:
            if (tipo == TipoMensaje::Atencion) return 26;
            if (tipo == TipoMensaje::Cruz) return 22;
            return 20;
        case ClaseCaja::Informacion:
            break;
    }
    return 20;
}

}  // namespace

AspectoCaja AspectoDeCaja(ClaseCaja clase, TipoMensaje tipo)
{
    AspectoCaja a;
    a.titulo = clase == ClaseCaja::Mensaje ? "" : kTituloCajas;
    a.icono = ImagenIconoMensaje(IconoDeTipo(clase, tipo));
    a.degradado = DegradadoDeCaja(clase, tipo);
    a.lugarIcono = kIcono;
    switch (clase) {
        case ClaseCaja::Informacion:
            a.ventana = kVentanaInformacion;
            a.lugarTexto = kTextoInformacion;
            a.lugarBarra = kBarra;
            break;
        case ClaseCaja::Mensaje:
            a.ventana = kVentanaMensaje;
            a.lugarTexto = kTextoMensaje;
            a.lugarPie = kPie;
            break;
        case ClaseCaja::Pregunta:
            a.ventana = kVentana;
            a.lugarTexto = kTexto;
            a.botones = {{" Aceptar ", ImagenIconoMensaje(MensajeVisto), true, kAceptar},
                         {" Cancelar   ", ImagenIconoMensaje(MensajeCruz), false, kCancelar}};
            break;
        case ClaseCaja::Aviso:
            a.ventana = kVentana;
            a.lugarTexto = kTexto;
            a.botones = {{" Aceptar  ", ImagenIconoMensaje(MensajeVisto), true, kAceptarSolo}};
            break;
    }
    return a;
}
