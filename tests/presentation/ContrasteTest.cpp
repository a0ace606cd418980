// How readable a label's colour is over what lies behind it, and which colour
// it takes.
#include <gtest/gtest.h>

#include "presentation/Contraste.h"

namespace {

FondoRotulo Fondo(std::vector<unsigned> pixeles)
{
    FondoRotulo f;
    for (const unsigned rgb : pixeles)
        f.luminancias.push_back(static_cast<float>(Luminancia(rgb)));
    return f;
}

TEST(Contraste, LaRazonYElPixelQueCuenta)
{
    EXPECT_NEAR(Contraste(Luminancia(0xFFFFFF), Luminancia(0x000000)), 21, 1e-9);
    EXPECT_NEAR(Contraste(Luminancia(0x777777), Luminancia(0x777777)), 1, 1e-9);
    // Mid grey on white, a known pair: 4.48.
    EXPECT_NEAR(Contraste(Luminancia(0x777777), Luminancia(0xFFFFFF)), 4.48, 0.01);
    // One dark pixel in ten passes unnoticed; two in ten do not.
    std::vector<unsigned> pixeles(10, 0xFFFFFF);
    pixeles[0] = 0x000000;
    EXPECT_GT(Fondo(pixeles).ContrasteCon(0x000000), 20);
    pixeles[1] = 0x000000;
    EXPECT_NEAR(Fondo(pixeles).ContrasteCon(0x000000), 1, 1e-9);
}

TEST(Contraste, ElRotuloTomaElPrimerColorQueSeLee)
{
    const FondoRotulo claro = Fondo({0xF0F0F0, 0xE0E0E0});
    // Its own colour first, then the random ones after it, round.
    const std::vector<unsigned> colores = ColoresDeRotulo(kColoresAleatorios[6]);
    ASSERT_EQ(colores.size(), 8u);
    EXPECT_EQ(colores[0], 0xFA32FAu);
    EXPECT_EQ(colores[1], 0xFAFAFAu);
    EXPECT_EQ(colores[2], 0x000000u);
    EXPECT_EQ(ColorLegible(colores, claro).rgb, 0x000000u);
    // The first light green of a match is not among the random ones: all eight follow it.
    EXPECT_EQ(ColoresDeRotulo(128 + 256 * 255 + 65536 * 128).size(), 9u);
    // None reads: the closest. Under a dark plate the light ones do.
    const FondoRotulo gris = Fondo({0x767676});
    const ColorRotulo mejor = ColorLegible({0xFA3232, 0x3232FA}, gris, 10);
    EXPECT_EQ(mejor.rgb, 0x3232FAu);
    EXPECT_LT(mejor.contraste, 10);
    EXPECT_GE(gris.Oscurecido(0.6).ContrasteCon(0xFAFA32), kContrasteMinimo + 1);
}

}  // namespace
