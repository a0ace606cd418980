/*
 * Checks that the list of legal actions and the function that applies an action agree at chosen
 * moments of a hand. Small builders reach each moment by replaying fixed actions with Juega from
 * the hand of ManoDePrueba, and the table puts every case to both AccionesLegales and Aplica. A
 * refused action must leave the hand's fingerprint as it was and report no happenings. The other
 * tests cover whose turn it is, the wording of refusals, and the limits on signs and declarations.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ComunManoValor.h"

namespace {

// Mano 1: the mus is asked 1, 3, then 2, 0; the lances open 1, 2, 3, 0.
EstadoDeMano EnElMus()
{
    // ManoDePrueba deals from a fixed seed, so every call gives the same cards and the builders
    // can be called afresh for each case.
    return ManoDePrueba(1);
}
EstadoDeMano EnElDescarte()
{
    // The order matters: Juega throws on an action that is refused, and the seats are asked 1, 3,
    // 2, 0. Only when all four give mus does the discard begin.
    return Juega(EnElMus(),
                 {{1, accion::Mus{}}, {3, accion::Mus{}}, {2, accion::Mus{}}, {0, accion::Mus{}}});
}
EstadoDeMano EnLaGrande()
{
    // One cut is enough: the other three are not asked, and seat 1 opens.
    return Juega(EnElMus(), {{1, accion::CortaMus{}}});
}
EstadoDeMano TrasEnvido()
{
    // The answer now belongs to seat 2, of the other pair; seat 3 is the bettor's partner.
    return Juega(EnLaGrande(), {{1, accion::Envido{2}}});
}
EstadoDeMano TrasOrdago()
{
    // Seat 1 passes first so that the órdago comes from seat 2 and the answer falls to seat 1.
    return Juega(EnLaGrande(), {{1, accion::Paso{}}, {2, accion::Ordago{}}});
}

// The action is a function of the hand because a discard must name cards that are known only once
// the hand is dealt.
struct Caso {
    const char* nombre;
    std::function<EstadoDeMano()> momento;
    int asiento;
    std::function<Accion(const EstadoDeMano&)> accion;
    bool legal;
};

TEST(AccionesLegales, TablaDeMomentos)
{
    // The first n cards of seat j, whoever plays them: propias(2, 1) played by seat 1 is a card it
    // does not hold, and propias(1, 0) is an empty discard.
    const auto propias = [](int j, std::size_t n) {
        return [j, n](const EstadoDeMano& e) {
            return Accion{accion::Descarta{{e.manos[j].begin(), e.manos[j].begin() + n}}};
        };
    };
    const auto fija = [](Accion a) { return [a](const EstadoDeMano&) { return a; }; };
    // The amounts allowed depend on the moment: 15 is legal as an opening bet but not as a raise,
    // where 10 is.
    const std::vector<Caso> casos = {
        {"mus: el mano pide mus", EnElMus, 1, fija(accion::Mus{}), true},
        {"mus: el mano corta", EnElMus, 1, fija(accion::CortaMus{}), true},
        {"mus: habla fuera de turno", EnElMus, 3, fija(accion::Mus{}), false},
        {"mus: un envite", EnElMus, 1, fija(accion::Envido{2}), false},
        {"mus: pasa seña", EnElMus, 1, fija(accion::PasaSena{kSena31}), true},
        {"mus: va ciego", EnElMus, 1, fija(accion::Declara{kSenaCiego}), true},
        {"mus: seña que no existe", EnElMus, 1, fija(accion::PasaSena{kSinSena}), false},
        {"mus: descarta sin que todos den mus", EnElMus, 1, propias(1, 1), false},
        {"mus corrido: sin señas",
         [] {
             // Built directly with NuevaMano because ManoDePrueba always passes false for the mus
             // corrido. The happenings of the deal are collected only because the call needs
             // somewhere to put them.
             std::vector<Suceso> s;
             return NuevaMano({}, Tanteo{}, 1, true, MotorMT64{3}, s);
         },
         1, fija(accion::PasaSena{kSena31}), false},
        {"mus: el compañero no cede a quien no es la persona", EnElMus, 1, fija(accion::Paso{}),
         false},
        {"mus: el compañero de la persona le cede la palabra", [] { return ManoDePrueba(2); }, 2,
         fija(accion::Paso{}), true},
        {"descarte: una carta propia", EnElDescarte, 1, propias(1, 1), true},
        {"descarte: las cuatro", EnElDescarte, 1, propias(1, 4), true},
        {"descarte: ninguna", EnElDescarte, 1, propias(1, 0), false},
        {"descarte: una carta ajena", EnElDescarte, 1, propias(2, 1), false},
        {"descarte: la misma carta dos veces", EnElDescarte, 1,
         [](const EstadoDeMano& e) {
             // Both entries are a card the seat does hold, so only the repetition can make this
             // illegal.
             return Accion{accion::Descarta{{e.manos[1][0], e.manos[1][0]}}};
         },
         false},
        {"descarte: antes de su turno", EnElDescarte, 2, propias(2, 1), false},
        {"descarte: pide mus otra vez", EnElDescarte, 1, fija(accion::Mus{}), false},
        {"apertura: envido", EnLaGrande, 1, fija(accion::Envido{2}), true},
        {"apertura: meto 15", EnLaGrande, 1, fija(accion::Envido{15}), true},
        {"apertura: meto 4 no existe", EnLaGrande, 1, fija(accion::Envido{4}), false},
        {"apertura: quiero sin envite", EnLaGrande, 1, fija(accion::Quiero{}), false},
        {"apertura: el segundo antes que el mano", EnLaGrande, 2, fija(accion::Paso{}), false},
        {"respuesta: el compañero del que envida", TrasEnvido, 3, fija(accion::Quiero{}), false},
        {"respuesta: quiero", TrasEnvido, 2, fija(accion::Quiero{}), true},
        {"respuesta: 10 más", TrasEnvido, 2, fija(accion::Envido{10}), true},
        {"respuesta: 15 más no existe", TrasEnvido, 2, fija(accion::Envido{15}), false},
        {"respuesta: paso", TrasEnvido, 2, fija(accion::Paso{}), false},
        {"respuesta: órdago", TrasEnvido, 2, fija(accion::Ordago{}), true},
        {"órdago: quiero", TrasOrdago, 1, fija(accion::Quiero{}), true},
        {"órdago: no quiero", TrasOrdago, 1, fija(accion::NoQuiero{}), true},
        {"órdago: se sube", TrasOrdago, 1, fija(accion::Envido{2}), false},
        {"órdago: otro órdago", TrasOrdago, 1, fija(accion::Ordago{}), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const EstadoDeMano antes = c.momento();
        const Accion a = c.accion(antes);
        const auto legales = AccionesLegales(antes, c.asiento);
        const bool listada = std::any_of(legales.begin(), legales.end(),
                                         [&](const Accion& l) { return MismaAccion(l, a); });
        EXPECT_EQ(listada, c.legal);
        const ResultadoAplica r = Aplica(antes, c.asiento, a);
        EXPECT_EQ(r.Aplicada(), c.legal) << r.rechazo;
        if (!c.legal) {
            // Aplica returns a hand even when it refuses, and that hand must be the one it was
            // given.
            EXPECT_EQ(HuellaMano(r.estado), HuellaMano(antes));
            EXPECT_TRUE(r.sucesos.empty());
        }
    }
}

TEST(AccionesLegales, SoloHablaQuienLeToca)
{
    const EstadoDeMano e = TrasEnvido();
    // For seat 2, whose turn it is, both sides are false; for the other three both are true.
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(AccionesLegales(e, j).empty(), j != e.turno) << "Jug" << j;
    // Quiero would be legal from seat 2, so only the seat is wrong here. The next check has the
    // right seat and the wrong action, and gets another message.
    const ResultadoAplica r = Aplica(e, 0, accion::Quiero{});
    EXPECT_EQ(r.rechazo, "No le toca hablar al Jug0: habla el Jug2");
    EXPECT_EQ(Aplica(e, 2, accion::Paso{}).rechazo,
              "Jug2 no puede decir «Paso» al responder al envite");
}

TEST(AccionesLegales, UnaSenaYUnaDeclaracionPorReparto)
{
    // One text per seat, from 0 to 3. Seat 1 adds up to 1 + 4 + 5 + 6 = 16, and seat 2 to 10 + 10
    // + 7 + 6 = 33, which is a juego, with no two cards alike.
    const std::array<std::string_view, 4> manos = {"R R 4 5", "1 4 5 6", "S C 7 6", "R C S 1"};
    EstadoDeMano e = ManoDePrueba(1, &manos);
    e = Juega(e, {{1, accion::PasaSena{kSena2Pitos}}});
    EXPECT_FALSE(Aplica(e, 1, accion::PasaSena{kSena2Pitos}).Aplicada());
    // Seat 1 has no pares and no juego: only the bluff is left to it.
    EXPECT_FALSE(Aplica(e, 1, accion::Declara{kDeclaraPares}).Aplicada());
    // Neither the sign nor the declaration ends the turn: seat 1 does both and then still says
    // mus. The two are kept apart, so one does not use up the other.
    e = Juega(e, {{1, accion::Declara{kSenaCiego}}, {1, accion::Mus{}}});
    EXPECT_EQ(e.senaPasada[1], kSena2Pitos);
    EXPECT_EQ(e.declaracion[1], kSenaCiego);
    // The second of the mano's pair does not declare; the first of the other
    // pair declares what it has (seat 2: juego, no pares).
    EXPECT_FALSE(Aplica(e, 3, accion::Declara{kSenaCiego}).Aplicada());
    // Seat 3 has to speak before the word reaches seat 2.
    e = Juega(e, {{3, accion::Mus{}}});
    EXPECT_TRUE(Aplica(e, 2, accion::Declara{kDeclaraJuego}).Aplicada());
    // The line above did not change e, so this refusal comes from seat 2 having no pares, not from
    // an earlier declaration.
    EXPECT_FALSE(Aplica(e, 2, accion::Declara{kDeclaraPares}).Aplicada());
}

}  // namespace
