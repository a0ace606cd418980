#include "players/EstadoMano.h"

#include <cstddef>

#include "base/Juego.h"

EstadoMano CapturaMano(const Juego& juego)
{
    // The braces fill EstadoMano by position, so this order must follow its fields.
    return {juego.cartas, juego.orden,    juego.relativos, juego.valores, juego.tanteo,
            juego.mus,    juego.apuestas, juego.partida,   juego.senas,   juego.estimaciones};
}

void RestauraMano(Juego& juego, const EstadoMano& estado)
{
    juego.cartas = estado.cartas;
    juego.orden = estado.orden;
    juego.relativos = estado.relativos;
    juego.valores = estado.valores;
    juego.tanteo = estado.tanteo;
    juego.mus = estado.mus;
    juego.apuestas = estado.apuestas;
    juego.partida = estado.partida;
    juego.senas = estado.senas;
    juego.estimaciones = estado.estimaciones;
}

void PreparaMesa(Juego& mesa, const Juego& juego)
{
    mesa.opciones = juego.opciones;
    // Level 3 says the least and waits the least; the traits carry the level.
    mesa.opciones.NivelJuego = 3;
    mesa.opciones.VocesActivadas = false;
    mesa.jugadores = juego.jugadores;
    mesa.jugadores.MostrarInfoJugador = false;
    mesa.asientos = juego.asientos;
}

namespace {

// Every record of Juego in its order, each with what the search's table does
// with it: a record added to Juego, dropped or moved stops the build here
// until it is given its place (in EstadoMano when a hand's play changes it,
// in PreparaMesa when the match sets it, or left to the table), so no record
// a playout needs is left behind unseen. A record small enough to sit in the
// room between two others would slip past the size, not past the order of
// those around it.
struct RegistrosDeJuego {
    decltype(Juego::plataforma) plataforma;              // the table's own
    decltype(Juego::azar) azar;                          // the table's own, copied per playout
    decltype(Juego::semillaFija) semillaFija;            // the table's own
    decltype(Juego::programa) programa;                  // the table's own
    decltype(Juego::carpetas) carpetas;                  // the table's own: no files
    decltype(Juego::registro) registro;                  // the table's own: no history file
    decltype(Juego::error) error;                        // the table's own
    decltype(Juego::opciones) opciones;                  // PreparaMesa
    decltype(Juego::maestro) maestro;                    // the table's own: no Maestro inside
    decltype(Juego::sistema) sistema;                    // the table's own
    decltype(Juego::records) records;                    // the table's own
    decltype(Juego::partidasSalvadas) partidasSalvadas;  // the table's own
    decltype(Juego::cartas) cartas;                      // EstadoMano
    decltype(Juego::orden) orden;                        // EstadoMano
    decltype(Juego::relativos) relativos;                // EstadoMano
    decltype(Juego::asientos) asientos;                  // PreparaMesa
    decltype(Juego::valores) valores;                    // EstadoMano
    decltype(Juego::tanteo) tanteo;                      // EstadoMano
    decltype(Juego::mus) mus;                            // EstadoMano
    decltype(Juego::apuestas) apuestas;                  // EstadoMano
    decltype(Juego::partida) partida;                    // EstadoMano
    decltype(Juego::estadisticas) estadisticas;          // the table's own: counts nobody reads
    decltype(Juego::graficas) graficas;                  // the table's own
    decltype(Juego::servicios) servicios;                // the table's own
    decltype(Juego::decisiones) decisiones;              // the playout's seats
    decltype(Juego::director) director;                  // the table's own, detached
    decltype(Juego::cajasPartida) cajasPartida;          // the table's own, detached
    decltype(Juego::oyente) oyente;                      // none: nobody sees a playout
    decltype(Juego::peticiones) peticiones;              // none: nobody is asked
    decltype(Juego::senas) senas;                        // EstadoMano
    decltype(Juego::jugadores) jugadores;                // PreparaMesa
    decltype(Juego::estimaciones) estimaciones;          // EstadoMano
    decltype(Juego::habla) habla;                        // the table's own, as all the show
    decltype(Juego::caras) caras;
    decltype(Juego::efectos) efectos;
    decltype(Juego::mesa) mesa;
    decltype(Juego::dibujoCartas) dibujoCartas;
    decltype(Juego::ventanas) ventanas;
    decltype(Juego::escritorio) escritorio;
    decltype(Juego::panel) panel;  // the table's own: no panel in a playout
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define MISMO_SITIO(r) offsetof(RegistrosDeJuego, r) == offsetof(Juego, r)
static_assert(sizeof(RegistrosDeJuego) == sizeof(Juego) && MISMO_SITIO(azar) &&
                  MISMO_SITIO(semillaFija) && MISMO_SITIO(carpetas) && MISMO_SITIO(programa) &&
                  MISMO_SITIO(registro) && MISMO_SITIO(opciones) && MISMO_SITIO(maestro) &&
                  MISMO_SITIO(sistema) && MISMO_SITIO(records) && MISMO_SITIO(partidasSalvadas) &&
                  MISMO_SITIO(cartas) && MISMO_SITIO(orden) && MISMO_SITIO(relativos) &&
                  MISMO_SITIO(asientos) && MISMO_SITIO(valores) && MISMO_SITIO(tanteo) &&
                  MISMO_SITIO(mus) && MISMO_SITIO(apuestas) && MISMO_SITIO(partida) &&
                  MISMO_SITIO(estadisticas) && MISMO_SITIO(graficas) && MISMO_SITIO(servicios) &&
                  MISMO_SITIO(decisiones) && MISMO_SITIO(director) && MISMO_SITIO(cajasPartida) &&
                  MISMO_SITIO(oyente) && MISMO_SITIO(peticiones) && MISMO_SITIO(senas) &&
                  MISMO_SITIO(jugadores) && MISMO_SITIO(estimaciones) && MISMO_SITIO(habla) &&
                  MISMO_SITIO(caras) && MISMO_SITIO(efectos) && MISMO_SITIO(mesa) &&
                  MISMO_SITIO(dibujoCartas) && MISMO_SITIO(ventanas) && MISMO_SITIO(escritorio) &&
                  MISMO_SITIO(panel),
              "Juego cambió de registros: di en RegistrosDeJuego qué hace con cada uno la mesa "
              "de la búsqueda (EstadoMano, PreparaMesa o suyo)");
#undef MISMO_SITIO
#pragma GCC diagnostic pop

}  // namespace
