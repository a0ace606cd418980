#include <gtest/gtest.h>

#include "ComunReglas.h"
#include "rules/Asientos.h"
#include "rules/ValoresMano.h"

namespace {

constexpr std::int32_t kRey = 19000000, kCaballo = 3800000, kSota = 775000, kSiete = 155000,
                       kAs = 10, kCinco = 6200, kCuatro = 1250, kTres4 = 250, kDos4 = 50;

ValorAsiento Valora(std::string_view mano, bool reyes4 = false, bool real = true, int bono = 0)
{
    return ValoraMano(Cartas4(mano), reyes4, real, bono);
}

TEST(ValoresMano, TablaDeManos)
{
    struct Caso {
        const char* mano;
        bool reyes4;
        std::int32_t grande;
        std::int32_t tipoPares;
        std::int32_t pares;  // without the seat bonus
        std::int32_t puntos;
        std::int32_t juego;
        bool real;
    };
    const Caso casos[] = {
        {"R R R R", false, 4 * kRey, 3, 300000000 + 3 * kRey, 40, 7, false},
        {"3 3 R R", false, 4 * kRey, 3, 300000000 + 3 * kRey, 40, 7, false},
        {"3 3 R R", true, 2 * kRey + 2 * kTres4, 3, 300000000 + kRey + kTres4, 26, -5, false},
        {"3 R R 2", false, 3 * kRey + kAs, 2, 200000000 + 2 * kRey, 31, 10, false},
        {"3 R R 2", true, 2 * kRey + kTres4 + kDos4, 1, 100000000 + kRey, 25, -6, false},
        {"7 7 7 S", false, 3 * kSiete + kSota, 2, 200000000 + 2 * kSiete, 31, 10, true},
        {"S C R 1", false, kSota + kCaballo + kRey + kAs, 0, 0, 31, 10, false},
        {"R R C C", false, 2 * kRey + 2 * kCaballo, 3, 300000000 + kRey + kCaballo, 40, 7, false},
        {"S S 4 5", false, 2 * kSota + kCuatro + kCinco, 1, 100000000 + kSota, 29, -2, false},
        {"1 1 1 4", false, 3 * kAs + kCuatro, 2, 200000000 + 2 * kAs, 7, -24, false},
        {"R C 7 6", false, kRey + kCaballo + kSiete + 31000, 0, 0, 33, 1, false},
        {"R C 5 4", false, kRey + kCaballo + kCinco + kCuatro, 0, 0, 29, -2, false},
        {"R C S 2", false, kRey + kCaballo + kSota + kAs, 0, 0, 31, 10, false},
        {"1 2 1 2", true, 2 * kAs + 2 * kDos4, 3, 300000000 + kAs + kDos4, 6, -25, false},
    };
    for (const Caso& c : casos) {
        const ValorAsiento v = Valora(c.mano, c.reyes4);
        SCOPED_TRACE(std::string(c.mano) + (c.reyes4 ? " (4 reyes)" : " (8 reyes)"));
        EXPECT_EQ(v.ValorGrande, c.grande);
        EXPECT_EQ(v.TipoPares, c.tipoPares);
        EXPECT_EQ(v.ValorPares, c.pares);
        EXPECT_EQ(v.PuntosJuego, c.puntos);
        EXPECT_EQ(v.ValorJuego, c.juego);
        EXPECT_EQ(v.TieneTreintaYUnaReal, c.real);
    }
    EXPECT_FALSE(Valora("7 7 7 S", false, false).TieneTreintaYUnaReal);
    EXPECT_EQ(Valora("R C S 1", false, true, 3).ValorPares, 3);
}

TEST(ValoresMano, ChicaPrefiereLosAses)
{
    // An ace weighs what a king weighs at grande; a Cuatro what a Seis does.
    EXPECT_EQ(Valora("1 1 4 5").ValorChica, 2 * kRey + kSiete + 31000);
    EXPECT_GT(Valora("1 1 4 5").ValorChica, Valora("1 4 4 5").ValorChica);
    EXPECT_GT(Valora("1 2 S C").ValorChica, Valora("1 3 S C", true).ValorChica);
}

// Pairs of hands where the first must beat the second at pares.
TEST(ValoresMano, OrdenDeLosPares)
{
    const std::pair<const char*, const char*> casos[] = {
        {"R R C C", "R R 1 1"},                          // duples ordered by the higher pair
        {"C C 1 1", "S S S S"},                          // four Sotas are duples of Sotas
        {"R R 1 1", "C C C C"}, {"1 1 1 4", "R R 5 6"},  // medias of aces beat a par of kings
        {"R R R 4", "C C C R"}, {"4 4 5 5", "R R R 7"},  // any duples beat any medias
    };
    for (const auto& [mejor, peor] : casos) {
        EXPECT_GT(Valora(mejor).ValorPares, Valora(peor).ValorPares) << mejor << " / " << peor;
    }
}

TEST(ValoresMano, GanadoresYEmpatesAlMano)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    j.orden.Mano = 3;
    AsignaOrden(j, 0);
    // Seats 3 and 1 tie at grande; 1 and 2 hold 31, seat 2 the 31 real.
    PonManos(j, {"4 4 5 6", "R R C 1", "7 7 7 S", "R R C 1"});
    EXPECT_EQ(GanadorLance(j, kGrande), 3);
    EXPECT_EQ(GanadorLance(j, kChica), 3);  // the As of seats 3 and 1: 3 speaks first
    EXPECT_EQ(GanadorLance(j, kJuego), 2);
    EXPECT_TRUE(DecideTreintaYUnaReal(j, kJuego));
    j.opciones.TreintaYUnaReal = false;
    EvaluaManos(j);
    EXPECT_EQ(GanadorLance(j, kJuego), 3);  // plain 31s: the seat nearer the mano
    EXPECT_FALSE(DecideTreintaYUnaReal(j, kJuego));
}

TEST(ValoresMano, BanderasDeLaMesa)
{
    struct Caso {
        std::array<std::string_view, 4> manos;
        bool pares, juego, punto;
        int ganadorPares, ganadorJuego;
    };
    const Caso casos[] = {
        // Only seat 1 has pares; nobody has juego: 30 beats 29, the Punto is played.
        {{"1 2 4 5", "S S 6 4", "C 6 S 3", "1 4 6 C"}, false, false, true, 1, 1},
        // Nobody has pares: the mano wins the Pares lance with its bonus alone.
        {{"1 4 6 C", "5 7 S 3", "4 5 6 7", "1 5 C R"}, false, false, true, 0, 3},
        // Two 30s: the seat nearer the mano.
        {{"R S 7 3", "1 R C 6", "R C 5 4", "S C 7 3"}, false, false, true, 0, 0},
        // Both pairs have pares and juego.
        {{"R R C 1", "S S C 1", "4 4 5 6", "R C S 3"}, true, true, false, 0, 0},
        // One pair has juego, the other not: neither juego nor punto.
        {{"R R C 1", "4 5 6 1", "4 4 5 6", "1 1 5 6"}, true, false, false, 0, 0},
    };
    for (const Caso& c : casos) {
        MesaDePrueba mesa;
        Juego& j = mesa.juego;
        j.opciones.ReyesPitos4 = true;
        j.orden.Mano = 0;
        AsignaOrden(j, 0);
        PonManos(j, c.manos);
        SCOPED_TRACE(std::string(c.manos[0]) + " | " + std::string(c.manos[1]) + " | " +
                     std::string(c.manos[2]) + " | " + std::string(c.manos[3]));
        EXPECT_EQ(j.valores.SeJueganPares, c.pares);
        EXPECT_EQ(j.valores.SeJuegaJuego, c.juego);
        EXPECT_EQ(j.valores.AlPunto, c.punto);
        EXPECT_EQ(GanadorLance(j, kPares), c.ganadorPares);
        EXPECT_EQ(GanadorLance(j, kJuego), c.ganadorJuego);
    }
}

}  // namespace
