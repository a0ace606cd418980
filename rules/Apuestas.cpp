/*
 * Turns the seats' choices into changes of juego.apuestas and into announcements. An opening sets
 * EnviteActual; an answer reads that bet, and a raise moves it to PiedrasDeje before enlarging it,
 * so both fields carry the state from one question to the next. In the pair that answers, the
 * first seat can settle the question at once only by raising; otherwise the second seat is asked
 * and closes it. The choices come through juego.decisiones, and codes out of range are replaced
 * here, so callers receive a plain int code they can act on.
 */
#include "rules/Apuestas.h"

// The betting procedures around the seats' choices: who may speak, the bet on
// the table, the stones a refusal gives, and the lines each answer is said with.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/Juego.h"
#include "base/Registro.h"
#include "rules/Asientos.h"
#include "rules/DecisionesAsientos.h"
#include "rules/Lances.h"
#include "rules/Sucesos.h"
#include "rules/ValoresMano.h"

namespace {

// Throws when no chooser is attached. Callers use it inside Protegido, and PasoEnvidoOrdago only
// after ruling out silent seats, so a seat that cannot speak needs no chooser.
DecisionesAsientos& Asientos(Juego& juego)
{
    if (!juego.decisiones) throw std::logic_error("Sin decisiones de los asientos");
    return *juego.decisiones;
}

// Indexed by the opening 0..6 in step with kEnviteApertura: index 4 is kMeto10 and puts 10 stones
// on the table. Both tables must keep the same order and length.
constexpr int kAperturas[] = {kPaso, kEnvido, kMeto3, kMeto5, kMeto10, kMeto15, kOrdago};
constexpr int kEnviteApertura[] = {0, 2, 3, 5, 10, 15, 1000};

bool EsRespuesta(int codigo)
{
    return codigo == kNoQuiero || codigo == kQuiero || codigo == kOrdago ||
           PiedrasDeSubida(codigo) > 0;
}

// Whether a seat answers in this lance.
bool Participa(const Juego& juego, int lance, int jugador)
{
    const ValoresMano& v = juego.valores;
    if (lance == kPares && v.asiento[jugador].TipoPares == 0) return false;
    // Only a lance played as juego leaves seats out; at the punto everybody answers, whatever
    // ValorJuego holds.
    if (lance == kJuego && v.SeJuegaJuego && !v.AlPunto && v.asiento[jugador].ValorJuego < 0)
        return false;
    return true;
}

struct Respondedores {
    int primero;
    int segundo;
    bool primeroHabla;  // false: the first answers alone, in the second's place
};

// Picks the pair's two seats in speaking order. With Mano 1, pair 1 answers as seats 1 and 3, pair
// 0 as seats 2 and 0.
Respondedores QuienesResponden(const Juego& juego, int lance, int pareja)
{
    const OrdenJugadores& o = juego.orden;
    Respondedores r{pareja == o.ParejaMano ? o.Mano : o.Segundo,
                    pareja == o.ParejaMano ? o.Tercero : o.Postre, true};
    if (!Participa(juego, lance, r.segundo)) {
        // The seat left alone takes the second place because that is the one always asked, and its
        // word is final there. When the first is the one left out, clearing primeroHabla is
        // enough.
        r.segundo = r.primero;
        r.primeroHabla = false;
    } else if (!Participa(juego, lance, r.primero)) {
        r.primeroHabla = false;
    }
    return r;
}

// A raise or an órdago as an answer: the bet before it is what a refusal gives.
void Sube(Juego& juego, int jugador, int codigo)
{
    EstadoApuestas& a = juego.apuestas;
    // Must come before EnviteActual changes. A raise of 5 on a bet of 2 leaves PiedrasDeje at 2
    // and EnviteActual at 7; an órdago leaves 2 and 1000, and is announced with 0 stones.
    a.PiedrasDeje = a.EnviteActual;
    const int n = codigo == kOrdago ? 0 : PiedrasDeSubida(codigo);
    a.EnviteActual =
        codigo == kOrdago ? std::int16_t{1000} : static_cast<std::int16_t>(a.EnviteActual + n);
    Anuncia(juego, Subida{jugador, codigo, n});
}

// An unknown code is written to the history and becomes a refusal, so a bad choice never reaches
// the bet.
int RespuestaValida(Juego& juego, int codigo)
{
    if (EsRespuesta(codigo)) return codigo;
    Historial(juego, "*** ERROR ***  QuieroNoquieroMasOrdago, OpcionElegida=" +
                         std::to_string(codigo) + " fuera de rango");
    return kNoQuiero;
}

}  // namespace

int PasoEnvidoOrdago(Juego& juego, int lance, int jugador)
{
    return Protegido(
        juego, "PEO",
        [&] {
            const ValoresMano& v = juego.valores;
            const ValorAsiento& va = v.asiento.at(static_cast<std::size_t>(jugador));
            // With juego in play, a seat under 31 is not asked and nothing is announced; without
            // it the lance is the punto and this test lets every seat through.
            if (lance == kJuego && v.SeJuegaJuego && va.PuntosJuego < 31) return int{kNoHabla};
            if (lance == kPares && (va.TipoPares == 0 || !v.SeJueganPares)) return int{kNoHabla};
            int indice = Asientos(juego).EligeApertura(juego, lance, jugador);
            if (indice < 0 || indice > 6) {
                Historial(juego, "*** ERROR ***  PasoEnvidoOrdago, resultado=" +
                                     std::to_string(indice) + " fuera de rango");
                indice = 0;
            }
            EstadoApuestas& a = juego.apuestas;
            // A Paso leaves the bet as it was. The bet is written before Anuncia so that the
            // announcement carries the new amount.
            if (indice != 0) a.EnviteActual = static_cast<std::int16_t>(kEnviteApertura[indice]);
            Anuncia(juego, Apertura{jugador, indice, a.EnviteActual});
            if (indice == 0) return int{kPaso};
            if (indice == 6) return int{kOrdago};
            if (indice == 1 && a.BonoPunto == 1) return int{kMeto3};
            return kAperturas[indice];
        },
        int{kPaso});
}

int QuieroNoquieroMasOrdago(Juego& juego, int lance, int pareja)
{
    return Protegido(
        juego, "QNMO",
        [&] {
            DecisionesAsientos& asientos = Asientos(juego);
            EstadoApuestas& a = juego.apuestas;
            const Respondedores r = QuienesResponden(juego, lance, pareja);
            int primera = kNoQuiero;
            if (r.primeroHabla) {
                primera =
                    RespuestaValida(juego, asientos.EligeRespuesta(juego, lance, r.primero, true));
                // A raise by the first seat ends the question: the partner is not asked, and the
                // other pair has a new bet to face.
                if (primera != kNoQuiero && primera != kQuiero) {
                    Sube(juego, r.primero, primera);
                    return primera;
                }
                Anuncia(juego,
                        Respuesta{r.primero, primera, true, false, a.PiedrasDeje, a.BonoPunto});
            }
            const int segunda =
                RespuestaValida(juego, asientos.EligeRespuesta(juego, lance, r.segundo, false));
            const bool humano = r.segundo == AsientoHumano(juego);
            // Here primera is only kNoQuiero or kQuiero, and stays kNoQuiero if the first did not
            // speak. A person in second place decides alone, even against a partner's kQuiero;
            // otherwise the larger code wins, which depends on the numeric order of the answer
            // codes.
            const int respuesta = humano ? segunda : std::max(primera, segunda);
            if (respuesta == kNoQuiero || respuesta == kQuiero) {
                Anuncia(juego,
                        Respuesta{r.segundo, respuesta, false, false, a.PiedrasDeje, a.BonoPunto});
            } else {
                Sube(juego, r.segundo, respuesta);
            }
            if (humano) asientos.AvisoRespuesta(juego, respuesta);
            return respuesta;
        },
        int{kNoQuiero});
}

// Works like QuieroNoquieroMasOrdago but leaves the bet alone, since nothing can be raised
// further. The second seat is asked even when the first has accepted, and any word other than
// kQuiero counts as a refusal.
int QuiereOrdago(Juego& juego, int lance, int pareja)
{
    return Protegido(
        juego, "QNO",
        [&] {
            DecisionesAsientos& asientos = Asientos(juego);
            const EstadoApuestas& a = juego.apuestas;
            const Respondedores r = QuienesResponden(juego, lance, pareja);
            bool alguienQuiere = false;
            if (r.primeroHabla) {
                const int primera = asientos.EligeRespuestaOrdago(juego, lance, r.primero, true);
                alguienQuiere = primera == kQuiero;
                Anuncia(juego, Respuesta{r.primero, alguienQuiere ? kQuiero : kNoQuiero, true, true,
                                         a.PiedrasDeje, a.BonoPunto});
            }
            const int segunda = asientos.EligeRespuestaOrdago(juego, lance, r.segundo, false);
            // One acceptance commits the pair, unless the second seat is the person, whose own
            // word overrides the partner's.
            const bool quiere = r.segundo == AsientoHumano(juego)
                                    ? segunda == kQuiero
                                    : alguienQuiere || segunda == kQuiero;
            const int respuesta = quiere ? kQuiero : kNoQuiero;
            Anuncia(juego,
                    Respuesta{r.segundo, respuesta, false, true, a.PiedrasDeje, a.BonoPunto});
            return respuesta;
        },
        int{kNoQuiero});
}
