// The food and drink before seats 1..3: how often a character's own picture
// wins over the ten for anybody, and the sounds around the change.
#include <gtest/gtest.h>

#include <map>

#include "MesaConClips.h"
#include "presentation/ComidaBebida.h"
#include "presentation/NombresImagenes.h"

namespace {

// Checks CambiaComidaBebida by its results on the table. The first test repeats the change many
// times for one character at a time and compares how often each picture appears with the expected
// share. The second runs it once and looks at the sequence of sounds and at the pictures left
// before the seats.
TEST(CambiaComidaBebida, LasPropiasDeCadaPersonajeConSuProbabilidad)
{
    // Seat 1 holds characters 1, 4, 7, 10; seat 2 2, 5, 8, 11; seat 3 3, 6, 9, 12.
    struct Caso {
        int personaje;
        std::map<std::string, double> propias;  // expected share of each own picture
    };
    const auto propia = [](int p, std::size_t i) { return ImagenesComidaPersonaje(p).at(i); };
    // The shares of 12 fit three tries at 1/3 where a later hit replaces an earlier one: 1/3, then
    // 2/3 of 1/3, then 4/9 of 1/3. That leaves 8/27 for the common pictures.
    const std::vector<Caso> casos = {
        {1, {}},
        {4, {{propia(4, 0), 0.5}}},
        {10, {{propia(5, 0), 0.5}}},  // the picture of 5
        {3, {{propia(3, 0), 0.75}}},  // two tries
        {12, {{propia(12, 0), 4.0 / 27}, {propia(12, 1), 2.0 / 9}, {propia(12, 2), 1.0 / 3}}},
    };
    // With 3000 draws the standard deviation of a share is below 0.01, so the 0.03 margin absorbs
    // the randomness.
    constexpr int kVeces = 3000;
    for (const Caso& c : casos) {
        MesaConClips mesa;
        // Character 12 gives 11 % 3 + 1, seat 3; character 10 gives seat 1.
        const int asiento = (c.personaje - 1) % 3 + 1;
        mesa.juego.opciones.JugadorGlobalQueJuega[asiento] = static_cast<std::int16_t>(c.personaje);
        std::map<std::string, int> vistas;
        int comunes = 0;
        for (int vez = 0; vez < kVeces; ++vez) {
            CambiaComidaBebida(mesa.juego);
            const std::string& imagen =
                mesa.plataforma.Mesa().Dibujo().comidaBebida[static_cast<std::size_t>(asiento)];
            if (c.propias.contains(imagen)) {
                ++vistas[imagen];
            } else {
                bool comun = false;
                for (int i = 0; i < kComidasBebidas; ++i)
                    comun = comun || imagen == ImagenComidaBebida(i);
                // A picture that is neither an expected own one nor a common one ends the test.
                ASSERT_TRUE(comun) << imagen;
                ++comunes;
            }
        }
        double esperadaComun = 1;
        for (const auto& [imagen, parte] : c.propias) {
            // A picture that never came up is created here with a count of 0, so it fails the
            // comparison.
            EXPECT_NEAR(vistas[imagen] / double{kVeces}, parte, 0.03) << c.personaje << imagen;
            esperadaComun -= parte;
        }
        EXPECT_NEAR(comunes / double{kVeces}, esperadaComun, 0.03) << c.personaje;
    }
}

TEST(CambiaComidaBebida, UnClicPorAsientoYUnEfectoAlFinal)
{
    MesaConClips mesa;
    CambiaComidaBebida(mesa.juego);
    EXPECT_EQ(mesa.Llamadas("Efecto"),
              (std::vector<std::string>{"Efecto 10", "Efecto 10", "Efecto 10", "Efecto 14"}));
    for (int j = 1; j <= 3; ++j)
        EXPECT_FALSE(
            mesa.plataforma.Mesa().Dibujo().comidaBebida[static_cast<std::size_t>(j)].empty());
}

}  // namespace
