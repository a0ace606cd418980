// The reproach: who is to blame for a heavy loss, and what is said.
#include <gtest/gtest.h>

#include <algorithm>

#include "MesaConClips.h"
#include "human/Bronca.h"
#include "presentation/Habla.h"

namespace {

using Historia = std::vector<std::pair<int, int>>;  // (seat, line), oldest first

std::array<std::array<std::int16_t, 2>, 9> Filas(const Historia& dichas)
{
    std::array<std::array<std::int16_t, 2>, 9> filas{};
    std::size_t i = 0;
    for (auto it = dichas.rbegin(); it != dichas.rend() && i < 8; ++it, ++i)
        filas[i] = {static_cast<std::int16_t>(it->first), static_cast<std::int16_t>(it->second)};
    return filas;
}

}  // namespace

TEST(Bronca, CulpableElMasAntiguoComprometidoDeLaParejaPerdedora)
{
    using namespace Frase;
    struct Caso {
        const char* nombre;
        Historia dichas;
        int ganador;
        int culpable;
    };
    const Caso casos[] = {
        // The opponents refuse a re-raise: the one who raised earlier is to blame.
        {"resubida",
         {{0, Envido}, {1, Mas}, {0, PorMiNoQuiero}, {2, Mas}, {3, NoQueremos}, {3, Llevate}},
         0,
         1},
        // ... unless an older committing line of that pair is among the eight.
        {"mas antigua",
         {{3, Veo},
          {0, Paso},
          {0, Envido},
          {1, Mas},
          {0, PorMiNoQuiero},
          {2, Mas},
          {3, NoQueremos}},
         0,
         3},
        // An órdago won by seat 1 after seat 0 said "Ordago".
        {"ordago", {{3, Paso}, {0, Ordago}, {1, Veo}}, 1, 0},
        // No committing line of the losing pair among the last eight.
        {"nadie", {{0, Paso}, {2, Paso}, {1, Envido}, {3, Mas}}, 1, -1},
        // Older than the eighth line it no longer counts.
        {"fuera",
         {{2, PorMiQuiero},
          {0, Paso},
          {1, Paso},
          {2, Paso},
          {3, Paso},
          {0, Paso},
          {1, Paso},
          {2, Paso},
          {3, Paso}},
         1,
         -1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CulpableBronca(Filas(c.dichas), c.ganador), c.culpable) << c.nombre;
}

TEST(Bronca, ElCompaneroRineYElCulpableContesta)
{
    for (const bool taberna : {true, false}) {
        MesaConClips mesa;
        Juego& j = mesa.juego;
        j.opciones.LenguajeTaberna = taberna;
        std::vector<std::string> historial;
        j.registro.espiaHistorial = [&](std::string_view l) { historial.emplace_back(l); };
        for (const auto& [s, l] : Historia{{3, Frase::Paso}, {0, Frase::Ordago}, {1, Frase::Veo}})
            Habla(j, s, l);
        mesa.plataforma.Traza().BorraLlamadasMesa();
        EchaBronca(j, 1);
        EXPECT_EQ(historial.back(), "Jug2 echa la bronca a J0");
        EXPECT_EQ(mesa.Llamadas("Habla"),
                  (std::vector<std::string>{"Habla 2 55 0", "Habla 0 56 0"}));
        EXPECT_EQ(mesa.Llamadas("Efecto"), std::vector<std::string>{"Efecto 14"});
        // Without tavern language both are silent faces.
        EXPECT_EQ(mesa.Llamadas("Burbuja").empty(), !taberna);
        // The reproacher's assertive face, at rest after a clip, kept when silent.
        EXPECT_EQ(mesa.plataforma.Mesa().Cara(2).boca, taberna ? 0 : 5);
    }
}

TEST(Bronca, SinCulpableSoloElEfectoYFueraDeRangoUnError)
{
    MesaConClips mesa;
    EchaBronca(mesa.juego, 2);
    EXPECT_EQ(mesa.Llamadas("Efecto"), std::vector<std::string>{"Efecto 14"});
    EXPECT_TRUE(mesa.Llamadas("Habla").empty());
    mesa.plataforma.Traza().BorraLlamadasMesa();
    EchaBronca(mesa.juego, 4);
    EXPECT_TRUE(mesa.Llamadas("Efecto").empty());
    const auto eventos = mesa.Eventos();
    ASSERT_FALSE(eventos.empty());
    EXPECT_NE(eventos.back().find("BR "), std::string::npos);
    EXPECT_NE(eventos.back().find("No existe jug 4"), std::string::npos) << eventos.back();
}
