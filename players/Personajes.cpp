/*
 * Turns a cast entry and the chosen level into the traits of a seat, and those traits into the
 * experience and difficulty figures. CargaPersonajes seats the three characters and then asks
 * DificultadPartida for the match figure, which in turn calls ExperienciaJugador for each place.
 * ExperienciaJugador loads its character again before reading the traits, so asking for either
 * figure also rewrites names and traits in the seats.
 */
#include "players/Personajes.h"

#include <algorithm>
#include <cmath>

#include "players/Estimaciones.h"
#include "players/Reparto.h"
#include "storage/FicheroOpciones.h"
#include "base/Juego.h"
#include "base/Errores.h"
#include "base/Registro.h"

namespace {

struct TextosNivel {
    const char* nombre;
    const char* linea;
};
// Indexed by NivelJuego, so the order must match that of the tables in AjusteNivel and
// DificultadPartida.
constexpr TextosNivel kNiveles[4] = {
    {"Novato", "* Tu nivel de juego es Novato "},
    {"Principiante", "** Tu nivel de juego es Principiante "},
    {"Avanzado", "*** Tu nivel de juego es Avanzado "},
    {"Profesional", "**** Tu nivel de juego es Profesional "},
};

// The level adjustment can leave the scale: a base of 9 with +4 stays at 10, a base of 2 with -3
// at 0.
double Acota(double rasgo)
{
    return std::clamp(rasgo, 0.0, 10.0);
}

}  // namespace

// The two tables run in opposite directions: at level 0 opponents lose 3 while the partner gains
// 4, at level 3 opponents gain 2 and the partner loses 2. Level 2 leaves the base traits alone, as
// does a level out of range.
int AjusteNivel(int nivel, int lugar)
{
    static constexpr int kContrarios[4] = {-3, -2, 0, 2};
    static constexpr int kCompanero[4] = {4, 2, 0, -2};
    if (nivel < 0 || nivel > 3) return 0;
    return lugar == kLugarEnfrente ? kCompanero[nivel] : kContrarios[nivel];
}

int AsignaPropiedadesJugadores(Juego& juego, int personaje)
{
    if (personaje < 0 || personaje > kNumeroPersonajes) {
        juego.error = ErrorPendiente{true, "", "", std::to_string(personaje) + "fuera de rango "};
        ErrorNoCritico(juego, "APJ ");
        return 0;
    }
    // An empty slot returns 0 quietly, while an index out of range is reported first.
    if (personaje == 0) return 0;
    const MiembroReparto& m = kReparto[static_cast<std::size_t>(personaje - 1)];
    // The place follows from the index alone: character 5 gives (5 - 1) % 3 + 1 = 2. The traits
    // are stored by seat, hence the conversion on the next line.
    const int lugar = AsientoDePersonaje(personaje);
    const auto asiento = static_cast<std::size_t>(AsientoDeLugar(juego, lugar));
    const double ajuste = AjusteNivel(juego.opciones.NivelJuego, lugar);
    juego.asientos.nombre[asiento] = m.nombre;
    juego.asientos.descripcion[asiento] = m.descripcion;
    RasgosJugador& r = juego.jugadores.rasgos[asiento];
    r.Astucia = Acota(m.Astucia + ajuste);
    r.HabilidadSenas = Acota(m.HabilidadSenas + ajuste);
    r.TendenciaFarol = Acota(m.TendenciaFarol + ajuste);
    r.GanasDeMus = Acota(m.GanasDeMus + ajuste);
    return lugar;
}

void CargaPersonajes(Juego& juego)
{
    for (int intento = 0; intento < 2; ++intento) {
        bool bien = true;
        for (int asiento = 1; asiento <= 3; ++asiento) {
            // Character 4 belongs to place 1, so it passes in slot 1 and fails in slot 2; a 0
            // fails too. The loop goes on after a failure, so each bad slot is logged before the
            // redraw.
            if (AsignaPropiedadesJugadores(juego, juego.opciones.JugadorGlobalQueJuega[asiento]) ==
                asiento)
                continue;
            Historial(juego,
                      "*** ERROR CRITICO ***   AsignaPropiedadesJugadores() ha fallado con jug " +
                          std::to_string(asiento));
            bien = false;
        }
        if (bien) break;
        SorteaPersonajes(juego);
    }
    // The human's score is weighed by how hard this line-up makes the match.
    juego.records.Dificultad = DificultadPartida(juego);
}

int ExperienciaJugador(Juego& juego, int asiento)
{
    if (asiento < 0 || asiento > 3) {
        juego.error = ErrorPendiente{true, "", "", "Jug fuera de rango"};
        ErrorNoCritico(juego, "CEJ ");
        return 0;
    }
    return Protegido(
        juego, "CEJ ",
        [&] {
            AsignaPropiedadesJugadores(juego, juego.opciones.JugadorGlobalQueJuega[asiento]);
            const RasgosJugador& r =
                juego.jugadores.rasgos[static_cast<std::size_t>(AsientoDeLugar(juego, asiento))];
            // Four traits of 5 give 40, and 50 games played add 5: 45, doubled to 90. The floor
            // comes before the doubling, so the result is always even.
            const double x =
                std::floor(2 * r.TendenciaFarol + 2 * r.HabilidadSenas + 2 * r.Astucia +
                           2 * r.GanasDeMus + juego.opciones.VecesJugadoAlMus / 10.0);
            return std::clamp(2 * static_cast<int>(x), 0, 100);
        },
        0);
}

int DificultadPartida(Juego& juego)
{
    return Protegido(
        juego, "CDP",
        [&] {
            static constexpr int kBase[4] = {30, 50, 80, 110};
            const int nivel = juego.opciones.NivelJuego;
            double d = nivel >= 0 && nivel <= 3 ? kBase[nivel] : 0;
            // Opponents add half their experience and the partner takes half of his away: level 2
            // with opponents at 60 and 70 and a partner at 50 gives 80 + 30 + 35 - 25 = 120.
            d = RedondeaPar(d + ExperienciaJugador(juego, 1) / 2.0);
            d = RedondeaPar(d + ExperienciaJugador(juego, 3) / 2.0);
            d = RedondeaPar(d - ExperienciaJugador(juego, 2) / 2.0);
            return std::clamp(static_cast<int>(d), 0, 200);
        },
        0);
}

void AsignaNombreNivel(Juego& juego)
{
    const int nivel = juego.opciones.NivelJuego;
    // On a bad level the name and line set earlier stay as they were.
    if (nivel < 0 || nivel > 3) {
        juego.error =
            ErrorPendiente{true, "", "", "No existe NivelJuego= " + std::to_string(nivel)};
        ErrorNoCritico(juego, "ANNJ ");
        return;
    }
    juego.jugadores.NombreNivel = kNiveles[nivel].nombre;
    juego.jugadores.LineaNivel = kNiveles[nivel].linea;
}
