/*
 * Checks two validators that return an empty string when all is well and a message otherwise. The
 * first test breaks a freshly dealt table in one way per case and compares the start of the
 * message. The second takes the history lines of one correct hand and spoils a copy for each case,
 * expecting some message. Each case has its own table or its own copy, so no damage carries over
 * to the next.
 */
#include <gtest/gtest.h>

#include "ComunReglas.h"
#include "rules/Invariantes.h"

namespace {

// A table right after the first deal of a hand: 16 cards in the hands, 24 in the deck.
struct MesaRepartida : MesaDePrueba {
    MesaRepartida()
    {
        BarajaCartas(juego);
        for (int h = 0; h < 4; ++h)
            for (int s = 0; s < 4; ++s)
                juego.cartas.CartasJugador[s][h] = TomaCarta(juego);
    }
};

TEST(Invariantes, MesaYTanteo)
{
    struct Caso {
        const char* nombre;
        void (*rompe)(Juego&);
        const char* fallo;  // start of the message; "" when it holds
    };
    // In "duplicada" seat 2 loses the card it held, so one card is there twice and another is
    // gone; the expected text fixes that the repeat is reported first.
    const Caso casos[] = {
        {"intacta", [](Juego&) {}, ""},
        {"descarte", [](Juego& j) { Descarta(j, 1, 2); }, ""},
        {"duplicada", [](Juego& j) { j.cartas.CartasJugador[2][0] = j.cartas.CartasJugador[1][0]; },
         "la carta"},
        {"perdida", [](Juego& j) { j.cartas.CartasJugador[3][3] = kHuecoVacio; }, "falta la carta"},
        {"mazo", [](Juego& j) { j.cartas.SiguienteCarta = 41; }, "mazo incoherente"},
        {"negativas", [](Juego& j) { j.tanteo.Piedras[1] = -1; }, "piedras negativas"},
        {"sinCerrar", [](Juego& j) { j.tanteo.Piedras[0] = 30; }, "juego sin cerrar"},
        {"juegos", [](Juego& j) { j.tanteo.Juegos[0] = 3; }, "juegos 3"},
        {"vacas", [](Juego& j) { j.tanteo.Vacas[1] = 2; }, "vacas 2"},
    };
    for (const Caso& c : casos) {
        MesaRepartida mesa;
        c.rompe(mesa.juego);
        const std::string fallo = CompruebaMesaYTanteo(mesa.juego);
        EXPECT_TRUE(fallo.starts_with(c.fallo)) << c.nombre << ": " << fallo;
        // Any string starts with an empty prefix, so the check above would let "intacta" pass with
        // a message; this one demands that there is none.
        EXPECT_EQ(fallo.empty(), std::string(c.fallo).empty()) << c.nombre;
    }
}

TEST(Invariantes, HistorialDeUnaMano)
{
    const std::vector<std::string> buena = {"((  Nueva baza  ))",
                                            "--- Proceso de muses ---",
                                            "Jug0 tiene estas cartas:   1",
                                            "Jug1 tiene estas cartas:   1",
                                            "Jug2 tiene estas cartas:   1",
                                            "Jug3 tiene estas cartas:   1",
                                            "Jug1 = No mus: porque sí",
                                            "<<< Grande >>>",
                                            "<<< Chica >>>",
                                            "<<< Pares >>>",
                                            "<<< Juego >>>",
                                            "---Recuento ---\""};
    EXPECT_EQ(CompruebaHistorialMano(buena), "");
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
    };
    // Removes the line at index quita and puts the added ones before the closing recount. An index
    // past the end, such as 99, removes nothing: con(99, {"<<< Chica >>>"}) keeps the twelve lines
    // and adds a second Chica after Juego, out of order.
    auto con = [&](std::size_t quita, std::vector<std::string> anade) {
        std::vector<std::string> l = buena;
        if (quita < l.size()) l.erase(l.begin() + static_cast<long>(quita));
        l.insert(l.end() - 1, anade.begin(), anade.end());
        return l;
    };
    const Caso malos[] = {
        {"sinNuevaBaza", con(0, {})},
        {"sinCorte", con(6, {})},
        {"repartoIncompleto", con(5, {})},
        {"lanceFueraDeOrden", con(99, {"<<< Chica >>>"})},
        {"recuentoTrasOrdago", con(99, {"Se juega un órdago."})},
        {"asientoMalo", con(99, {"Jug7: Paso"})},
        {"error", con(99, {"*** ERROR ***  algo"})},
        {"recuentoSinLances", con(10, {})},
    };
    for (const Caso& c : malos)
        EXPECT_NE(CompruebaHistorialMano(c.lineas), "") << c.nombre;
}

}  // namespace
