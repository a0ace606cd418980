#include <gtest/gtest.h>

#include "ComunPruebas.h"
#include "storage/TablaRecords.h"

namespace {

std::string Fixture(const char* nombre)
{
    return LeeBytes(std::string(BORINDA_DATOS_PRUEBA) + "/" + nombre).value_or("");
}

}  // namespace

TEST(Records, PuntosDelResultado)
{
    struct Caso {
        ResultadoPareja nosotros, ellos;
        int dificultad;
        std::int32_t puntos;
    };
    const Caso casos[] = {
        {{1, 1, 12}, {0, 1, 25}, 80, 41162},   // 80396 x 0.512
        {{0, 2, 10}, {1, 0, 0}, 80, 0},        // 1680 - 40000 is negative
        {{3, 0, 0}, {0, 0, 0}, 200, 1920000},  // the largest difficulty
        {{1, 0, 0}, {0, 0, 0}, 0, 0},         {{0, 0, 1}, {0, 0, 0}, 50, 1},  // 8 x 0.125 exactly
    };
    for (const auto& c : casos) {
        EXPECT_EQ(PuntosDelResultado(c.nosotros, c.ellos, c.dificultad), c.puntos)
            << c.nosotros.vacas << c.nosotros.juegos << c.nosotros.piedras << " d" << c.dificultad;
    }
    EXPECT_EQ(TextoTanteoRecords({1, 2, 17}), "P=17  J=2  V=1");
}

TEST(Records, LaTablaPorDefectoSeEscribeByteAByteYSeLeeIgual)
{
    const TablaDeRecords defecto = TablaRecordsPorDefecto();
    const std::string bytes = BytesAnsi(LineasRecords(defecto));
    EXPECT_EQ(bytes, Fixture("records_defecto.txt"));

    TablaDeRecords leida;
    ASSERT_TRUE(LeeRecordsDeBytes(bytes, leida).Entera());
    for (int fila = 0; fila < kFilasVisibles; ++fila) {
        EXPECT_EQ(leida[fila].nombre, defecto[fila].nombre);
        EXPECT_EQ(leida[fila].fecha, "1 - 1 - 2023");
        EXPECT_EQ(leida[fila].tanteoNosotros, "P=0 J=2 V=2");
        EXPECT_EQ(leida[fila].nivel, "Avanzado");
        EXPECT_EQ(leida[fila].puntos, 4500 - 300 * fila);
    }
}

TEST(Records, CasosDelLector)
{
    TablaDeRecords t;
    // A name of 20 characters comes back as its first 16.
    ASSERT_TRUE(LeeRecordsDeBytes("Posicion= 3 \r\nNombreJugadorHumano=ABCDEFGHIJKLMNOPQRST\r\n", t)
                    .Entera());
    EXPECT_EQ(t[3].nombre, "ABCDEFGHIJKLMNOP");

    // Position 20 sends what follows to the hidden row 15, and so does -1.
    t = TablaDeRecords{};
    ASSERT_TRUE(LeeRecordsDeBytes("Posicion= 20 \r\nPuntos= 99 \r\nPosicion=-1\r\nNivel=Novato\r\n"
                                  "Posicion= 2 \r\nPuntos= 7 \r\n",
                                  t)
                    .Entera());
    EXPECT_EQ(t[15].puntos, 99);
    EXPECT_EQ(t[15].nivel, "Novato");
    EXPECT_EQ(t[2].puntos, 7);

    // Without "Posicion=" lines every row lands in row 0, the last values winning.
    t = TablaDeRecords{};
    ASSERT_TRUE(LeeRecordsDeBytes("Puntos= 5 \r\nNombreJugadorHumano=Ana\r\n"
                                  "Puntos= 6 \r\nNombreJugadorHumano=Eva\r\n",
                                  t)
                    .Entera());
    EXPECT_EQ(t[0].puntos, 6);
    EXPECT_EQ(t[0].nombre, "Eva");
    EXPECT_EQ(t[1].nombre, "");

    // Keys are exact, letter case included: with none known, no table was read.
    EXPECT_EQ(LeeRecordsDeBytes("puntos= 8 \r\nFECHA=hoy\r\n", t).dano,
              "no tiene ninguna fila de récords");
    EXPECT_EQ(t[0].puntos, 6);
    EXPECT_EQ(t[0].fecha, "");

    // A number that does not fit stops the reading with a failure.
    t = TablaDeRecords{};
    EXPECT_EQ(LeeRecordsDeBytes("Puntos= 1 \r\nPuntos= 3000000000 \r\nPuntos= 2 \r\n", t).dano,
              "se detuvo en «Puntos= 3000000000 », un número que no cabe");
    EXPECT_EQ(t[0].puntos, 1);
}

TEST(Records, OrdenEstableConElResultadoNuevoEnLaFila14)
{
    TablaDeRecords t = TablaRecordsPorDefecto();
    auto Entra = [&](const std::string& nombre, std::int32_t puntos) {
        t[14] = FilaRecord{nombre, "", "", "", "", puntos};
        return OrdenaRecords(t, 14);
    };
    // Equal to row 2's 3900: lands just below it.
    EXPECT_EQ(Entra("A", 3900), 3);
    EXPECT_EQ(t[2].nombre, "Jugador 2");
    // A second equal result stays below the first one.
    EXPECT_EQ(Entra("B", 3900), 4);
    EXPECT_EQ(t[3].nombre, "A");
    // A better result inserted above them moves every equal row down in order.
    EXPECT_EQ(Entra("C", 4000), 2);
    EXPECT_EQ(t[3].nombre, "Jugador 2");
    EXPECT_EQ(t[4].nombre, "A");
    EXPECT_EQ(t[5].nombre, "B");
    // A result of 0 stays in row 14 and is the one replaced next time.
    EXPECT_EQ(Entra("D", 0), 14);
    EXPECT_EQ(Entra("E", 1), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_GE(t[i].puntos, t[i + 1].puntos);
    int cuentaD = 0;
    for (const auto& f : t)
        cuentaD += f.nombre == "D";
    EXPECT_EQ(cuentaD, 0);
}
