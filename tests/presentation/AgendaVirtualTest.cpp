// Virtual time: what comes due first runs first, ties in the order given,
// and time jumps to each due moment, never back.
#include "presentation/AgendaVirtual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AgendaVirtual, VenceEnOrdenDeTiempoYALaParEnElOrdenDado)
{
    AgendaVirtual agenda;
    std::vector<std::string> notas;
    const auto nota = [&](const std::string& quien) {
        return [&, quien] { notas.push_back(quien + "@" + std::to_string(agenda.Ahora())); };
    };
    agenda.Programa(800, nota("larga"));
    agenda.Programa(100, nota("corta"));
    agenda.Programa(100, nota("corta bis"));
    agenda.Programa(-5, nota("ya"));
    // What a due action programs counts from its own moment.
    agenda.Programa(300, [&] {
        notas.push_back("media@" + std::to_string(agenda.Ahora()));
        agenda.Programa(0, nota("tras media"));
        agenda.Programa(600, nota("muy tarde"));
    });
    while (agenda.Avanza()) {
    }
    EXPECT_EQ(notas, (std::vector<std::string>{"ya@0", "corta@100", "corta bis@100", "media@300",
                                               "tras media@300", "larga@800", "muy tarde@900"}));
    EXPECT_TRUE(agenda.Vacia());
    EXPECT_FALSE(agenda.Avanza());
    EXPECT_EQ(agenda.Ahora(), 900);
}
