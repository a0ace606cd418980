/*
 * Keeps the match's score, carrying stones into games and games into cows, with an announcement
 * and history lines along the way. AnotaPiedras turns away a bad index or a negative amount
 * through InformaFallo before touching the score. Listeners run inside each Anuncia, so they see
 * the score exactly as it stands at that line.
 */
#include "rules/Tanteo.h"

#include <string>

#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/Asientos.h"
#include "rules/Sucesos.h"

namespace {

const std::string kLineaGuiones = "-----------------------------------";

// Reports a bad call the way the error traps do, without an exception.
void InformaFallo(Juego& juego, std::string_view etiqueta, std::string descripcion)
{
    juego.error = ErrorPendiente{true, "", "", std::move(descripcion)};
    ErrorNoCritico(juego, etiqueta);
}

}  // namespace

// The nearer band is tested first because it also meets the wider test. With a target of 40, 35 or
// more gives kAlertaCerca, 29 to 34 kAlertaMedia, and 28 or less kAlertaLejos.
std::int16_t AlertaDePiedras(int piedras, int piedrasPorJuego)
{
    if (piedras > piedrasPorJuego - 6) return kAlertaCerca;
    if (piedras > piedrasPorJuego - 12) return kAlertaMedia;
    return kAlertaLejos;
}

void AnotaPiedras(Juego& juego, int indice, int piedras)
{
    if (indice < 0 || indice > 3) {
        InformaFallo(juego, "AP ", "Par inexistente");
        return;
    }
    if (piedras < 0) {
        InformaFallo(juego, "AP ", "Pie<0");
        return;
    }
    Protegido(juego, "AP", [&] {
        Tanteo& t = juego.tanteo;
        const int tope = juego.opciones.PiedrasPorJuego;
        // Refreshed before the addition: with a target of 40, a pair going from 28 to 36 keeps
        // kAlertaLejos until the next call.
        for (int p = 0; p < 2; ++p)
            t.AlertaTanteo[p] = AlertaDePiedras(t.Piedras[p], tope);
        const int p = ParejaDe(indice);
        const Tanteo antes = t;
        t.Piedras[p] = static_cast<std::int16_t>(t.Piedras[p] + piedras);
        Anuncia(juego, PiedrasAnotadas{p, piedras, antes});
        if (HistorialLeido(juego)) {
            Historial(juego, "Anota piedras Pareja" + std::to_string(p) + ": + " +
                                 std::to_string(piedras));
            Historial(juego, "Tanteo:  Piedras= " + std::to_string(t.Piedras[0]) + " " +
                                 std::to_string(t.Piedras[1]));
        }
        if (t.Piedras[p] < tope) return;

        ++t.Juegos[p];
        Historial(juego, "Pareja" + std::to_string(p) + ": se anota 1 JUEGO");
        // Both pairs restart from zero, so stones beyond the target are lost.
        t.Piedras = {0, 0};
        Anuncia(juego, JuegoGanado{p});
        // The third game makes a cow. JuegoGanado is announced while the count still reads 3,
        // VacaGanada after it is back to 0.
        if (t.Juegos[p] > 2) {
            ++t.Vacas[p];
            Historial(juego, "Pareja" + std::to_string(p) + ": se anota 1 VACA");
            t.Juegos = {0, 0};
            Anuncia(juego, VacaGanada{p});
        }
        juego.partida.JuegoTerminado = true;
        Historial(juego, kLineaGuiones + "\r\n");
        Historial(juego, "(((( Nuevo Juego ))))");
    });
}
