#include "base/MotorMT64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/Azar.h"

// Every saved seed and pinned match depends on drawing exactly the library
// generator's numbers: several blocks past the first regeneration, and reseeding.
TEST(MotorMT64, DaLosMismosNumerosQueLaBiblioteca)
{
    for (const std::uint64_t semilla : {0ULL, 1ULL, 7ULL, 5489ULL, 0x9E3779B97F4A7C15ULL, ~0ULL}) {
        MotorMT64 nuestro(semilla);
        std::mt19937_64 biblioteca(semilla);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(nuestro(), biblioteca()) << "semilla " << semilla << ", número " << i;
        nuestro.Siembra(semilla + 1);
        biblioteca.seed(semilla + 1);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(nuestro(), biblioteca()) << "resembrado " << semilla + 1 << ", número " << i;
    }
}

// The integer draw must round exactly as the double one, above all where the
// product falls just short of a whole number.
TEST(GeneradorAzar, EnteroComoLaFraccionEnComaFlotante)
{
    const auto doble = [](std::uint64_t m, int n) {
        return static_cast<int>(static_cast<double>(m) * 0x1.0p-53 * n);
    };
    constexpr std::uint64_t kUno = 1ULL << 53;
    std::mt19937_64 azar(3);
    for (const int n : {1, 2, 3, 7, 10, 40, 41, 100, 1000, 2047, 2048, 5000, 1 << 30}) {
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t m = azar() >> 11;
            ASSERT_EQ(GeneradorAzar::EnteroDeFraccion(m, n), doble(m, n)) << m << " * " << n;
        }
        // Every product a little below each whole number k and at it.
        for (std::uint64_t k = 1; k < static_cast<std::uint64_t>(std::min(n, 64)); ++k) {
            const std::uint64_t justo = (k * kUno) / static_cast<std::uint64_t>(n);
            for (std::uint64_t d = 0; d < 3000 && d <= justo; ++d) {
                for (const std::uint64_t m : {justo - d, justo + d}) {
                    if (m >= kUno) continue;
                    ASSERT_EQ(GeneradorAzar::EnteroDeFraccion(m, n), doble(m, n))
                        << m << " * " << n;
                }
            }
        }
        ASSERT_EQ(GeneradorAzar::EnteroDeFraccion(kUno - 1, n), doble(kUno - 1, n));
        ASSERT_EQ(GeneradorAzar::EnteroDeFraccion(0, n), 0);
    }
}
