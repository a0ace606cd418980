/*
 * Fixes, through tables of inputs and expected results, how the text of a data file becomes
 * values. Raw bytes are first cut into fields at commas and line ends, a field is then split into
 * key and value at its equals sign, and the value is finally read as an integer or a boolean. The
 * tests share no state, and each one checks a step on its own.
 */
#include <gtest/gtest.h>

#include "storage/CamposFichero.h"

TEST(CamposFichero, CamposComoLosLeeUnaListaDelimitadaPorComas)
{
    struct Caso {
        const char* bytes;
        std::vector<std::string> campos;
    };
    const Caso casos[] = {
        {"A=1\r\nB=2\r\n", {"A=1", "B=2"}},
        {"A=1\nB=2\rC=3", {"A=1", "B=2", "C=3"}},       // any line end; a last line without one
        {"   A= 1 ,  B=2\r\n", {"A= 1 ", "B=2"}},       // leading blanks skipped, trailing kept
        {"\"A=1,2\" resto,B=3\r\n", {"A=1,2", "B=3"}},  // quotes keep commas; the rest is dropped
        {"\"sin cerrar\r\nB=2", {"sin cerrar", "B=2"}},
        {"N=Juan, el de Bilbao\r\n", {"N=Juan", "el de Bilbao"}},
        {"\r\n \r\n", {"", ""}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CamposDelimitados(c.bytes), c.campos) << c.bytes;
}

TEST(CamposFichero, ClaveYValor)
{
    EXPECT_FALSE(SeparaClave("sin igual", 100));
    EXPECT_FALSE(SeparaClave("=valor", 100));
    // Only the first equals sign splits, so a value may contain others. The key must not be empty.
    const auto par = SeparaClave("Clave=a=b", 100);
    ASSERT_TRUE(par);
    EXPECT_EQ(par->clave, "Clave");
    EXPECT_EQ(par->valor, "a=b");
    // The second argument caps the length of the value: 20 characters are cut to 16, without an
    // error.
    EXPECT_EQ(SeparaClave("K=" + std::string(20, 'x'), 16)->valor, std::string(16, 'x'));
    EXPECT_TRUE(MismaClaveSinMayusculas("FeCHa", "Fecha"));
    EXPECT_FALSE(MismaClaveSinMayusculas("Fechas", "Fecha"));
}

TEST(CamposFichero, NumerosDeUnValor)
{
    struct Caso {
        const char* valor;
        std::optional<std::int16_t> entero;
    };
    // Blanks are dropped even between digits, and text with no leading number gives 0. Halves
    // round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 32767.5 becomes 32768 and has no value.
    const Caso casos[] = {
        {" 30 ", 30},
        {"-1 ", -1},
        {"", 0},
        {"letras", 0},
        {"12abc", 12},
        {" 1 2 ", 12},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"1e3", 1000},
        {"1D2", 100},
        {"1e", 1},
        {".5", 0},
        {"32767", 32767},
        {"32767.5", std::nullopt},
        {"-32768", -32768},
        {"40000", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Entero16DeCampo(c.valor), c.entero) << c.valor;
    EXPECT_EQ(Entero32DeCampo(" 100000 "), 100000);
    EXPECT_EQ(Entero32DeCampo("3000000000"), std::nullopt);
    EXPECT_EQ(BooleanoDeCampo("0.4"), true);  // any number other than zero
    EXPECT_EQ(BooleanoDeCampo(" 0 "), false);
    // The 16-bit range does not apply to booleans; only a number too large for a double has no
    // value.
    EXPECT_EQ(BooleanoDeCampo("99999999"), true);
    EXPECT_EQ(BooleanoDeCampo("1e999"), std::nullopt);
}
