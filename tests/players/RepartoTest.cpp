/*
 * Checks the fixed table of characters and the two lookups by character number, which give the
 * seat and the sets of face pictures without needing a game.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "players/Reparto.h"

TEST(Reparto, CadaPersonajeSeSientaEnSuAsientoConSusJuegosDeCara)
{
    struct Caso {
        int personaje, asiento;
        JuegosCara juegos;
    };
    // Numbers outside 1..12 give seat 0 and an all-zero set, which callers can tell from a real
    // character because real seats start at 1.
    const Caso casos[] = {
        {1, 1, {4, 4, 2}}, {4, 1, {4, 4, 2}},  {10, 1, {4, 4, 2}},
        {2, 2, {2, 4, 2}}, {11, 2, {2, 4, 2}}, {3, 3, {3, 4, 2}},
        {9, 3, {3, 4, 2}}, {12, 3, {2, 4, 2}},  // the councillor keeps the partner's mouths
        {0, 0, {0, 0, 0}}, {13, 0, {0, 0, 0}}, {-1, 0, {0, 0, 0}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(AsientoDePersonaje(c.personaje), c.asiento) << c.personaje;
        EXPECT_EQ(JuegosCaraDePersonaje(c.personaje), c.juegos) << c.personaje;
    }
}

TEST(Reparto, LaTablaVaEnOrdenConNombresUnicosYRasgosEnRango)
{
    std::set<std::string> nombres;
    for (std::size_t i = 0; i < kReparto.size(); ++i) {
        const MiembroReparto& m = kReparto[i];
        // Row i holds character i + 1, so a character's row is found at its number less one.
        EXPECT_EQ(m.indice, static_cast<int>(i) + 1);
        nombres.insert(m.nombre);
        for (int rasgo : {m.Astucia, m.HabilidadSenas, m.TendenciaFarol, m.GanasDeMus}) {
            EXPECT_GE(rasgo, 0);
            EXPECT_LE(rasgo, 10);
        }
    }
    // A set drops repeats, so two characters sharing a name would make it smaller than the table.
    EXPECT_EQ(nombres.size(), kReparto.size());
    // Texts as the game shows them, odd spellings included.
    EXPECT_STREQ(kReparto[4].descripcion,
                 "El médico. En vez de piedras de riñón quita amarracos de riñon.");
    EXPECT_STREQ(kReparto[9].descripcion,
                 "El juerguista. Le robaron en una fiesta echándole una aspirina en el cubata");
    // This sum is behind the experience example of 4 x 32 = 128, which is cut to 100.
    EXPECT_EQ(kReparto[11].Astucia + kReparto[11].HabilidadSenas + kReparto[11].TendenciaFarol +
                  kReparto[11].GanasDeMus,
              32);
}
