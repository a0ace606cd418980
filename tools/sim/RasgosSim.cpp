/*
 * Fills in the traits, name and description of the three seats around the person from the cast
 * table, with the level's adjustment limited to the chosen traits and side. With default options
 * it returns at once and leaves what was loaded.
 */
#include "tools/sim/RasgosSim.h"

#include <algorithm>
#include <array>

#include "base/Juego.h"
#include "players/Personajes.h"
#include "players/Reparto.h"
#include "tools/sim/OpcionesSim.h"

void PonRasgosSim(Juego& juego, const OpcionesSim& o)
{
    if (o.parejaRival == 0 && o.ladoNivel == 0 &&
        o.rasgosNivel == std::array<bool, 4>{true, true, true, true})
        return;
    for (int asiento = 1; asiento <= 3; ++asiento) {
        // A rival character replaces seats 1 and 3 only; the partner keeps its own.
        const int personaje = asiento != 2 && o.parejaRival > 0
                                  ? o.parejaRival
                                  : juego.opciones.JugadorGlobalQueJuega[asiento];
        const MiembroReparto& m = kReparto[static_cast<std::size_t>(personaje - 1)];
        // With side 1, seats 1 and 3 match (false == false); with side 2, only seat 2 does.
        const bool lado = o.ladoNivel == 0 || (o.ladoNivel == 2) == (asiento == 2);
        const int ajuste = lado ? AjusteNivel(juego.opciones.NivelJuego, asiento) : 0;
        const std::array<int, 4> base = {m.Astucia, m.HabilidadSenas, m.TendenciaFarol,
                                         m.GanasDeMus};
        std::array<double, 4> rasgo{};
        for (int r = 0; r < 4; ++r) {
            const bool mueve = o.rasgosNivel[static_cast<std::size_t>(r)];
            // Traits stay within 0..10: a 9 raised by 3 gives 10.
            rasgo[static_cast<std::size_t>(r)] =
                std::clamp(base[static_cast<std::size_t>(r)] + (mueve ? ajuste : 0), 0, 10);
        }
        // The loop counts places from the person, while these arrays go by table seat.
        const auto sitio = static_cast<std::size_t>(AsientoDeLugar(juego, asiento));
        juego.jugadores.rasgos[sitio] = {rasgo[0], rasgo[1], rasgo[2], rasgo[3]};
        juego.asientos.nombre[sitio] = m.nombre;
        juego.asientos.descripcion[sitio] = m.descripcion;
    }
}
