// What the table keeps of its pictures and texts stays within its budget,
// the least recently used going first.
#include <gtest/gtest.h>

#include <string>

#include "presentation/qt/CacheLimitada.h"

namespace {

TEST(CacheLimitada, GuardaLoUsadoHaceMenosDentroDelPresupuesto)
{
    CacheLimitada<int> cache(100);
    cache.Pon("a", 1, 40);
    cache.Pon("b", 2, 40);
    ASSERT_NE(cache.Busca("a"), nullptr);  // now b is the oldest
    cache.Pon("c", 3, 40);
    EXPECT_EQ(cache.Busca("b"), nullptr);
    ASSERT_NE(cache.Busca("a"), nullptr);
    EXPECT_EQ(*cache.Busca("a"), 1);
    EXPECT_EQ(*cache.Busca("c"), 3);
    EXPECT_EQ(cache.Bytes(), 80u);

    // The same name again replaces its value and its cost.
    cache.Pon("a", 4, 10);
    EXPECT_EQ(*cache.Busca("a"), 4);
    EXPECT_EQ(cache.Bytes(), 50u);

    // One too big for the budget stays alone until the next one comes.
    cache.Pon("grande", 5, 150);
    EXPECT_EQ(cache.Bytes(), 150u);
    EXPECT_EQ(cache.Busca("a"), nullptr);
    EXPECT_EQ(*cache.Busca("grande"), 5);
    cache.Pon("d", 6, 10);
    EXPECT_EQ(cache.Busca("grande"), nullptr);
    EXPECT_EQ(cache.Bytes(), 10u);
}

TEST(CacheLimitada, UnPresupuestoMenorSueltaEnseguidaLoQueNoCabe)
{
    CacheLimitada<std::string> cache(100);
    for (const char* clave : {"a", "b", "c", "d"})
        cache.Pon(clave, clave, 25);
    cache.PonPresupuesto(50);
    EXPECT_EQ(cache.Bytes(), 50u);
    EXPECT_EQ(cache.Busca("b"), nullptr);
    EXPECT_NE(cache.Busca("c"), nullptr);
    EXPECT_NE(cache.Busca("d"), nullptr);
    cache.Vacia();
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_EQ(cache.Busca("d"), nullptr);
}

}  // namespace
