/*
 * Turns argument lists into an `OrdenServidor` and checks the result: the kind of order, its
 * options and, on a bad line, the text and exit code. Nothing is started here, since each case
 * only hands the reader a list and looks at the struct it returns.
 */
#include <gtest/gtest.h>

#include "red/LineaDeOrdenesServidor.h"

using namespace Red;

namespace {

TEST(LineaDeOrdenesServidor, LasOpcionesLlegan)
{
    // An empty list still means serving, on the loopback address and the default port.
    const OrdenServidor sin = LeeLineaDeOrdenesServidor({});
    EXPECT_EQ(sin.tipo, OrdenServidor::Servir);
    EXPECT_EQ(sin.opciones.direccion, "127.0.0.1");
    EXPECT_EQ(sin.opciones.puerto, kPuertoServidor);

    const OrdenServidor o = LeeLineaDeOrdenesServidor(
        {"--direccion", "::1", "--puerto", "0", "--certificado", "c.pem", "--clave", "k.pem",
         "--mesas", "3", "--conexiones", "12", "--vida", "30"});
    ASSERT_EQ(o.tipo, OrdenServidor::Servir) << o.texto;
    EXPECT_EQ(o.opciones.direccion, "::1");
    // Port 0 has to pass as a value of its own, while 0 tables is refused in the next test.
    EXPECT_EQ(o.opciones.puerto, 0);
    EXPECT_EQ(o.opciones.certificado, "c.pem");
    EXPECT_EQ(o.opciones.clave, "k.pem");
    EXPECT_EQ(o.opciones.limites.mesas, 3u);
    EXPECT_EQ(o.opciones.limites.conexiones, 12u);
    EXPECT_EQ(o.opciones.vida, 30);
    EXPECT_EQ(LeeLineaDeOrdenesServidor({"--direccion", "todas"}).opciones.direccion, "todas");
}

TEST(LineaDeOrdenesServidor, LoMaloDiceQueYSaleConDos)
{
    // Each text is only a piece of the full message. "8x" shows that the whole value must be a
    // number, not just its beginning, and a key given alone is refused for want of its
    // certificate.
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{"--puerto", "-1"}, "valor no válido para --puerto: -1"},
        {{"--puerto", "8x"}, "valor no válido para --puerto: 8x"},
        {{"--mesas", "0"}, "valor no válido para --mesas: 0"},
        {{"--direccion", "localhost"}, "ha de ser una dirección IP"},
        {{"--direccion", "256.1.1.1"}, "ha de ser una dirección IP"},
        {{"--clave", "k.pem"}, "falta --certificado"},
        {{"--vida"}, "falta el valor de --vida"},
        {{"-p", "8"}, "argumento no reconocido: -p"},
        {{"--port", "8"}, "opción desconocida: --port"},
    };
    for (const auto& [argumentos, texto] : casos) {
        const OrdenServidor o = LeeLineaDeOrdenesServidor(argumentos);
        EXPECT_EQ(o.tipo, OrdenServidor::Error) << texto;
        EXPECT_EQ(o.codigo, 2) << texto;
        EXPECT_NE(o.texto.find(texto), std::string::npos) << o.texto;
    }
}

}  // namespace
