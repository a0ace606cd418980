/*
 * Checks the cards' values, the shuffle, the dealing from the deck and the seats' order, mostly by
 * setting the table's fields directly and reading them after one call. The shuffle is compared
 * with a replay from an equally seeded generator, so the number of random draws is fixed as well
 * as the result. Deck, discard pile and their counters are shared state: TomaCarta moves through
 * the deck and refills it from the pile that Descarta fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ComunReglas.h"
#include "rules/Asientos.h"
#include "rules/Cartas.h"

namespace {

TEST(Cartas, RangoYPuntosSegunReyes)
{
    // With reyes4 off, a 3 ranks and counts as a king (9 and 10) and a 2 as an ace (0 and 1); with
    // it on, both keep their own place and value.
    const auto cartas = Cartas4("3 3 2 2");
    struct Caso {
        bool reyes4;
        std::array<int, 4> rango;
        std::array<int, 4> puntos;
    };
    for (const Caso& c :
         {Caso{false, {9, 9, 0, 0}, {10, 10, 1, 1}}, Caso{true, {2, 2, 1, 1}, {3, 3, 2, 2}}}) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(RangoCarta(c.reyes4, cartas[k]), c.rango[k]) << k << " reyes4=" << c.reyes4;
            EXPECT_EQ(PuntosCarta(c.reyes4, cartas[k]), c.puntos[k]) << k;
        }
    }
    // The last digit is the place within a suit of ten: 37 is place 7 of the fourth suit, and 6 is
    // the 7 of the first.
    EXPECT_EQ(PuntosCarta(false, 37), 10);  // the Sota of the fourth suit
    EXPECT_EQ(PuntosCarta(true, 6), 7);
}

// A 2 is always written 1 and a 3 always R, even when the option makes them count as themselves.
TEST(Cartas, LetraNoDependeDeLosReyes)
{
    MesaDePrueba mesa;
    for (const bool reyes4 : {false, true}) {
        mesa.juego.opciones.ReyesPitos4 = reyes4;
        std::string letras;
        for (Carta c = 10; c < 20; ++c)
            letras += LetraCarta(mesa.juego, c);
        EXPECT_EQ(letras, "11R4567SCR");
    }
}

// The shuffle replayed by hand from a generator seeded the same way.
std::array<Carta, 41> BarajaEsperada(std::uint64_t semilla)
{
    GeneradorAzar azar;
    azar.Siembra(semilla);
    std::array<Carta, 41> baraja{};
    // 41 entries, the closing card 40 included, so that the whole deck can be compared.
    for (int i = 0; i <= 40; ++i)
        baraja[i] = static_cast<Carta>(i);
    for (int k = 0; k < 1001; ++k) {
        // With a fraction below 1 the product stays under 40, so the places run from 0 to 39 and
        // card 40 is not moved.
        const int a = static_cast<int>(std::floor(azar.Fraccion() * 40));
        const int b = static_cast<int>(std::floor(azar.Fraccion() * 40));
        std::swap(baraja[a], baraja[b]);
    }
    return baraja;
}

TEST(Baraja, NuevaDe41ConLaCarta40QuietaY1001Cambios)
{
    MesaDePrueba mesa({2025, 1, 5, 12, 0, 0, 0}, 11);
    Juego& j = mesa.juego;
    j.orden.Mano = 0;
    AsignaOrden(j, 0);
    // Clips and effects refused: the shuffle's line costs only its closing
    // steps, events once and a pause of 100 ms (3 more).
    j.habla.SonidoEnCurso = true;
    j.efectos.EfectoEnCurso = true;
    const int procesadosAntes = mesa.plataforma.Reloj().VecesProcesado();
    BarajaCartas(j);
    // Events run twice for each of the 1001 swaps, which gives the 2002; the 4 are the closing
    // steps told above.
    EXPECT_EQ(mesa.plataforma.Reloj().VecesProcesado() - procesadosAntes, 2002 + 4);
    EXPECT_EQ(j.cartas.CartasDisponibles, 40);
    EXPECT_EQ(j.cartas.SiguienteCarta, 0);
    EXPECT_EQ(j.cartas.NumDescartes, 0);
    const auto esperada = BarajaEsperada(11);
    EXPECT_TRUE(std::equal(esperada.begin(), esperada.end(), j.cartas.CartasBaraja.begin()));
    EXPECT_EQ(j.cartas.CartasBaraja[40], kCartaFinal);
    // Sorted, the first 40 must read 0 to 39, which shows that no card was lost or doubled,
    // whatever the generator gave.
    std::array<Carta, 40> orden{};
    std::copy_n(j.cartas.CartasBaraja.begin(), 40, orden.begin());
    std::sort(orden.begin(), orden.end());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(orden[i], i);
}

// With Mano 0 the Postre is seat 3, who speaks in the normal case; with MusCorrido it is seat 0
// who is heard, yet the history names Jug3 both times. The whole call list is compared, so an
// extra or misplaced call fails too.
TEST(Baraja, LoQueSeVeYSeOyeAlBarajar)
{
    for (const bool corrido : {false, true}) {
        MesaDePrueba mesa;
        Juego& j = mesa.juego;
        j.orden.Mano = 0;
        AsignaOrden(j, 0);
        j.mus.MusCorrido = corrido;
        std::vector<std::string> historial;
        j.registro.espiaHistorial = [&](std::string_view l) { historial.emplace_back(l); };
        BarajaCartas(j);
        const std::string s = corrido ? "0" : "3";
        const std::vector<std::string> esperado = {
            "Estado BARAJANDO",    "Efecto 7",
            "Habla " + s + " 7 0", "Burbuja " + s + " Estoy barajando",
            "QuitaBurbuja " + s,   "Efecto 8"};
        EXPECT_EQ(mesa.plataforma.Traza().LlamadasMesa(), esperado);
        EXPECT_EQ(historial, std::vector<std::string>{"Baraja las cartas el Jug3"});
    }
}

TEST(Baraja, AlAcabarseSeRehaceConLosDescartes)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    MesaCartas& m = j.cartas;
    BarajaCartas(j);
    // Two cards left to deal; three cards in the pile.
    m.SiguienteCarta = 38;
    m.Descartes[0] = 5;
    m.Descartes[1] = 17;
    m.Descartes[2] = 29;
    m.NumDescartes = 3;
    const Carta penultima = m.CartasBaraja[38];
    EXPECT_EQ(TomaCarta(j), penultima);
    EXPECT_EQ(m.CartasDisponibles, 40);
    // Read before the call, because taking the last card rebuilds the deck over these same places.
    const Carta ultima = m.CartasBaraja[39];
    EXPECT_EQ(TomaCarta(j), ultima);
    // Rebuilt at once from the pile, which is left empty.
    EXPECT_EQ(m.CartasDisponibles, 3);
    EXPECT_EQ(m.NumDescartes, 0);
    EXPECT_EQ(m.SiguienteCarta, 0);
    std::array<Carta, 3> nuevas{};
    for (auto& c : nuevas)
        c = TomaCarta(j);
    // Sorted first, so the test asks only that the three discards come back, not in which order.
    std::sort(nuevas.begin(), nuevas.end());
    EXPECT_EQ(nuevas, (std::array<Carta, 3>{5, 17, 29}));
}

TEST(Baraja, DescartaVaciaElHueco)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    j.cartas.CartasJugador[2][1] = 23;
    Descarta(j, 2, 1);
    EXPECT_EQ(j.cartas.CartasJugador[2][1], kHuecoVacio);
    EXPECT_EQ(j.cartas.NumDescartes, 1);
    EXPECT_EQ(j.cartas.Descartes[0], 23);
}

TEST(Asientos, OrdenYRelativos)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    struct Caso {
        int mano, segundo, tercero, postre, parejaMano, parejaSegundo;
    };
    // Places follow the mano around the table and wrap after seat 3, and a seat's pair is its
    // number modulo 2: with mano 3 the Segundo is 0, the Postre 2 and ParejaMano 1. The row with
    // mano 3 has to stay last, since RotaMano below starts from it.
    for (const Caso& c : {Caso{0, 1, 2, 3, 0, 1}, Caso{1, 2, 3, 0, 1, 0}, Caso{2, 3, 0, 1, 0, 1},
                          Caso{3, 0, 1, 2, 1, 0}}) {
        j.orden.Mano = static_cast<std::int16_t>(c.mano);
        AsignaOrden(j, 0);
        EXPECT_EQ(j.orden.Segundo, c.segundo) << "mano " << c.mano;
        EXPECT_EQ(j.orden.Tercero, c.tercero) << "mano " << c.mano;
        EXPECT_EQ(j.orden.Postre, c.postre) << "mano " << c.mano;
        EXPECT_EQ(j.orden.ParejaMano, c.parejaMano) << "mano " << c.mano;
        EXPECT_EQ(j.orden.ParejaSegundo, c.parejaSegundo) << "mano " << c.mano;
    }
    // The second argument changes only the point of view: from seat 3 the partner is seat 1, the
    // next seat wraps to 0 and the previous one is 2.
    AsignaOrden(j, 3);
    EXPECT_EQ(j.relativos.ParejaPropia, 1);
    EXPECT_EQ(j.relativos.ParejaContraria, 0);
    EXPECT_EQ(j.relativos.Companero, 1);
    EXPECT_EQ(j.relativos.Siguiente, 0);
    EXPECT_EQ(j.relativos.Anterior, 2);
    // From 3 the mano wraps to 0 instead of reaching 4.
    RotaMano(j);
    EXPECT_EQ(j.orden.Mano, 0);
    EXPECT_EQ(j.relativos.ParejaPropia, 0);  // RotaMano refers to seat 0
}

}  // namespace
