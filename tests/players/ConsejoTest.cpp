// The advice on a seat's decision is the Maestro's own search for that seat,
// and reads nothing the seat cannot see.
#include <gtest/gtest.h>

#include <functional>

#include "MesaJugadores.h"
#include "headless/AsientosDeCodigo.h"
#include "players/BitacoraMano.h"
#include "players/Consejo.h"
#include "players/Maestro.h"
#include "players/MesaDelMaestro.h"
#include "rules/Lances.h"

namespace {

constexpr std::uint64_t kSemilla = 11;
constexpr int kMuestras = 48;

// Seat 0, mano, opens a lance; seats 1..3 hold `otras` and the deck the rest,
// in the order the list of the other cards is turned by `giro`.
struct MesaConsejo : MesaJugadores {
    MesaConsejo(int lance, const std::array<std::string_view, 3>& otras, int giro = 0)
        : guionados({}), consejero(bitacora, guionados, kMuestras, kSemilla)
    {
        juego.opciones.PiedrasPorJuego = 30;
        Manos({"R C S 1", otras[0], otras[1], otras[2]});
        Piedras(5, 10);
        MesaCartas& c = juego.cartas;
        std::array<bool, kNumeroCartas> enMano{};
        for (int j = 0; j < 4; ++j)
            for (int h = 0; h < 4; ++h)
                enMano[c.CartasJugador[j][h]] = true;
        std::vector<Carta> resto;
        for (Carta carta = 0; carta < kNumeroCartas; ++carta)
            if (!enMano[carta]) resto.push_back(carta);
        std::rotate(resto.begin(), resto.begin() + giro, resto.end());
        c.SiguienteCarta = 16;
        c.CartasDisponibles = kNumeroCartas;
        std::copy(resto.begin(), resto.end(), c.CartasBaraja.begin() + 16);
        bitacora.Envuelve(asiento0);
        juego.decisiones = &bitacora;
        lance_ = lance;
    }

    // The opening of seat 0, asked through the log as the flow asks it;
    // `decide` runs where the person's panel would wait.
    void Abre(std::function<int()> decide)
    {
        asiento0.decide = std::move(decide);
        bitacora.EligeApertura(juego, lance_, 0);
    }

    // Where the person's panel would wait.
    struct Asiento0 : AsientosGuionados {
        Asiento0() : AsientosGuionados({}) {}
        bool EligeMus(Juego&, int) override { return decide() != 0; }
        int IndiceApertura(Juego&, int) override { return decide(); }
        std::function<int()> decide;
    } asiento0;
    AsientosGuionados guionados;
    BitacoraMano bitacora;
    Consejero consejero;
    int lance_ = kGrande;
};

Consejo ConsejoDe(MesaConsejo& m)
{
    std::optional<Consejo> consejo;
    m.Abre([&] {
        auto r = m.consejero.Aconseja(m.juego, TipoDecision::Apertura, 0);
        EXPECT_TRUE(std::holds_alternative<Consejo>(r));
        if (auto* c = std::get_if<Consejo>(&r)) consejo = *c;
        return 0;
    });
    return consejo.value_or(Consejo{});
}

}  // namespace

TEST(Consejo, EsLaDecisionDelMaestroEnEseAsientoConLaMismaSemilla)
{
    for (const int lance : {kGrande, kJuego}) {
        SCOPED_TRACE(lance);
        MesaConsejo m(lance, {"7 7 7 S", "4 4 5 5", "6 6 5 4"});
        MesaDelMaestro plataformaMaestro;
        Maestro maestro(plataformaMaestro, m.bitacora, m.guionados, kMuestras, kSemilla);
        std::optional<Consejo> consejo;
        int delMaestro = -1;
        m.Abre([&] {
            auto r = m.consejero.Aconseja(m.juego, TipoDecision::Apertura, 0);
            if (auto* c = std::get_if<Consejo>(&r)) consejo = *c;
            delMaestro = maestro.EligeApertura(m.juego, lance, 0);
            return delMaestro;
        });
        ASSERT_TRUE(consejo.has_value());
        EXPECT_EQ(consejo->Elegido().valor, delMaestro);
        // Same figures, and the advice wrote no line of its own in the match.
        EXPECT_EQ(m.historial.front(), "Jug0 Maestro:" + consejo->explicacion.linea);
        EXPECT_EQ(std::count_if(m.historial.begin(), m.historial.end(),
                                [](const std::string& l) { return l.starts_with("Jug0 Maestro"); }),
                  1);
    }
}

TEST(Consejo, NoCambiaSiLasCartasQueNoVeSonOtrasQueEncajan)
{
    // At the juego lance every seat has said whether it holds pares and
    // juego: the other deals keep each seat's word (1 and 3 swap two
    // hands with pares and no juego) and turn the deck.
    for (const int lance : {kGrande, kJuego}) {
        SCOPED_TRACE(lance);
        MesaConsejo una(lance, {"7 7 7 S", "4 4 5 5", "6 6 5 4"});
        const Consejo referencia = ConsejoDe(una);
        ASSERT_FALSE(referencia.candidatos.empty());
        for (const auto& [otras, giro] :
             std::vector<std::pair<std::array<std::string_view, 3>, int>>{
                 {{"7 7 7 S", "6 6 5 4", "4 4 5 5"}, 0},
                 {{"7 7 7 S", "4 4 5 5", "6 6 5 4"}, 7},
                 {{"7 7 7 S", "6 6 5 4", "4 4 5 5"}, 19}}) {
            MesaConsejo otra(lance, otras, giro);
            // What the others worked out from their own hands is theirs too.
            for (int j = 1; j < 4; ++j)
                otra.juego.estimaciones.EstimacionLance[static_cast<std::size_t>(j)].fill(giro + j);
            const Consejo c = ConsejoDe(otra);
            EXPECT_EQ(c.explicacion.linea, referencia.explicacion.linea);
            EXPECT_EQ(c.explicacion.medias, referencia.explicacion.medias);
        }
    }
}

TEST(Consejo, EnElMusCorridoNoAconseja)
{
    MesaConsejo m(kGrande, {"7 7 7 S", "4 4 5 5", "6 6 5 4"});
    m.juego.mus.MusCorrido = true;
    bool sin = false;
    m.asiento0.decide = [&] {
        sin =
            std::holds_alternative<SinConsejo>(m.consejero.Aconseja(m.juego, TipoDecision::Mus, 0));
        return 1;
    };
    m.bitacora.DecideMus(m.juego, 0);
    EXPECT_TRUE(sin);
}
