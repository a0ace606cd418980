/*
 * Samples hidden hands by rejection: QueSabe gathers what one seat may use, and RepartoOculto
 * shuffles the remaining cards into their places until Encaja accepts the result. SenasDelReparto
 * then rewrites the other seats' signals to suit the new hands, as it also does for
 * PonManosDelReparto, which copies given hands instead of drawing them. All the dealing overwrites
 * mesa in place, so the caller must lay the table out again before another sample.
 */
#include "players/Muestreo.h"

#include <algorithm>
#include <vector>

#include "base/Azar.h"
#include "base/Juego.h"
#include "players/BitacoraMano.h"
#include "players/Senas.h"
#include "rules/Lances.h"
#include "rules/ValoresMano.h"

namespace {

// Hands with a gap are left out of the sorting, the checks and the signals, which need four cards.
bool ManoCompleta(const MesaCartas& m, int j)
{
    for (int h = 0; h < 4; ++h)
        if (m.CartasJugador[j][h] == kHuecoVacio) return false;
    return true;
}

// A signal says which kind the hand merits; a spoken declaration, only
// that it holds pares, juego or both.
bool EncajaSena(Juego& mesa, int j, int sena)
{
    const ValorAsiento& v = mesa.valores.asiento[j];
    switch (sena) {
        case kDeclaraPares:
            return v.TipoPares > 0;
        case kDeclaraJuego:
            return v.ValorJuego > 0;
        case kDeclaraParesYJuego:
            return v.TipoPares > 0 && v.ValorJuego > 0;
        default:
            // CalculaSena writes its result into mesa.senas, so even a deal that is then rejected
            // changes SenaMerecida.
            CalculaSena(mesa, j);
            return mesa.senas.SenaMerecida[j] == sena;
    }
}

bool Encaja(Juego& mesa, const Conocimiento& c, Restricciones r)
{
    if (r == Restricciones::SoloCartas) return true;
    for (int j = 0; j < 4; ++j) {
        if (j == c.jugador || !ManoCompleta(mesa.cartas, j)) continue;
        const ValorAsiento& v = mesa.valores.asiento[j];
        // -1 leaves the seat free; 0 rejects a deal that gives it pares, and 1 rejects one that
        // does not.
        if (c.pares[j] >= 0 && (v.TipoPares != 0) != (c.pares[j] == 1)) return false;
        if (c.juego[j] >= 0 && (v.ValorJuego >= 1) != (c.juego[j] == 1)) return false;
        // A spoken declaration kept in sena is also dropped below Todas, while pares and juego
        // still bind under SinSenas.
        if (r == Restricciones::Todas && c.sena[j] != kSinSena && !EncajaSena(mesa, j, c.sena[j]))
            return false;
    }
    return true;
}

// What a seat that had passed, shown or spoken something would have with
// the dealt hand.
std::int16_t Como(const SenasJugadores& s, int j, std::int16_t antes)
{
    // A seat that had said nothing must not appear to have signalled just because its new hand
    // merits a signal.
    if (antes == kSinSena) return kSinSena;
    // Relies on the declaration codes lying at or above kDeclaraPares and the signal codes below
    // it.
    return antes >= kDeclaraPares ? s.Declaracion[j] : s.SenaMerecida[j];
}

// The other seats' signals and declarations as the dealt hands merit them.
void SenasDelReparto(Juego& mesa, const SenasJugadores& antes, int jugador)
{
    SenasJugadores& s = mesa.senas;
    for (int j = 0; j < 4; ++j) {
        if (j == jugador || !ManoCompleta(mesa.cartas, j)) continue;
        // Must come before Como, which reads the SenaMerecida worked out here. The earlier signals
        // come from antes, a separate copy, because s is overwritten on the way.
        CalculaSena(mesa, j);
        s.SenaPasada[j] = Como(s, j, antes.SenaPasada[j]);
        s.SenaVista[j] = Como(s, j, antes.SenaVista[j]);
    }
}

}  // namespace

Conocimiento QueSabe(const TramoMano& tramo, const BitacoraMano& bitacora, int jugador)
{
    Conocimiento c;
    c.jugador = jugador;
    const EstadoMano& e = tramo.inicio;
    for (int h = 0; h < 4; ++h) {
        const Carta carta = e.cartas.CartasJugador[jugador][h];
        if (carta >= 0 && carta < kNumeroCartas) c.sabida[carta] = true;
    }
    const auto& tiradas = bitacora.Tiradas(jugador);
    // Walks the pile, not the noted throws, so a throw that is no longer there counts as hidden
    // again. Other seats' throws stay unknown.
    for (int i = 0; i < e.cartas.NumDescartes; ++i) {
        const Carta carta = e.cartas.Descartes[i];
        if (std::find(tiradas.begin(), tiradas.end(), carta) != tiradas.end())
            c.sabida[carta] = true;
    }
    for (int j = 0; j < 4; ++j) {
        const ValorAsiento& v = e.valores.asiento[j];
        // The true values are read only for lances already reached: at kPares the pares are filled
        // in and juego stays -1; at kJuego both are known.
        if (tramo.enLances && tramo.lance >= kPares) c.pares[j] = v.TipoPares != 0 ? 1 : 0;
        if (tramo.enLances && tramo.lance == kJuego) c.juego[j] = v.ValorJuego >= 1 ? 1 : 0;
        // A signal from another round may describe cards that have since been changed, so it is
        // not used.
        if (j == jugador || bitacora.RondaSena(j) != tramo.muses) continue;
        const bool companero = ParejaDe(j) == ParejaDe(jugador);
        c.sena[j] = companero ? e.senas.SenaPasada[j] : e.senas.SenaVista[j];
    }
    return c;
}

void PonManosDelReparto(Juego& mesa, const MesaCartas& reparto, int jugador)
{
    for (int j = 0; j < 4; ++j)
        if (j != jugador) mesa.cartas.CartasJugador[j] = reparto.CartasJugador[j];
    EvaluaManos(mesa);
    // Copied after the values are worked out and before SenasDelReparto overwrites the signals it
    // has to consult.
    const SenasJugadores antes = mesa.senas;
    SenasDelReparto(mesa, antes, jugador);
}

bool RepartoOculto(Juego& mesa, const Conocimiento& c, Restricciones r, MotorMT64& motor,
                   int intentos)
{
    MesaCartas& m = mesa.cartas;
    // These point at the places themselves, so writing through them fills the table. Empty hand
    // slots are left out and stay empty.
    std::vector<Carta*> huecos;
    for (int j = 0; j < 4; ++j) {
        if (j == c.jugador) continue;
        for (int h = 0; h < 4; ++h)
            if (m.CartasJugador[j][h] != kHuecoVacio) huecos.push_back(&m.CartasJugador[j][h]);
    }
    for (int i = 0; i < m.NumDescartes; ++i)
        if (!c.sabida[m.Descartes[i]]) huecos.push_back(&m.Descartes[i]);
    for (int i = m.SiguienteCarta; i < m.CartasDisponibles; ++i)
        huecos.push_back(&m.CartasBaraja[i]);
    std::vector<Carta> ocultas;
    for (Carta carta = 0; carta < kNumeroCartas; ++carta)
        if (!c.sabida[carta]) ocultas.push_back(carta);
    // With four own cards known and no throws, kNumeroCartas - 4 cards must match twelve hand
    // slots plus the deck. Unequal counts would run past the end or lose a card, and mesa is still
    // untouched here.
    if (ocultas.size() != huecos.size()) return false;

    const SenasJugadores antes = mesa.senas;
    const bool reyes4 = mesa.opciones.ReyesPitos4;
    for (int intento = 0; intento < intentos; ++intento) {
        // A Fisher-Yates shuffle: at i = 3, slot 2 swaps with one of slots 0 to 2. Changing the
        // number of draws changes the deals a given seed produces.
        for (std::size_t i = ocultas.size(); i > 1; --i) {
            const auto k = GeneradorAzar::EnteroDeFraccion(motor() >> 11, static_cast<int>(i));
            std::swap(ocultas[i - 1], ocultas[static_cast<std::size_t>(k)]);
        }
        for (std::size_t i = 0; i < huecos.size(); ++i)
            *huecos[i] = ocultas[i];
        // Hands are kept in rank order, as the deal leaves them.
        for (int j = 0; j < 4; ++j) {
            // Sorting moves cards between slots but not the slots, so huecos remains good for the
            // next attempt.
            if (j == c.jugador || !ManoCompleta(m, j)) continue;
            auto& fila = m.CartasJugador[j];
            std::sort(fila.begin(), fila.begin() + 4, [&](Carta a, Carta b) {
                return RangoCarta(reyes4, a) < RangoCarta(reyes4, b);
            });
        }
        EvaluaManos(mesa);
        if (!Encaja(mesa, c, r)) continue;
        SenasDelReparto(mesa, antes, c.jugador);
        return true;
    }
    // Only the signals are put back; the cards and values of the last rejected deal remain on
    // mesa.
    mesa.senas = antes;
    return false;
}
