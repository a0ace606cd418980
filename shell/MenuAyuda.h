// The table's help menu ("Ayuda del escenario del juego"): nine topics that
// run a demonstration on the table, the main help and the close command. It
// holds the match while it is up. A window lists kTemasMenuAyuda through
// VistaMenuAyuda and hands each click to the functions below.
#pragma once

#include <array>
#include <string>

#include "shell/AyudaTema.h"

struct Juego;
class VistaAyuda;

inline constexpr const char* kTituloMenuAyuda = "Ayuda del escenario del juego";
inline constexpr const char* kRotuloAyudaPrincipal = " Ayuda e instrucciones del Borinda ";
inline constexpr const char* kRotuloCerrar = " Cerrar esta ventana";

struct TemaMenuAyuda {
    const char* rotulo;
    const char* consejo;  // the tooltip
    const char* tema;     // for AyudaTema
};
inline constexpr std::array<TemaMenuAyuda, 9> kTemasMenuAyuda{{
    {" Ver las señas del Mus", "Se mostrarán las señas del Mus", TemaAyuda::Senas},
    {" Como saber quien es MANO", "El jugador mano", TemaAyuda::Mano},
    {" Realizar el descarte al dar MUS", "Descarte tras dar mus", TemaAyuda::Descarte},
    {" Muestra como es el tanteo del Mus", "Indica como se visualiza el tanteo", TemaAyuda::Tanteo},
    {" Como ver las señas de la pareja contraria", "Como ver las señas", TemaAyuda::ComoVerSenas},
    {" Como pasar señas a tu compañero", "Como pasar las señas", TemaAyuda::ComoPasarSenas},
    {" Iconos del escenario de la partida", "Iconos del escenario", TemaAyuda::Iconos},
    {" Hora y tiempo de partida", "Iconos del escenario", TemaAyuda::Hora},
    {" Como ocultar la partida", "Para ocultar el Borinda y pausar la partida", TemaAyuda::Jefe},
}};

class VistaMenuAyuda {
  public:
    virtual ~VistaMenuAyuda() = default;
    // Shows the menu with the version text under it; returns at once.
    virtual void Muestra(const std::string& version) = 0;
    virtual void Cierra() = 0;
};

struct EstadoMenuAyuda {
    bool abierto = false;  // from opening until closed or its topic has run
};

// From the table's help icon: effect 10, the menu, the match held. Tag "APFP".
void MenuAyuda(Juego& juego, VistaMenuAyuda& vista, EstadoMenuAyuda& estado);
// Topic 0..8 of kTemasMenuAyuda: effect 10, the menu closes and the
// demonstration runs; the menu can open again once it is over.
void EligeTemaAyuda(Juego& juego, VistaMenuAyuda& vista, EstadoMenuAyuda& estado, int indice);
// The main help pages.
void EligeAyudaPrincipal(Juego& juego, VistaAyuda& ayuda);
// " Cerrar esta ventana": effect 10, the menu closes and the match resumes.
void CierraMenuAyuda(Juego& juego, VistaMenuAyuda& vista, EstadoMenuAyuda& estado);
