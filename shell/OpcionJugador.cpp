/*
 * Steps a seat's character when the mode asks for a change, then shows the result on whichever
 * windows are registered and concerned. The value lives in juego.opciones, so both windows read
 * the same choice.
 */
#include "shell/OpcionJugador.h"

#include <string>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "players/Personajes.h"
#include "players/Reparto.h"
#include "presentation/NombresImagenes.h"
#include "rules/Asientos.h"
#include "shell/RutinasOpciones.h"
#include "shell/VistaMenu.h"
#include "shell/VistaOpciones.h"

namespace {

std::string NombrePersonaje(int personaje)
{
    if (personaje < 1 || personaje > kNumeroPersonajes) return "";
    return kReparto[static_cast<std::size_t>(personaje - 1)].nombre;
}

}  // namespace

void OpcionJugador(Juego& juego, int asiento, ModoOpcion modo)
{
    Protegido(juego, "COJ", [&] {
        // A reference, so the step below writes straight into the options. at() throws for a seat
        // outside the container.
        auto& personaje =
            juego.opciones.JugadorGlobalQueJuega.at(static_cast<std::size_t>(asiento));
        if (CambiaValor(modo)) {
            // With 12 characters, seat 2 goes 2, 5, 8, 11; then 11 + 3 = 14 passes the end and 14
            // - 12 returns to 2.
            personaje = static_cast<std::int16_t>(personaje + 3 > kNumeroPersonajes
                                                      ? personaje + 3 - kNumeroPersonajes
                                                      : personaje + 3);
            OpcionLugarDeLaPartida(juego, modo);
            // A mismatch is only logged; the new character stays.
            if (AsignaPropiedadesJugadores(juego, personaje) != asiento)
                Historial(
                    juego,
                    "*** ERROR CRITICO ***  AsignaPropiedadesJugadores() ha fallado con jug:" +
                        std::to_string(asiento));
        }
        const std::string imagen = ImagenRetrato(personaje);
        const std::string consejo = NombrePersonaje(personaje) + ". Click para cambiar";
        if (VistaOpciones* p = juego.programa.opciones; p && EnPantallaOpciones(modo))
            p->PonJugador(asiento, imagen, NombrePersonaje(personaje), consejo,
                          ExperienciaJugador(juego, asiento));
        VistaMenu* m = juego.programa.menu;
        // A change made on the options screen also reaches the menu, whose portrait and difficulty
        // would otherwise be out of date.
        if (m && (EnMenu(modo) || modo == CambiarEnOpciones)) {
            m->PonRetrato(asiento, imagen, consejo);
            const int d = DificultadPartida(juego);
            m->PonDificultad(d, TextoDificultad(d));
        }
        if (m) m->PonNombreJugador(PrimerNombre(juego.opciones.NombreJugador));
    });
}
