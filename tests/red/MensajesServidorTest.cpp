/*
 * Checks the server-to-client messages: each one written must read back equal, and a table view
 * damaged in one place must be refused with a reason. Both tests start from the same example
 * table.
 */
#include <gtest/gtest.h>

#include "red/MensajesServidor.h"

using namespace Red;

namespace {

// Seats 1 and 3 are left at their defaults, which are written as the machine's seats. Seat 2
// belongs to someone who is away.
OcupacionMesa MesaDeEjemplo()
{
    OcupacionMesa e;
    e.mesa = "K7PQ2M";
    e.anfitrion = "Ana";
    e.asientos[0] = {true, "Ana", false};
    e.asientos[2] = {true, "Íñigo", true};
    e.dePie = {"Luis"};
    e.tuAsiento = 0;
    return e;
}

TEST(MensajesServidor, CadaMensajeSeLeeComoSeEscribio)
{
    const std::vector<MensajeServidor> mensajes = {
        Bienvenida{},
        ErrorRed{{CodigoRechazo::Asiento, "El asiento 2 es de Íñigo"}, false},
        ErrorRed{{CodigoRechazo::Version, "otra versión"}, true},
        MesaDeEjemplo(),
        Sentado{2, "0123456789abcdef0123456789abcdef"},
    };
    for (const MensajeServidor& m : mensajes) {
        const std::string texto = EscribeMensaje(m);
        const LecturaServidor l = LeeMensajeServidor(texto);
        ASSERT_TRUE(l.mensaje.has_value()) << texto << ": " << l.rechazo.motivo;
        EXPECT_EQ(*l.mensaje, m) << texto;
    }
}

// A seat of the machine names nobody; a table has four seats.
TEST(MensajesServidor, UnaMesaMalHechaSeRechaza)
{
    const std::string bien = EscribeMensaje(MesaDeEjemplo());
    // Each pair replaces the first match in a good text, so the machine's seat touched is seat 1.
    // Removing it with its comma leaves three seats.
    const std::vector<std::pair<std::string, std::string>> cambios = {
        {R"({"ocupante":"maquina"})", R"({"ocupante":"maquina","nombre":"X"})"},
        {R"({"ocupante":"maquina"})", R"({"ocupante":"fantasma"})"},
        {R"({"ocupante":"maquina"},)", ""},
        {R"("de_pie":["Luis"])", R"("de_pie":["Luis\u0007"])"},
        {R"("tipo":"mesa")", R"("tipo":"mesas")"},
    };
    for (const auto& [de, a] : cambios) {
        std::string texto = bien;
        const auto donde = texto.find(de);
        // Without this check, a change in the writer's layout would leave the text undamaged.
        ASSERT_NE(donde, std::string::npos) << texto;
        texto.replace(donde, de.size(), a);
        const LecturaServidor l = LeeMensajeServidor(texto);
        EXPECT_FALSE(l.mensaje.has_value()) << texto;
        EXPECT_FALSE(l.rechazo.motivo.empty()) << texto;
    }
}

}  // namespace
