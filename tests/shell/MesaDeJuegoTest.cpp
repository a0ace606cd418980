// Two routines may each set a table (a load window left open, a match started
// beside it) and close them in either order: the match's seats stay those of
// the table still standing, and once both go the game has what it had before.
#include <gtest/gtest.h>

#include <memory>

#include "ComunPruebas.h"
#include "shell/MesaDeJuego.h"

namespace {

TEST(MesaDeJuego, LasMesasQueSeCierranEnCualquierOrdenDejanLasDeLaQueQueda)
{
    for (const bool primeroLaDeAbajo : {true, false}) {
        SCOPED_TRACE(primeroLaDeAbajo ? "la de abajo antes" : "la de encima antes");
        MesaDePrueba m;
        auto debajo = std::make_unique<MesaDeJuego>(m.juego);
        auto encima = std::make_unique<MesaDeJuego>(m.juego);
        EXPECT_EQ(m.juego.decisiones, &encima->DeLaPartida());
        const DecisionesAsientos* queda =
            primeroLaDeAbajo ? &encima->DeLaPartida() : &debajo->DeLaPartida();
        if (primeroLaDeAbajo) {
            debajo.reset();
        } else {
            encima.reset();
        }
        EXPECT_EQ(m.juego.decisiones, queda);
        // A third one set now goes over the one that stands.
        auto otra = std::make_unique<MesaDeJuego>(m.juego);
        EXPECT_EQ(m.juego.decisiones, &otra->DeLaPartida());
        otra.reset();
        EXPECT_EQ(m.juego.decisiones, queda);
        debajo.reset();
        encima.reset();
        EXPECT_EQ(m.juego.decisiones, nullptr);
    }
}

}  // namespace
