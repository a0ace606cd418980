// The director's choice of scene: a known happening is shown; a kind with no
// scene is logged once and shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "presentation/Dirige.h"

namespace {

struct SucesoInventado {};

TEST(Director, UnSucesoSinEscenaSeApuntaUnaVezYLaMesaSigue)
{
    MesaDePrueba mesa;
    std::vector<std::string> eventos;
    mesa.juego.registro.espiaEventos = [&](std::string_view l) { eventos.emplace_back(l); };
    mesa.plataforma.Traza().BorraLlamadasMesa();
    std::set<std::size_t> desconocidos;
    using Sucesos = std::variant<MazoEn, SucesoInventado>;

    Dirige(mesa.juego, Sucesos{SucesoInventado{}}, desconocidos);
    Dirige(mesa.juego, Sucesos{SucesoInventado{}}, desconocidos);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_NE(eventos[0].find("Suceso sin escena en la mesa: 1"), std::string::npos) << eventos[0];
    EXPECT_TRUE(mesa.plataforma.Traza().LlamadasMesa().empty());

    Dirige(mesa.juego, Sucesos{MazoEn{2}}, desconocidos);
    EXPECT_EQ(eventos.size(), 1u);
    EXPECT_FALSE(mesa.plataforma.Traza().LlamadasMesa().empty());
}

}  // namespace
