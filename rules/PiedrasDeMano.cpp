/*
 * Adds stones to one pair's score inside a hand value and appends the resulting happenings in the
 * order they occur.
 */
#include "rules/PiedrasDeMano.h"

bool AnotaEnMano(EstadoDeMano& e, std::vector<Suceso>& sucesos, int lance, int indice, int piedras)
{
    Tanteo& t = e.tanteo;
    const int tope = e.reglas.piedrasPorJuego;
    // Both bands are taken from the score before the addition.
    for (int p = 0; p < 2; ++p)
        t.AlertaTanteo[p] = AlertaDePiedras(t.Piedras[p], tope);
    const int p = ParejaDe(indice);
    const Tanteo antes = t;
    t.Piedras[p] = static_cast<std::int16_t>(t.Piedras[p] + piedras);
    e.piedrasDeLance[lance][p] += piedras;
    sucesos.push_back({PiedrasAnotadas{p, piedras, antes}, Conocedores::Todos()});
    if (t.Piedras[p] < tope) return false;

    ++t.Juegos[p];
    // Both pairs restart and any surplus is dropped: with a target of 40, 38 + 5 wins one game,
    // not a game and 3 stones.
    t.Piedras = {0, 0};
    sucesos.push_back({JuegoGanado{p}, Conocedores::Todos()});
    if (t.Juegos[p] > 2) {
        ++t.Vacas[p];
        t.Juegos = {0, 0};
        sucesos.push_back({VacaGanada{p}, Conocedores::Todos()});
    }
    e.juegoTerminado = true;
    e.fase = FaseMano::Terminada;
    return true;
}
