// The stones of a hand held as a value: the bets, their refusals, the órdago
// and the count, lance by lance.
#include <gtest/gtest.h>

#include "ComunManoValor.h"

namespace {

// Mano 1, who cuts the mus at once; seat 0 has the kings and the only pares,
// seat 1 the aces, seat 2 the only juego (33).
constexpr std::array<std::string_view, 4> kConJuego = {"R R 4 5", "1 4 5 6", "S C 7 6", "4 5 6 7"};
// Nobody has juego: the fourth lance is the Punto, which seat 0 (29) wins.
constexpr std::array<std::string_view, 4> kAlPunto = {"R R 4 5", "1 4 5 6", "S 7 6 5", "4 5 6 7"};

using Jugadas = std::vector<std::pair<int, Accion>>;

// The order given is the order of speaking, so it must start at the seat whose turn it is.
Jugadas Pasan(std::initializer_list<int> asientos)
{
    Jugadas j;
    for (const int a : asientos)
        j.push_back({a, accion::Paso{}});
    return j;
}

// Joins two stretches of play, the first one first; it works on its own copy, so a stretch such as
// grandeEnPaso can be used again.
Jugadas Y(Jugadas a, const Jugadas& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One hand from the cut of the mus to the point where its plays run out, which may be before the
// hand ends.
struct CasoPiedras {
    const char* nombre;
    const std::array<std::string_view, 4>* manos;
    // The seat of the person, or -1 when nobody at the table is one. It decides whose answer
    // counts for the pair.
    int persona;
    int piedrasPareja0;  // of a game of 30
    Jugadas jugadas;     // after the mano cut the mus
    // By lance and then by pair: {{1, 0}, {0, 1}, ...} gives grande to pair 0 and chica to pair 1.
    std::array<std::array<int, 2>, 4> piedras;
    bool terminada;
};

TEST(PiedrasDeMano, TablaDeLances)
{
    // One full round from the mano, seat 1. Played twice it passes grande and chica; with
    // kConJuego the hand then goes straight to the count, as one seat alone has pares and one
    // alone has juego.
    const Jugadas grandeEnPaso = Pasan({1, 2, 3, 0});
    // A refused bet pays what stood before the last raise: 2 and 3 more refused gives 2, 2 and 2
    // more and an órdago refused gives 4, and a refused opening gives 1. An accepted one waits for
    // the count, so the same Quiero gives 2 there, while an accepted órdago is booked as 1000.
    // From 29 of 30, the stone of grande already wins and the later lances stay at 0.
    const std::vector<CasoPiedras> casos = {
        {"todo en paso: grande, chica, pares y juego al recuento",
         &kConJuego,
         0,
         0,
         Y(grandeEnPaso, grandeEnPaso),
         {{{1, 0}, {0, 1}, {1, 0}, {2, 0}}},
         true},
        {"envido, 3 más y no quiero: 2 a quien subió",
         &kConJuego,
         0,
         0,
         {{1, accion::Envido{2}},
          {2, accion::Envido{3}},
          {1, accion::NoQuiero{}},
          {3, accion::NoQuiero{}}},
         {{{2, 0}, {0, 0}, {0, 0}, {0, 0}}},
         false},
        {"órdago de apertura no querido: 1",
         &kConJuego,
         0,
         0,
         {{1, accion::Ordago{}}, {2, accion::NoQuiero{}}, {0, accion::NoQuiero{}}},
         {{{0, 1}, {0, 0}, {0, 0}, {0, 0}}},
         false},
        {"envido, 2 más, órdago y no quiero: 4 al del órdago",
         &kConJuego,
         0,
         0,
         {{1, accion::Envido{2}},
          {2, accion::Envido{2}},
          {1, accion::Ordago{}},
          {2, accion::NoQuiero{}},
          {0, accion::NoQuiero{}}},
         {{{0, 4}, {0, 0}, {0, 0}, {0, 0}}},
         false},
        {"órdago querido a chica: gana el juego el de la chica",
         &kConJuego,
         -1,
         0,
         Y(grandeEnPaso, {{1, accion::Ordago{}}, {2, accion::Quiero{}}, {0, accion::NoQuiero{}}}),
         {{{0, 0}, {0, 1000}, {0, 0}, {0, 0}}},
         true},
        {"la palabra de la persona es la de su pareja",
         &kConJuego,
         0,
         0,
         {{1, accion::Envido{2}}, {2, accion::Quiero{}}, {0, accion::NoQuiero{}}},
         {{{0, 1}, {0, 0}, {0, 0}, {0, 0}}},
         false},
        {"sin persona, el quiero del compañero vale",
         &kConJuego,
         -1,
         0,
         Y({{1, accion::Envido{2}}, {2, accion::Quiero{}}, {0, accion::NoQuiero{}}}, grandeEnPaso),
         {{{2, 0}, {0, 1}, {1, 0}, {2, 0}}},
         true},
        {"punto envidado y querido: 3 al recuento",
         &kAlPunto,
         0,
         0,
         Y(Y(grandeEnPaso, grandeEnPaso),
           {{1, accion::Envido{2}}, {2, accion::Quiero{}}, {0, accion::Quiero{}}}),
         {{{1, 0}, {0, 1}, {1, 0}, {3, 0}}},
         true},
        {"punto envidado y no querido: 2 en el acto y nada al recuento",
         &kAlPunto,
         0,
         0,
         Y(Y(grandeEnPaso, grandeEnPaso),
           {{1, accion::Envido{2}}, {2, accion::NoQuiero{}}, {0, accion::NoQuiero{}}}),
         {{{1, 0}, {0, 1}, {1, 0}, {0, 2}}},
         true},
        {"el recuento para al ganar el juego",
         &kConJuego,
         0,
         29,
         Y(grandeEnPaso, grandeEnPaso),
         {{{1, 0}, {0, 0}, {0, 0}, {0, 0}}},
         true},
    };
    for (const CasoPiedras& c : casos) {
        SCOPED_TRACE(c.nombre);
        ReglasMano reglas;
        reglas.persona = c.persona;
        EstadoDeMano e = ManoDePrueba(1, c.manos, reglas);
        // Set on the finished state and before any play, since the count checks the score to know
        // when to stop.
        e.tanteo.Piedras[0] = static_cast<std::int16_t>(c.piedrasPareja0);
        e = Juega(e, Y({{1, accion::CortaMus{}}}, c.jugadas));
        EXPECT_EQ(e.piedrasDeLance, c.piedras);
        // Compared as a yes or no: the cases that stop after the first lance only need the hand to
        // be still open.
        EXPECT_EQ(e.fase == FaseMano::Terminada, c.terminada);
    }
}

TEST(PiedrasDeMano, ElOrdagoQueridoAcabaElJuegoSinRecuento)
{
    ReglasMano reglas;
    // With no person at the table, seat 2's Quiero holds even though seat 0 refuses afterwards.
    reglas.persona = -1;
    EstadoDeMano e = ManoDePrueba(1, &kConJuego, reglas);
    // Stops one answer short, so that the events looked at below are those of the closing answer
    // alone.
    e = Juega(e, {{1, accion::CortaMus{}}, {1, accion::Ordago{}}, {2, accion::Quiero{}}});
    ResultadoAplica r = Aplica(e, 0, accion::NoQuiero{});
    ASSERT_TRUE(r.Aplicada()) << r.rechazo;
    EXPECT_EQ(r.estado.apuestas.EstadoLance[kGrande], kLanceOrdago);
    EXPECT_TRUE(r.estado.juegoTerminado);
    // Seat 0 has the two kings, so its pair wins grande and with it the game; the stones go back
    // to zero at once.
    EXPECT_EQ(r.estado.tanteo.Juegos[0], 1);
    EXPECT_EQ(r.estado.tanteo.Piedras, (std::array<std::int16_t, 2>{0, 0}));
    // The argument serves only for its type; its contents are not looked at.
    const auto hay = [&](auto tipo) {
        return std::any_of(r.sucesos.begin(), r.sucesos.end(), [](const Suceso& s) {
            return std::holds_alternative<decltype(tipo)>(s.que);
        });
    };
    EXPECT_TRUE(hay(CartasALaVista{}));
    EXPECT_TRUE(hay(OrdagoGanado{}));
    EXPECT_FALSE(hay(EmpiezaRecuento{}));
    EXPECT_FALSE(hay(EmpiezaLance{}));
}

}  // namespace
