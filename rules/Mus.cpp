/*
 * Takes a hand from the cleared table to the moment somebody refuses the mus. NuevaBaza resets the
 * cards and repeats RepartoDeRonda and MusDeRonda until CortaMus holds a seat. Each round deals
 * into the empty slots, values the hands and lets the seats speak through juego.decisiones; if all
 * want mus, their discards leave the empty slots that the next deal fills. In the mus corrido the
 * mano moves on after each full round, and the seat that refuses becomes the mano.
 */
#include "rules/Mus.h"

#include <stdexcept>
#include <string>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/Asientos.h"
#include "rules/Cartas.h"
#include "rules/DecisionesAsientos.h"
#include "rules/Sucesos.h"
#include "rules/Tanteo.h"
#include "rules/TiposSena.h"
#include "rules/ValoresMano.h"

namespace {

// The mus can't go on without somebody to decide for the seats, so a missing implementation throws
// instead of being skipped.
DecisionesAsientos& Asientos(Juego& juego)
{
    if (!juego.decisiones) throw std::logic_error("Sin decisiones de los asientos");
    return *juego.decisiones;
}

int EstadoRepartida(const Juego& juego, int jugador)
{
    return jugador == AsientoHumano(juego) ? kCartaBocaArriba : kCartaBocaAbajo;
}

// The refusal of the mus ends the stage.
void Corta(Juego& juego, int jugador)
{
    Anuncia(juego, MusCortado{jugador});
    // A seat number here, 0 or more, is what stops the loop in NuevaBaza and makes ProcesoDeMus
    // skip the discards.
    juego.mus.CortaMus = static_cast<std::int16_t>(jugador);
}

bool Quiere(Juego& juego, int jugador)
{
    return Asientos(juego).DecideMus(juego, jugador);
}

// Asks the seats one by one from the mano. If seat 2 starts and wants mus and seat 3 refuses, seat
// 3 becomes the mano, the order is worked out again from it and the mus corrido is over. If all
// four want it, the flag stays on and MusDeRonda moves the mano for the next deal.
void MusCorrido(Juego& juego)
{
    int v = juego.orden.Mano;
    for (int vez = 0; vez < 4; ++vez) {
        if (!Quiere(juego, v)) {
            Corta(juego, v);
            juego.orden.Mano = static_cast<std::int16_t>(v);
            AsignaOrden(juego, 0);
            juego.mus.MusCorrido = false;
            Anuncia(juego, ManoDelMusCorrido{v});
            return;
        }
        Anuncia(juego, MusPedido{v});
        v = MasAsientos(v, 1);
        Anuncia(juego, MazoEn{v});
    }
}

// One pair's word in a normal mus stage; false when the stage is over.
bool HablaPareja(Juego& juego, int a, int b)
{
    DecisionesAsientos& asientos = Asientos(juego);
    const int humano = AsientoHumano(juego);
    const int companero = MasAsientos(humano, 2);
    // A computer seat gets its turn for signals before its word; the human's seat is left out.
    if (a != humano) asientos.TurnoDeSenas(juego, a);
    if (Quiere(juego, a)) {
        Anuncia(juego, MusPedido{a});
        if (b != humano) asientos.TurnoDeSenas(juego, b);
        if (!Quiere(juego, b)) {
            Corta(juego, b);
            return false;
        }
        Anuncia(juego, MusPedido{b});
        return true;
    }
    // The human's partner doesn't want mus. Unless the first draw makes him cut, the human has the
    // last word, so the mus can still go on against the partner's wish.
    if (a == companero) {
        if (Aleatorio(juego, 10) < 2) {
            Corta(juego, companero);
            return false;
        }
        // The partner leaves the word to the human, and may hint why.
        if (Aleatorio(juego, 10) < 3) {
            Anuncia(juego, VaBien{companero, false});
        } else {
            const int sena = asientos.SenaMerecida(juego, companero);
            // With one of these three signals the partner asks for mus aloud although he has just
            // decided against it; with another one he says nothing.
            if (sena == kSenaDuples || sena == kSena31 || sena == kSenaSolomillo)
                Anuncia(juego, MusPedido{companero});
        }
        if (!Quiere(juego, humano)) {
            Corta(juego, humano);
            return false;
        }
        Anuncia(juego, MusPedido{humano});
        return true;
    }
    // The human's refusal cuts at once, without asking the partner.
    if (a == humano) {
        Corta(juego, humano);
        Anuncia(juego, CorteRespetado{companero});
        return false;
    }
    // In the rival pair a refusal by the first speaker ends the stage either way. The draw only
    // settles who says it: the seat itself, or its partner after a VaBien, who is not asked for a
    // decision.
    if (Aleatorio(juego, 10) < 2) {
        Corta(juego, a);
        return false;
    }
    Anuncia(juego, VaBien{a, true});
    Corta(juego, b);
    return false;
}

}  // namespace

void NuevaBaza(Juego& juego)
{
    if (!juego.partida.PartidaEnMarcha) return;
    Protegido(juego, "CB", [&] {
        Historial(juego, "-----------------------------------\r\n");
        Historial(juego, "((  Nueva baza  ))");
        EstadoMus& mus = juego.mus;
        MesaCartas& m = juego.cartas;
        // Must be negative before the loop below, or no cards would be dealt.
        mus.CortaMus = -1;
        m.SiguienteCarta = 0;
        m.NumDescartes = 0;
        mus.MusesEnMano = 0;
        mus.PrimerReparto = true;
        Asientos(juego).BorraSenas(juego);
        // Seat 0 is the starting point, and RotaMano moves on from it, so the order of these two
        // steps fixes the first mano.
        if (mus.MusCorrido) {
            juego.orden.Mano = 0;
            Anuncia(juego, EmpiezaMusCorrido{});
        }
        RotaMano(juego);
        AnotaPiedras(juego, 0, 0);
        AnotaPiedras(juego, 1, 0);
        for (int j = 0; j < kNumeroAsientos; ++j) {
            for (int h = 0; h < 4; ++h) {
                // RepartirCartas draws only for empty slots; a slot not emptied here would keep
                // its card from the last hand.
                m.CartasJugador[j][h] = kHuecoVacio;
                m.EstadoCarta[j][h] = kCartaOculta;
            }
        }
        Anuncia(juego, MesaRecogida{});
        BarajaCartas(juego);
        while (mus.CortaMus < 0 && juego.partida.PartidaEnMarcha) {
            RepartoDeRonda(juego);
            MusDeRonda(juego);
        }
    });
}

void RepartoDeRonda(Juego& juego)
{
    EstadoMus& mus = juego.mus;
    Anuncia(juego, MazoEn{juego.orden.Mano});
    RepartirCartas(juego);
    // Cleared after the first deal, so later rounds refill the hands instead of dealing in turns.
    mus.PrimerReparto = false;
    EvaluaManos(juego);
    if (!mus.MusCorrido) {
        mus.SenasPermitidas = true;
        Anuncia(juego, TiempoDeSenas{true});
    }
}

void MusDeRonda(Juego& juego)
{
    EstadoMus& mus = juego.mus;
    ProcesoDeMus(juego);
    mus.SenasPermitidas = false;
    Anuncia(juego, TiempoDeSenas{false});
    // Read after the mus stage, not before: a refusal has already cleared the flag, so the new
    // mano keeps his place; if all wanted mus, it is still set and the mano rotates.
    if (mus.MusCorrido) RotaMano(juego);
    // Needed again because the discards may have changed the hands, and the mus corrido the order
    // of the seats.
    EvaluaManos(juego);
}

void RepartirCartas(Juego& juego)
{
    Protegido(juego, "RC", [&] {
        MesaCartas& m = juego.cartas;
        Historial(juego, "Reparte Cartas el Jug" + std::to_string(juego.orden.Postre));
        for (int j = 0; j < kNumeroAsientos; ++j)
            for (int h = 0; h < 4; ++h)
                m.EstadoCarta[j][h] = kCartaPorRepartir;
        const bool primero = juego.mus.PrimerReparto;
        Anuncia(juego, EmpiezaReparto{primero});
        const auto turno = TurnoDesdeMano(juego);
        const auto reparte = [&](int j, int h) {
            // A kept card stays where it is; only an empty slot takes one from the deck.
            // CartaRepartida still goes out for all four slots, with the seat itself as the one
            // who knows the card.
            if (m.CartasJugador[j][h] == kHuecoVacio) m.CartasJugador[j][h] = TomaCarta(juego);
            m.EstadoCarta[j][h] = static_cast<std::int16_t>(EstadoRepartida(juego, j));
            Anuncia(juego, CartaRepartida{j, h, primero}, Conocedores::Asiento(j));
        };
        // The first deal gives one card per seat in four rounds; a refill completes each seat
        // before going to the next.
        if (primero) {
            for (int h = 0; h < 4; ++h)
                for (const int j : turno)
                    reparte(j, h);
        } else {
            for (const int j : turno)
                for (int h = 0; h < 4; ++h)
                    reparte(j, h);
        }
        const bool reyes4 = juego.opciones.ReyesPitos4;
        for (int j = 0; j < kNumeroAsientos; ++j) {
            auto& fila = m.CartasJugador[j];
            for (int i = 0; i < 4; ++i) {
                m.EstadoCarta[j][i] = static_cast<std::int16_t>(EstadoRepartida(juego, j));
                // Sorts by rising RangoCarta, although k starts from 0 each time: ranks 7 12 4 10
                // become 12 7 4 10 and 7 12 4 10 in the first two passes, then 4 7 12 10, and
                // finally 4 7 10 12. Turning the comparison round would reverse the order. The
                // states needn't move with the cards, since a seat's four are equal.
                for (int k = 0; k < 4; ++k) {
                    if (RangoCarta(reyes4, fila[i]) < RangoCarta(reyes4, fila[k]))
                        std::swap(fila[i], fila[k]);
                }
            }
        }
        const int humano = AsientoHumano(juego);
        Anuncia(juego, ManoOrdenada{humano}, Conocedores::Asiento(humano));
        for (int j = 0; j < kNumeroAsientos && HistorialLeido(juego); ++j) {
            std::string linea = "Jug" + std::to_string(j) + " tiene estas cartas:  ";
            for (int h = 0; h < 4; ++h)
                linea += " " + LetraCarta(juego, m.CartasJugador[j][h]);
            Historial(juego, linea);
        }
    });
}

void ProcesoDeMus(Juego& juego)
{
    Protegido(juego, "M", [&] {
        Historial(juego, " ");
        Historial(juego, "--- Proceso de muses ---");
        Anuncia(juego, EmpiezaMus{});
        EstadoMus& mus = juego.mus;
        if (mus.MusCorrido) {
            MusCorrido(juego);
        } else {
            // If the first pair cuts, the second is never asked. HablaPareja returns false only
            // after Corta, so CortaMus is already set on these exits.
            const OrdenJugadores o = juego.orden;
            if (!HablaPareja(juego, o.Mano, o.Tercero)) return;
            if (!HablaPareja(juego, o.Segundo, o.Postre)) return;
        }
        // Catches the refusal in the mus corrido, whose function returns nothing.
        if (mus.CortaMus >= 0) return;
        Anuncia(juego, TodosDanMus{});
        for (const int j : TurnoDesdeMano(juego)) {
            if (j == AsientoHumano(juego)) {
                DescarteHumano(juego);
            } else {
                DescarteMaquina(juego, j);
            }
        }
        // Reached only when all four seats have discarded, so a round that ends in a cut isn't
        // counted.
        ++mus.MusesEnMano;
    });
}

void DescarteHumano(Juego& juego)
{
    Protegido(juego, "DH", [&] {
        const int humano = AsientoHumano(juego);
        Anuncia(juego, DescarteEsperado{humano});
        // Must be set before the call below, because CompruebaDescarte ignores a confirmation
        // while nobody is waiting for one.
        juego.mus.EsperandoDescarte = true;
        Asientos(juego).DescarteHumano(juego, humano);
        // Still set means the seat returned without a valid discard. The flag is lowered before
        // throwing, so a late confirmation finds nothing to complete.
        if (juego.mus.EsperandoDescarte) {
            juego.mus.EsperandoDescarte = false;
            throw std::logic_error("El descarte del humano no se ha completado");
        }
    });
}

void CompruebaDescarte(Juego& juego)
{
    Protegido(juego, "BHEDP", [&] {
        Anuncia(juego, DescartePedido{});
        if (!juego.mus.EsperandoDescarte) return;
        MesaCartas& m = juego.cartas;
        const int humano = AsientoHumano(juego);
        int marcadas = 0;
        for (int h = 0; h < 4; ++h)
            if (m.EstadoCarta[humano][h] == kCartaMarcada) ++marcadas;
        // Returns with EsperandoDescarte still set, so the human can mark cards and confirm again.
        if (marcadas == 0) {
            Anuncia(juego, DescarteVacio{humano}, Conocedores::Asiento(humano));
            return;
        }
        // Keeps which slots were thrown for the announcement: with cards 0 and 2 marked, the first
        // and third entries are true and marcadas is 2.
        std::array<bool, 4> tiradas{};
        for (int h = 0; h < 4; ++h) {
            if (m.EstadoCarta[humano][h] != kCartaMarcada) continue;
            m.EstadoCarta[humano][h] = kCartaOculta;
            Descarta(juego, humano, h);
            tiradas[h] = true;
        }
        Anuncia(juego, CartasTiradas{humano, tiradas});
        juego.mus.EsperandoDescarte = false;
        Historial(juego, "Jug" + std::to_string(humano) + ": Descarta " + std::to_string(marcadas) +
                             " cartas");
    });
}

void DescarteMaquina(Juego& juego, int jugador)
{
    Protegido(juego, "DM", [&] {
        // A seat outside 0..3, or the human's own, is written to the history and replaced by the
        // seat after the human, which keeps the array indexes below in range.
        if (jugador < 0 || jugador > 3 || jugador == AsientoHumano(juego)) {
            Historial(juego, "*** ERROR ***  Descarta Maquina, jug=" + std::to_string(jugador) +
                                 " fuera de rango");
            jugador = MasAsientos(AsientoHumano(juego), 1);
        }
        const auto tira = Asientos(juego).EligeDescarte(juego, jugador);
        int tiradas = 0;
        for (int h = 0; h < 4; ++h) {
            if (!tira[h]) continue;
            Descarta(juego, jugador, h);
            ++tiradas;
        }
        // A seat that accepted the mus must give up at least one card; an empty choice stops here
        // before anything is announced.
        if (tiradas == 0) throw std::logic_error("Descarte sin cartas");
        MesaCartas& m = juego.cartas;
        // Marks the slots just emptied; the next deal resets all states before filling them.
        for (int h = 0; h < 4; ++h) {
            if (m.CartasJugador[jugador][h] == kHuecoVacio)
                m.EstadoCarta[jugador][h] = kCartaMarcada;
        }
        Anuncia(juego, Descarte{jugador, tiradas});
        if (HistorialLeido(juego))
            Historial(juego, "Jug" + std::to_string(jugador) + ": Se descarta " +
                                 std::to_string(tiradas) + " cartas");
    });
}
