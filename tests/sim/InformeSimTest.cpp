#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "ComunPruebas.h"
#include "tools/sim/InformeSim.h"

TEST(InformeSim, ElOrdagoValeLoQueFaltabaYLaPartidaSeCierraConSuUltimaMano)
{
    MesaDePrueba m;
    InformeSim informe(30);
    const char* const mano1[] = {
        "Tanteo:  Piedras= 0 0",      "Anota piedras Pareja0: + 3", "Tanteo:  Piedras= 3 0",
        "Anota piedras Pareja1: + 2", "Tanteo:  Piedras= 3 2",
    };
    for (const char* l : mano1)
        informe.Linea(l);
    m.juego.orden.Mano = 1;
    informe.FinDeMano(m.juego);
    EXPECT_EQ(informe.PartidasTerminadas(), 0);

    // Pair 1 at 2 wins an órdago: 28 stones, not 1000.
    const char* const mano2[] = {
        "Tanteo:  Piedras= 3 2",     "Anota piedras Pareja1: + 1000", "Tanteo:  Piedras= 3 1002",
        "Pareja1: se anota 1 JUEGO", "Pareja1: se anota 1 VACA",      "*** 1 Vaca terminada ***",
    };
    for (const char* l : mano2)
        informe.Linea(l);
    m.juego.orden.Mano = 2;
    m.juego.tanteo.Vacas = {0, 1};
    informe.FinDeMano(m.juego);

    ASSERT_EQ(informe.PartidasTerminadas(), 1);
    const PartidaSim& p = informe.UltimaPartida();
    EXPECT_EQ(p.manos, 2);
    EXPECT_EQ(p.piedras, (std::array<long long, 2>{3, 30}));
    EXPECT_EQ(p.ordagos, (std::array<long long, 2>{0, 1}));
    EXPECT_EQ(p.juegos, (std::array<long long, 2>{0, 1}));
    EXPECT_EQ(p.vacas, (std::array<long long, 2>{0, 1}));
    EXPECT_EQ(p.mano, (std::array<long long, 2>{1, 1}));
    EXPECT_EQ(p.ganadora, 1);
}

namespace {

Estimacion RazonDe(std::initializer_list<double> y, std::initializer_list<double> x)
{
    Razon r;
    for (auto iy = y.begin(), ix = x.begin(); iy != y.end(); ++iy, ++ix)
        r.Anade(*iy, *ix);
    return r.Estima();
}

}  // namespace

TEST(InformeSim, ElIntervaloSaleDeLaDispersionEntrePartidas)
{
    // Two matches of one hand each, 1 and 3: mean 2, standard error 1.
    const Estimacion e = RazonDe({1, 3}, {1, 1});
    EXPECT_DOUBLE_EQ(e.valor, 2);
    EXPECT_DOUBLE_EQ(e.margen, 1.96);
    // Per hand, long matches weigh more: 12 stones in 4 hands and 0 in 2.
    const Estimacion p = RazonDe({12, 0}, {4, 2});
    EXPECT_DOUBLE_EQ(p.valor, 2);
    // Residuals 12 - 8 and 0 - 4; mean hands 3.
    EXPECT_NEAR(p.margen, 1.96 * std::sqrt(32.0 / 2) / 3, 1e-12);
    // Identical matches leave no error; a single match cannot measure one.
    EXPECT_DOUBLE_EQ(RazonDe({5, 5, 5}, {2, 2, 2}).margen, 0);
    EXPECT_DOUBLE_EQ(RazonDe({5}, {2}).margen, 0);
}
