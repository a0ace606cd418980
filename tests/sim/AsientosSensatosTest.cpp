#include <gtest/gtest.h>

#include "ComunReglas.h"
#include "rules/Lances.h"
#include "tools/sim/AsientosSensatos.h"

namespace {

// The sensible player away from seat 0 reads its own seat's cards, and the
// score from its own pair's side.
TEST(AsientosSensatos, JuzgaLasCartasYElTanteoDeSuAsiento)
{
    struct Caso {
        int asiento;
        const char* mano;
        std::array<std::int16_t, 2> piedras;
        int apertura;   // index of the opening
        int respuesta;  // code of the answer to a bet of 2
        bool ordago;
        bool mus;
    };
    const std::vector<Caso> casos = {
        {2, "R R R 1", {0, 0}, 3, kDosMas, true, false},
        {1, "R R R 1", {0, 0}, 3, kDosMas, true, false},
        {2, "R R 4 5", {0, 0}, 1, kQuiero, false, true},
        {3, "4 5 6 7", {0, 0}, 0, kNoQuiero, false, true},
        // Close to the game, strong kings go all in.
        {1, "R R R 1", {0, 27}, 6, kDosMas, true, false},
        // A refusal would give the opponents the game: a weak hand accepts.
        {2, "4 5 6 7", {0, 29}, 0, kQuiero, true, true},
        {1, "4 5 6 7", {29, 0}, 0, kQuiero, true, true},
        {1, "4 5 6 7", {0, 29}, 0, kNoQuiero, false, true},
    };
    for (const Caso& c : casos) {
        MesaGuionada m({});
        std::array<std::string_view, 4> manos = {"2 3 4 5", "6 7 S 5", "6 7 S 4", "2 3 5 6"};
        manos[static_cast<std::size_t>(c.asiento)] = c.mano;
        PonManos(m.juego, manos);
        m.juego.tanteo.Piedras = c.piedras;
        m.juego.apuestas.EstadoLance = {kLanceAbierto, -1, -1, -1};
        m.juego.apuestas.EnviteActual = 2;
        m.juego.apuestas.PiedrasDeje = 1;
        AsientosSensatos sensato;
        const std::string caso = std::to_string(c.asiento) + ": " + c.mano;
        EXPECT_EQ(sensato.EligeApertura(m.juego, kGrande, c.asiento), c.apertura) << caso;
        EXPECT_EQ(sensato.EligeRespuesta(m.juego, kGrande, c.asiento, false), c.respuesta) << caso;
        EXPECT_EQ(sensato.EligeRespuestaOrdago(m.juego, kGrande, c.asiento, false) == kQuiero,
                  c.ordago)
            << caso;
        EXPECT_EQ(sensato.DecideMus(m.juego, c.asiento), c.mus) << caso;
    }
}

}  // namespace
