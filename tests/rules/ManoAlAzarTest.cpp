// Many hands played to the end with random legal actions from a fixed seed.
#include <gtest/gtest.h>

#include <random>

#include "ComunManoValor.h"

namespace {

// Each happening's seats: a seat's own cards only to it, the rest to all.
void CompruebaConocedores(const Suceso& s, bool& cartasVistas)
{
    // A dealt card and a sorted hand would give the cards away, so their list of knowers must be
    // exactly the one seat.
    if (const auto* c = std::get_if<CartaRepartida>(&s.que)) {
        EXPECT_EQ(s.conocen.asientos, Conocedores::Asiento(c->jugador).asientos);
        return;
    }
    if (const auto* o = std::get_if<ManoOrdenada>(&s.que)) {
        EXPECT_EQ(s.conocen.asientos, Conocedores::Asiento(o->jugador).asientos);
        return;
    }
    // The flag is only raised here, never lowered, so the caller can carry it through a whole
    // hand. These happenings still fall through to the check that all seats know them.
    if (std::holds_alternative<CartasALaVista>(s.que) ||
        std::holds_alternative<EmpiezaRecuento>(s.que))
        cartasVistas = true;
    EXPECT_EQ(s.conocen.asientos, Conocedores::Todos().asientos);
}

// Actions of every kind, most of them illegal at any one moment.
std::vector<Accion> AccionesDeTanteo(const EstadoDeMano& e, int asiento)
{
    // Holds one discard of the seat's own card and one of the next seat's, so ownership is tried
    // as well as the moment.
    std::vector<Accion> todas = {accion::Paso{},
                                 accion::Envido{2},
                                 accion::Envido{7},
                                 accion::Envido{15},
                                 accion::Quiero{},
                                 accion::NoQuiero{},
                                 accion::Ordago{},
                                 accion::Mus{},
                                 accion::CortaMus{},
                                 accion::PasaSena{kSena31},
                                 accion::Declara{kSenaCiego},
                                 accion::Descarta{{e.manos[asiento][0]}},
                                 accion::Descarta{{e.manos[(asiento + 1) % 4][0]}}};
    return todas;
}

// Plays 1500 hands to the end. At each step the actions of AccionesDeTanteo are tried without
// moving the hand on, then one chosen action is applied and its result becomes the next hand.
TEST(ManoAlAzar, CadaPasoLegalElValorIntactoLasCartasEnterasYLaManoAcaba)
{
    // This one engine draws the rules, the scores, the deals and the choices, so a failing hand
    // number comes back on the next run of the same build. Adding or moving a draw changes every
    // hand after it.
    std::mt19937_64 azar(20270105);
    // The cards in rising order, the form CartasDelValor returns, so one comparison finds both a
    // lost card and a repeated one.
    std::vector<Carta> baraja(kNumeroCartas);
    for (Carta c = 0; c < kNumeroCartas; ++c)
        baraja[static_cast<std::size_t>(c)] = c;
    int conOrdago = 0, conRecuento = 0, conMuses = 0, conBarajeo = 0;
    constexpr int kManos = 1500;
    for (int n = 0; n < kManos; ++n) {
        SCOPED_TRACE("mano " + std::to_string(n));
        ReglasMano reglas;
        reglas.reyesPitos4 = azar() % 2 == 0;
        reglas.treintaYUnaReal = azar() % 2 == 0;
        reglas.piedrasPorJuego = azar() % 2 == 0 ? 30 : 40;
        // Gives -1 to 3: one of the four seats, or -1, which is no seat.
        reglas.persona = static_cast<int>(azar() % 5) - 1;
        Tanteo tanteo;
        // From 0 to 29, below both possible targets of 30 and 40, so no hand starts with the game
        // already won.
        tanteo.Piedras = {static_cast<std::int16_t>(azar() % 30),
                          static_cast<std::int16_t>(azar() % 30)};
        std::vector<Suceso> sucesos;
        EstadoDeMano e = NuevaMano(reglas, tanteo, static_cast<int>(azar() % 4), azar() % 3 == 0,
                                   MotorMT64{azar()}, sucesos);
        bool vistas = false;
        for (const Suceso& s : sucesos)
            CompruebaConocedores(s, vistas);
        int pasos = 0;
        while (e.fase != FaseMano::Terminada) {
            // Makes a hand that never ends fail here instead of hanging the test.
            ASSERT_LT(++pasos, 400) << "la mano no acaba ";
            int quien = -1;
            for (int j = 0; j < 4; ++j) {
                if (AccionesLegales(e, j).empty()) continue;
                EXPECT_EQ(quien, -1) << "hablan dos asientos a la vez";
                quien = j;
            }
            // Also fails when no seat can act, since quien is then still -1.
            ASSERT_EQ(quien, e.turno);
            const auto legales = AccionesLegales(e, quien);
            for (const Accion& a : AccionesDeTanteo(e, quien)) {
                const bool listada =
                    std::any_of(legales.begin(), legales.end(),
                                [&](const Accion& l) { return MismaAccion(l, a); });
                const ResultadoAplica r = Aplica(e, quien, a);
                ASSERT_EQ(r.Aplicada(), listada) << r.rechazo;
                // The same action from the next seat, with seat 3 followed by 0, must be refused
                // whatever it is, and the hand returned must be unchanged.
                const ResultadoAplica ajeno = Aplica(e, (quien + 1) % 4, a);
                ASSERT_FALSE(ajeno.Aplicada());
                ASSERT_EQ(HuellaMano(ajeno.estado), HuellaMano(e));
            }
            // In the mus stage half the rounds go on, so that some hands run
            // the deck out and reshuffle the pile.
            const int dado = e.fase == FaseMano::Mus ? static_cast<int>(azar() % 100) : 100;
            // Of 100 values, 0 to 83 give mus, 84 to 95 cut it and 96 to 99 take any legal action.
            // All four seats giving mus is then about 0.84 to the fourth power, or 0.5. Outside
            // the mus stage the value is 100, so the choice is always from the legal list.
            const Accion elegida = dado < 84   ? Accion{accion::Mus{}}
                                   : dado < 96 ? Accion{accion::CortaMus{}}
                                               : legales[azar() % legales.size()];
            const std::string antes = HuellaMano(e);
            EstadoDeMano copia = e;
            const ResultadoAplica r = Aplica(e, quien, elegida);
            ASSERT_TRUE(r.Aplicada()) << r.rechazo;
            ASSERT_EQ(HuellaMano(e), antes) << "Aplica tocó el original";
            // The engine is part of the hand, so a copy must draw the same cards and reach the
            // same state with as many happenings.
            const ResultadoAplica enCopia = Aplica(copia, quien, elegida);
            ASSERT_EQ(HuellaMano(enCopia.estado), HuellaMano(r.estado));
            ASSERT_EQ(enCopia.sucesos.size(), r.sucesos.size());
            for (const Suceso& s : r.sucesos) {
                CompruebaConocedores(s, vistas);
                if (std::holds_alternative<SeBaraja>(s.que)) ++conBarajeo;
            }
            // The end is announced exactly once, in the step that reaches it, and as the last
            // happening of that step.
            const auto fines = std::count_if(
                r.sucesos.begin(), r.sucesos.end(),
                [](const Suceso& s) { return std::holds_alternative<ManoTerminada>(s.que); });
            const bool acaba = r.estado.fase == FaseMano::Terminada;
            ASSERT_EQ(fines, acaba ? 1 : 0);
            if (acaba) EXPECT_TRUE(std::holds_alternative<ManoTerminada>(r.sucesos.back().que));
            e = r.estado;
            ASSERT_EQ(CartasDelValor(e), baraja) << "las cartas no suman la baraja";
            // As the flag lasts for the whole hand, this allows cards to be shown only in the step
            // that ends it.
            if (e.fase != FaseMano::Terminada) EXPECT_FALSE(vistas) << "cartas a la vista en juego";
        }
        conOrdago += e.apuestas.EstadoLance[e.lance] == kLanceOrdago;
        // A hand ended by an órdago may show its cards too, so it is left out here and the two
        // counts do not overlap.
        conRecuento += vistas && e.apuestas.EstadoLance[e.lance] != kLanceOrdago;
        conMuses += e.muses > 0;
        // A finished hand must offer nothing, even to the seat that had the last turn.
        EXPECT_TRUE(AccionesLegales(e, e.turno).empty());
    }
    // The random hands reach every way a hand can end.
    EXPECT_GT(conOrdago, 50);
    EXPECT_GT(conRecuento, 50);
    EXPECT_GT(conMuses, 50);
    // Without these minimums a change in the random choices could leave a path unvisited and the
    // checks above would still pass. This one counts reshuffles, the others count hands.
    EXPECT_GT(conBarajeo, 0);
}

}  // namespace
