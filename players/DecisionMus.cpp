/*
 * Makes a computer seat's choices in the mus stage. The first function walks numbered reasons in a
 * fixed order, stops at the first that holds and turns its number into the answer, with the
 * matching text going to the history. It weighs the signals passed and seen, the seat's own hand
 * values, the score alerts and the bluff pressure, and mixes in random draws set against the
 * character's GanasDeMus. The second function chooses the cards to throw from their ranks and the
 * hand's values, drawing at random only when it would otherwise keep all four.
 */
#include "players/DecisionMus.h"

#include <string>

#include "players/Estimaciones.h"
#include "players/Senas.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Cartas.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"
#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Registro.h"

namespace {

// The texts of rules 1..26, in order; rule 10 and rule 26 are the two mus.
constexpr const char* kTextosMus[26] = {
    " = No mus: El compañero ha pasado seña de 3 reyes",
    " = No mus: El compañero ha pasado seña de solomillo",
    " = No mus: El compañero ha pasado seña de duples",
    " = No mus: El compañero ha pasado seña de 3 pitos",
    " = No mus: El compañero ha pasado seña de 31",
    " = No mus: Me han visto seña de 3 reyes",
    " = No mus: Me han visto seña de solomillo",
    " = No mus: Me han visto seña de duples",
    " = No mus: Me han visto seña de 31",
    " = Mus: Me han visto seña de ciego",
    " = No mus: Seña vista al compañero de 3 reyes",
    " = No mus: Seña vista al compañero de solomillo",
    " = No mus: Seña vista al compañero de duples",
    " = No mus: Seña vista al compañero de 31 siendo mano",
    " = No mus: Tengo 31 y mano",
    " = No mus: Tengo 31 y no soy mano",
    " = No mus: Tengo 31 real y no soy mano",
    " = No mus: Tengo 32 y mano",
    " = No mus: Tengo 32 y no soy mano",
    " = No mus: Duples grandes",
    " = No mus: Duples pequeños",
    " = No mus: Medias",
    " = No mus: Faroles>=7 y con pares",
    " = No mus: Grande y pocos descartes",
    " = No mus: Se salen los otros y tengo pares.",
    " = Mus: no puedo cortar",
};

}  // namespace

// The order of the rules is part of the behaviour: signals come before the seat's own cards, and a
// rule whose draw fails lets later, often weaker, rules try the same hand again.
bool DecideMusMaquina(Juego& juego, int jugador)
{
    return Protegido(
        juego, "MD",
        [&] {
            const int j = jugador;
            const int p = MasAsientos(j, 2);
            const ValorAsiento& v = juego.valores.asiento.at(j);
            const auto& pasada = juego.senas.SenaPasada;
            const auto& vista = juego.senas.SenaVista;
            const OrdenJugadores& o = juego.orden;
            // A higher value makes cuts rarer, since draws must exceed it or a fraction of it.
            const double ganas = juego.jugadores.rasgos[j].GanasDeMus;
            const int farol = CalculaFarol(juego, j);
            if (juego.jugadores.MostrarInfoJugador)
                MuestraInfoJugador(juego, j, "Farol= " + std::to_string(farol));
            // A rule with a draw takes it whenever the rule is reached. A cut
            // draw: the draw exceeds the wish to keep asking for mus.
            const auto corta = [&](int n) { return Aleatorio(juego, n) > ganas; };
            // Much easier to pass than corta: with ganas at 5, supera(ganas / 10) needs a draw
            // above 0.5, while corta(10) needs one above 5.
            const auto supera = [&](double fraccion) { return fraccion < Aleatorio(juego, 10); };
            // Floor of ValorGrande for rule 24. Both limits are also steps in the tables that
            // Grande in Estimaciones.cpp reads under the same option.
            const int grande = juego.opciones.ReyesPitos4 ? 22800000 : 41800000;
            const auto& alerta = juego.tanteo.AlertaTanteo;
            const int propia = ParejaDe(j);
            int regla = 1;
            // The breaks inside the switch leave only the switch; aplica is what ends the loop.
            // When no rule applies, regla leaves the loop as 26, the final mus.
            for (; regla < 26; ++regla) {
                bool aplica = false;
                switch (regla) {
                    case 1:
                        // The draw stands left of the && so that it is taken even without the
                        // signal. Swapping the operands would change how many random numbers are
                        // used and shift the later ones.
                        aplica = corta(10) && pasada[p] == kSena3Reyes;
                        break;
                    case 2:
                        aplica = pasada[p] == kSenaSolomillo;
                        break;
                    case 3:
                        aplica = pasada[p] == kSenaDuples;
                        break;
                    case 4:
                        // The one partner signal here that also depends on SenaVista: it cuts only
                        // while no signal of the partner has been seen.
                        aplica = pasada[p] == kSena3Pitos && vista[p] == kSinSena;
                        break;
                    case 5:
                        aplica = pasada[p] == kSena31;
                        break;
                    case 6:
                        aplica = corta(10) && vista[j] == kSena3Reyes;
                        break;
                    case 7:
                        aplica = vista[j] == kSenaSolomillo;
                        break;
                    case 8:
                        aplica = vista[j] == kSenaDuples;
                        break;
                    case 9:
                        aplica = vista[j] == kSena31 && j == o.Mano;
                        break;
                    case 10:
                        // The only mus before the fallback. It stands ahead of the rules on the
                        // seat's own hand, so for the first two seats it settles the matter before
                        // those are tried.
                        aplica = vista[j] == kSenaCiego && (j == o.Mano || j == o.Segundo);
                        break;
                    case 11:
                        aplica = corta(10) && vista[p] == kSena3Reyes;
                        break;
                    case 12:
                        aplica = vista[p] == kSenaSolomillo;
                        break;
                    case 13:
                        aplica = vista[p] == kSenaDuples;
                        break;
                    case 14:
                        aplica = vista[p] == kSena31 && p == o.Mano;
                        break;
                    case 15:
                        aplica = supera(ganas / 10) && v.PuntosJuego == 31 && j == o.Mano;
                        break;
                    case 16:
                        // There is no seat test, so a mano holding 31 whose draw failed in rule 15
                        // draws again here.
                        aplica = corta(6) && v.PuntosJuego == 31;
                        break;
                    case 17:
                        aplica = corta(10) && v.TieneTreintaYUnaReal;
                        break;
                    case 18:
                        aplica = supera(ganas / 5) && v.PuntosJuego == 32 && j == o.Mano;
                        break;
                    case 19:
                        aplica = corta(4) && v.PuntosJuego == 32;
                        break;
                    case 20:
                        aplica = corta(10) && v.TipoPares == 3 && v.ValorGrande > 38000000;
                        break;
                    case 21:
                        // Catches the hands rule 20 let go, either for a low ValorGrande or for a
                        // failed draw, with a smaller draw that cuts less often.
                        aplica = corta(7) && v.TipoPares == 3;
                        break;
                    case 22:
                        aplica = supera(ganas / 6) && v.TipoPares == 2;
                        break;
                    case 23:
                        aplica = corta(10) && v.TipoPares > 0 && farol >= 7;
                        break;
                    case 24:
                        // Draws run from 0 to n - 1, as the slot index in DescarteElegido
                        // requires, so a character with ganas of 4 or more cannot cut here.
                        aplica = corta(5) && v.ValorGrande > grande && juego.mus.MusesEnMano <= 2;
                        break;
                    case 25:
                        // No draw: a pair hand cuts at once when only the other pair is on alert.
                        aplica = alerta[1 - propia] == kAlertaCerca &&
                                 alerta[propia] != kAlertaCerca && v.TipoPares > 0;
                        break;
                }
                if (aplica) break;
            }
            if (HistorialLeido(juego))
                Historial(juego, "Jug" + std::to_string(j) + kTextosMus[regla - 1]);
            return regla == 10 || regla == 26;
        },
        true);
}

// Slot h of the result matches slot h of the seat's cards; true means throw.
std::array<bool, 4> DescarteElegido(Juego& juego, int jugador)
{
    const bool reyes4 = juego.opciones.ReyesPitos4;
    const ValorAsiento& v = juego.valores.asiento.at(jugador);
    const auto& cartas = juego.cartas.CartasJugador[jugador];
    // Both limits are strict, and without a pair the rank 7 cards go whatever the grande is worth.
    const bool sotas = v.TipoPares > 0 && v.ValorGrande > 1550000 && v.ValorGrande < 38000000;
    std::array<bool, 4> tira{};
    int guardadas = 0;
    for (int h = 0; h < 4; ++h) {
        const int rango = RangoCarta(reyes4, cartas[h]);
        const bool guarda = rango == 8 || rango == 9 || (rango == 7 && sotas);
        tira[h] = !guarda;
        if (guarda) ++guardadas;
    }
    // Keeping all four would throw nothing, so one slot is drawn. This is the only case that uses
    // a random number.
    if (guardadas == 4) tira[Aleatorio(juego, 4)] = true;
    return tira;
}
