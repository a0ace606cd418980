#include <gtest/gtest.h>

#include "ComunHumano.h"
#include "human/Preguntas.h"
#include "rules/Apuestas.h"
#include "rules/Lances.h"

namespace {

// The seats of the table, noting the virtual moment the opening reaches the
// betting rule that asked for it.
class AperturaConReloj : public AsientosDeLaMesa {
  public:
    AperturaConReloj(DecisionesAsientos& otros, const RelojSinVentanas& reloj)
        : AsientosDeLaMesa(otros), reloj_(reloj)
    {
    }
    int EligeApertura(Juego& juego, int lance, int jugador) override
    {
        const int indice = AsientosDeLaMesa::EligeApertura(juego, lance, jugador);
        llegada = reloj_.MilisegundosVirtuales();
        return indice;
    }
    std::int64_t llegada = -1;

  private:
    const RelojSinVentanas& reloj_;
};

// Gives a gesture at `ms` of virtual time, pressing and letting go at once as
// the window does, and notes when it went.
struct GestoA {
    std::int64_t ms;
    std::function<void(const EntradaMesa&)> pulsa;
    std::int64_t dado = -1;
};

void Programa(MesaHumana& m, GestoA& gesto)
{
    m.plataforma.Mesa().PonPoliticaHumano(nullptr);
    m.plataforma.sistema.CreaTemporizador(1, [&m, &gesto] {
        const auto ahora = m.plataforma.Reloj().MilisegundosVirtuales();
        if (gesto.dado >= 0 || ahora < gesto.ms) return;
        gesto.dado = ahora;
        const EntradaMesa e = EntradaHumano(m.juego);
        gesto.pulsa(e);
        e.sueltaOpcion();
    });
}

// A click reaches the betting rule at the very millisecond it was given, not
// at the panel's next quarter-second round, with the meaning of its label.
TEST(ClicAlMomento, LlegaALaReglaEnElMismoMilisegundo)
{
    for (const std::int64_t ms : {1, 1234, 40017}) {
        MesaHumana m({});
        AperturaConReloj asientos(m.otrosAsientos, m.plataforma.Reloj());
        m.juego.decisiones = &asientos;
        PonManos(m.juego, {"R R C S", "2 3 4 5", "6 7 S 5", "6 7 S 4"});
        GestoA gesto{ms, [](const EntradaMesa& e) { e.clicOpcion(3); }};
        Programa(m, gesto);
        PasoEnvidoOrdago(m.juego, kGrande, 0);
        EXPECT_GE(gesto.dado, ms);
        EXPECT_EQ(asientos.llegada, gesto.dado) << ms;
        EXPECT_NE(std::find(m.historial.begin(), m.historial.end(), "Jug0: Meto 5"),
                  m.historial.end())
            << ms;
    }
}

// Keys answer the same way; while the match is paused nothing is taken, and
// the answer comes with the first gesture after the pause.
TEST(ClicAlMomento, TeclasYPausa)
{
    struct Caso {
        std::function<int(Juego&)> pregunta;
        int tecla;
        int esperado;
    };
    const std::vector<Caso> casos = {
        {[](Juego& j) { return PreguntaApertura(j, kGrande); }, 'o', 6},
        {[](Juego& j) { return PreguntaRespuesta(j, false); }, 'q', kQuiero},
        {[](Juego& j) { return PreguntaOrdago(j, true); }, ' ', kNoQuiero},
    };
    for (const Caso& c : casos) {
        MesaHumana m({});
        GestoA gesto{777, [&c](const EntradaMesa& e) { e.tecla(c.tecla); }};
        Programa(m, gesto);
        EXPECT_EQ(c.pregunta(m.juego), c.esperado);
        EXPECT_EQ(m.plataforma.Reloj().MilisegundosVirtuales(), gesto.dado);
    }

    MesaHumana m({});
    m.juego.mesa.PartidaEnPausa = true;
    GestoA enPausa{500, [](const EntradaMesa& e) { e.clicOpcion(1); }};
    Programa(m, enPausa);
    GestoA despues{2000, [](const EntradaMesa& e) { e.clicOpcion(6); }};
    m.plataforma.sistema.CreaTemporizador(1, [&] {
        if (m.plataforma.Reloj().MilisegundosVirtuales() < 1500 || despues.dado >= 0) return;
        m.juego.mesa.PartidaEnPausa = false;
        if (m.plataforma.Reloj().MilisegundosVirtuales() < despues.ms) return;
        despues.dado = m.plataforma.Reloj().MilisegundosVirtuales();
        const EntradaMesa e = EntradaHumano(m.juego);
        despues.pulsa(e);
        e.sueltaOpcion();
    });
    EXPECT_EQ(PreguntaApertura(m.juego, kGrande), 6);
    EXPECT_EQ(enPausa.dado, 500);
    EXPECT_EQ(m.plataforma.Reloj().MilisegundosVirtuales(), despues.dado);
}

}  // namespace
