#include "shell/MotorMT64.h"

#include <gtest/gtest.h>

#include <random>

// Every saved seed and pinned match depends on drawing exactly the library
// generator's numbers: several blocks past the first regeneration, and reseeding.
TEST(MotorMT64, DaLosMismosNumerosQueLaBiblioteca)
{
    for (const std::uint64_t semilla : {0ULL, 1ULL, 7ULL, 5489ULL, 0x9E3779B97F4A7C15ULL, ~0ULL}) {
        MotorMT64 nuestro(semilla);
        std::mt19937_64 biblioteca(semilla);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(nuestro(), biblioteca()) << "semilla " << semilla << ", número " << i;
        nuestro.seed(semilla + 1);
        biblioteca.seed(semilla + 1);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(nuestro(), biblioteca()) << "resembrado " << semilla + 1 << ", número " << i;
    }
}
