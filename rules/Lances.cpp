/*
 * Runs the betting of one hand once the mus stage has fixed the cards and their values.
 * JuegaLances opens the four lances and hands over to JuegaLancesDesde, which sends Grande and
 * Chica straight to ApuestaLance, while Pares and Juego first go through a round of declarations.
 * ApuestaLance looks for an opening bet and then passes the word between the pairs until the lance
 * closes. The outcome stays in juego.apuestas, but refusals and accepted órdagos score here and
 * can end the game, so JuegoTerminado is tested between lances.
 */
#include "rules/Lances.h"

#include <string>

#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/Apuestas.h"
#include "rules/Asientos.h"
#include "rules/DecisionesAsientos.h"
#include "rules/PeticionesPersona.h"
#include "rules/Sucesos.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"

namespace {

// Codes 11 to 15 open a bet; 22, 23, 25 and 30 raise one. kOrdago (1000) is in neither group, so
// ApuestaLance has to test for it separately.
bool EsApuesta(int codigo)
{
    return (codigo >= kEnvido && codigo <= kMeto15) || PiedrasDeSubida(codigo) > 0;
}

// Declarations in turn from the mano: announced and written down per seat.
void Declara(Juego& juego, bool pares)
{
    for (const int j : TurnoDesdeMano(juego)) {
        const ValorAsiento& v = juego.valores.asiento[j];
        const bool tiene = pares ? v.TipoPares != 0 : v.ValorJuego >= 1;
        Anuncia(juego, Declaracion{j, pares, tiene});
        if (HistorialLeido(juego))
            Historial(juego, "   ->Jug" + std::to_string(j) + (tiene ? ": si" : ": no"));
    }
}

void JuegaPares(Juego& juego)
{
    Historial(juego, " ");
    Historial(juego, "<<< Pares >>>");
    Anuncia(juego, EmpiezaLance{kPares});
    // Set before the declarations, so an undisputed lance stays closed as passed; when it is
    // disputed, ApuestaLance opens it again.
    juego.apuestas.EstadoLance[kPares] = kLanceEnPaso;
    Declara(juego, true);
    if (juego.valores.SeJueganPares) {
        Historial(juego, "Se disputan los pares");
        Anuncia(juego, DisputaDeLance{kPares, Disputa::SeDisputa});
        ApuestaLance(juego, kPares);
    } else {
        Historial(juego, "No se disputan los pares");
        Anuncia(juego, DisputaDeLance{kPares, Disputa::NoSeDisputa});
    }
}

void JuegaJuego(Juego& juego)
{
    Historial(juego, " ");
    Historial(juego, "<<< Juego >>>");
    Anuncia(juego, EmpiezaLance{kJuego});
    juego.apuestas.EstadoLance[kJuego] = kLanceEnPaso;
    Declara(juego, false);
    const ValoresMano& v = juego.valores;
    // Juego and Punto share the slot kJuego. ApuestaLance tells them apart by AlPunto, which gives
    // the Punto its extra stone.
    if (v.SeJuegaJuego && !v.AlPunto) {
        Historial(juego, "Se disputa el juego");
        Anuncia(juego, DisputaDeLance{kJuego, Disputa::SeDisputa});
        ApuestaLance(juego, kJuego);
    } else if (v.AlPunto) {
        Historial(juego, "Se disputa el punto");
        Anuncia(juego, DisputaDeLance{kJuego, Disputa::AlPunto});
        ApuestaLance(juego, kJuego);
    } else {
        Historial(juego, "No se diputa ni juego ni punto");
        Anuncia(juego, DisputaDeLance{kJuego, Disputa::NoSeDisputa});
    }
}

}  // namespace

int PiedrasDeSubida(int codigo)
{
    switch (codigo) {
        case kDosMas:
            return 2;
        case kTresMas:
            return 3;
        case kCincoMas:
            return 5;
        case kDiezMas:
            return 10;
        default:
            return 0;
    }
}

void JuegaLances(Juego& juego)
{
    if (!juego.partida.PartidaEnMarcha) return;
    Protegido(juego, "JB", [&] {
        AsignaOrden(juego, 0);
        Anuncia(juego, EmpiezanLances{juego.orden.Mano, juego.orden.Postre});
        // Clears the previous hand's outcomes, so a lance not reached yet can't pass for a settled
        // one.
        juego.apuestas.EstadoLance.fill(kLanceAbierto);

        JuegaLancesDesde(juego, kGrande);
    });
}

void JuegaLancesDesde(Juego& juego, int lance)
{
    // Each test means "from this lance on": starting at kChica skips Grande and plays the other
    // three. This relies on the lance constants growing in playing order.
    if (lance <= kGrande) {
        Historial(juego, " ");
        Historial(juego, "<<< Grande >>>");
        Anuncia(juego, EmpiezaLance{kGrande});
        ApuestaLance(juego, kGrande);
        if (juego.partida.JuegoTerminado) return;
    }
    if (lance <= kChica) {
        Historial(juego, " ");
        Historial(juego, "<<< Chica >>>");
        Anuncia(juego, EmpiezaLance{kChica});
        ApuestaLance(juego, kChica);
        if (juego.partida.JuegoTerminado) return;
    }
    if (lance <= kPares) {
        JuegaPares(juego);
        if (juego.partida.JuegoTerminado) return;
    }
    JuegaJuego(juego);
}

void ApuestaLance(Juego& juego, int lance)
{
    if (!juego.partida.PartidaEnMarcha) return;
    Protegido(juego, "APUES", [&] {
        EstadoApuestas& a = juego.apuestas;
        a.PasosRespuesta = 0;
        // What the bettors take if the opening bet is refused: one stone, plus BonoPunto.
        a.PiedrasDeje = 1;
        a.BonoPunto = lance == kJuego && juego.valores.AlPunto ? 1 : 0;
        a.EstadoLance[lance] = kLanceAbierto;
        int apostador = -1;
        int ultima = kPaso;
        for (const int j : TurnoDesdeMano(juego)) {
            // The first seat to answer with anything but a pass or a silence opens the betting,
            // and the seats after it are not asked.
            ultima = PasoEnvidoOrdago(juego, lance, j);
            if (ultima != kPaso && ultima != kNoHabla) {
                apostador = j;
                break;
            }
        }
        if (apostador < 0) {
            a.EstadoLance[lance] = kLanceEnPaso;
            return;
        }
        const OrdenJugadores& o = juego.orden;
        // The first answer belongs to the pair that did not bet; Mano and Tercero are partners.
        int pareja = apostador == o.Mano || apostador == o.Tercero ? o.ParejaSegundo : o.ParejaMano;
        // Each turn handles the last word said, with pareja as the pair now to speak. If pair 0
        // bets and pair 1 refuses, the first turn asks pair 1, the flip makes pareja 0, and the
        // second turn reads kNoQuiero and pays pair 0. So on a refusal pareja is already the pair
        // that collects.
        while (a.EstadoLance[lance] == kLanceAbierto) {
            ++a.PasosRespuesta;
            int nueva = ultima;
            if (ultima == kOrdago) {
                a.EnviteActual = 1000;
                nueva = QuiereOrdago(juego, lance, pareja);
            } else if (EsApuesta(ultima)) {
                nueva = QuieroNoquieroMasOrdago(juego, lance, pareja);
            } else if (ultima == kQuiero) {
                // An órdago accepted at the Punto is stored as 1001, which is why the test after
                // the loop is >= 1000 and not an equality.
                a.EnviteLance[lance] = static_cast<std::int16_t>(a.EnviteActual + a.BonoPunto);
                a.EstadoLance[lance] = a.EnviteActual >= 1000 ? kLanceOrdago : kLanceQuerido;
            } else {
                // The winning pair's number, 0 or 1, serves as the state; being different from
                // kLanceAbierto, it also ends the loop.
                a.EstadoLance[lance] = static_cast<std::int16_t>(pareja);
                AnotaPiedras(juego, pareja, a.PiedrasDeje + a.BonoPunto);
                Anuncia(juego, EnviteNoQuerido{pareja, a.PiedrasDeje, a.BonoPunto});
                if (a.PiedrasDeje > 5 && juego.decisiones)
                    juego.decisiones->EchaBronca(juego, pareja);
            }
            ultima = nueva;
            pareja = 1 - pareja;
        }
        if (a.EnviteLance[lance] >= 1000) ResuelveOrdago(juego, lance);
    });
}

void ResuelveOrdago(Juego& juego, int lance)
{
    Protegido(juego, "JO", [&] {
        Historial(juego, "Se juega un órdago.");
        const int ganador = GanadorLance(juego, lance);
        // Affects the history text and the extra message only; the winning seat has already been
        // chosen.
        const bool real = DecideTreintaYUnaReal(juego, lance);
        MesaCartas& m = juego.cartas;
        // All four hands are turned up before CartasALaVista, so a listener finds them already
        // visible.
        for (int j = 0; j < kNumeroAsientos; ++j)
            for (int h = 0; h < 4; ++h)
                m.EstadoCarta[j][h] = kCartaBocaArriba;
        Anuncia(juego, CartasALaVista{});
        Historial(juego, "Jug" + std::to_string(ganador) +
                             (real ? ": Gana órdago por tener 31 real" : ": Gana órdago"));
        Anuncia(juego, OrdagoGanado{ganador});
        if (real) {
            AvisaPersona(juego, TipoMensaje::Imagen,
                         "El jugador " + NombreAsiento(juego, ganador) +
                             " tiene 31 real (3 sietes + figura) y gana el juego "
                             "aunque no sea mano.");
        }
        if (juego.decisiones) juego.decisiones->EchaBronca(juego, ganador);
        Anuncia(juego, OrdagoAbucheado{});
        // The stones go to the winner's pair, not the seat, and come after the showing of the
        // cards and the reactions.
        AnotaPiedras(juego, ParejaDe(ganador), 1000);
        Anuncia(juego, OrdagoAnotado{});
    });
}
