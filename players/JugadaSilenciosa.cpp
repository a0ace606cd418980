/*
 * Plays the rest of a hand on the search's own table and measures its worth in stones for one
 * pair. AsientosDeJugada answers the table's questions: it repeats the decisions noted in the
 * stretch, then plays the candidate, and from there on lets the seats' rules decide. While
 * repeating, it gathers a weight for how well the dealt cards fit what the other seats said.
 * Prepara must come before JuegaResto, and the hand must already be laid on the table, since
 * JuegaResto does not restore it.
 */
#include "players/JugadaSilenciosa.h"

#include <algorithm>

#include "base/Juego.h"
#include "players/CalculosMaquina.h"
#include "players/DecisionMus.h"
#include "players/JuicioSensato.h"
#include "players/Muestreo.h"
#include "players/Senas.h"
#include "rules/Lances.h"
#include "rules/Mus.h"
#include "rules/Recuento.h"
#include "rules/Tanteo.h"

namespace {

// A playout's mus stage ends after this many further exchanges: the
// characters may want mus for long, and the deck's reshuffles are dear.
constexpr int kExtraMuses = 3;

// A bet tells something of the hand behind it: a deal counts as much as the
// other seats' rules, with its cards, say what they said. Those rules throw
// dice, so each is asked a few times, and a word none of them would have
// said still leaves the deal a tenth: a character may bluff past its rule.
constexpr int kTiradasRegla = 4;
// Being above zero, it also keeps one odd word from cancelling the whole product of weights.
constexpr double kPesoDiscrepancia = 0.1;

int ClaseRespuesta(int codigo)
{
    return codigo == kNoQuiero ? 0 : codigo == kQuiero ? 1 : 2;
}

// Counts the set bits of the four slots: 11, binary 1011, gives 3.
int Tiradas(int bits)
{
    return (bits & 1) + ((bits >> 1) & 1) + ((bits >> 2) & 1) + ((bits >> 3) & 1);
}

// Whether two choices of one kind say the same of a hand: to bet or not,
// to refuse, accept or raise, how many cards to throw.
bool Parecidas(TipoDecision tipo, int a, int b)
{
    switch (tipo) {
        case TipoDecision::Apertura:
            return (a > 0) == (b > 0);
        case TipoDecision::Respuesta:
            return ClaseRespuesta(a) == ClaseRespuesta(b);
        case TipoDecision::Descarte:
            return Tiradas(a) == Tiradas(b);
        default:
            return a == b;
    }
}

// Bit h stands for slot h, so throwing slots 0 and 2 gives 5. SlotsDeDescarte undoes it.
int BitsDeDescarte(const std::array<bool, 4>& tira)
{
    int bits = 0;
    for (int h = 0; h < 4; ++h)
        if (tira[h]) bits |= 1 << h;
    return bits;
}

// Puts every kind of decision in the same integer form as the noted valor, so that Parecidas can
// compare them. Mus and discards ignore lance.
int Regla(Juego& juego, TipoDecision tipo, int jugador, int lance)
{
    switch (tipo) {
        case TipoDecision::Mus:
            return ReglaMus(juego, jugador) ? 1 : 0;
        case TipoDecision::Descarte:
            return BitsDeDescarte(ReglaDescarte(juego, jugador));
        case TipoDecision::Apertura:
            return ReglaApertura(juego, lance, jugador);
        case TipoDecision::Respuesta:
            return ReglaRespuesta(juego, lance, jugador);
        default:
            return ReglaRespuestaOrdago(juego, lance, jugador);
    }
}

// How far a seat's rule, with the dealt cards, says what it said.
double Verosimilitud(Juego& juego, TipoDecision tipo, int jugador, int lance, int valor)
{
    // Four tries allow only 0.1, 0.25, 0.5, 0.75 or 1.
    int iguales = 0;
    for (int i = 0; i < kTiradasRegla; ++i)
        if (Parecidas(tipo, Regla(juego, tipo, jugador, lance), valor)) ++iguales;
    return std::max(kPesoDiscrepancia, static_cast<double>(iguales) / kTiradasRegla);
}

}  // namespace

// Keeps a pointer to tramo, which must outlive the playout. Everything else is reset so that the
// same object can serve the next one.
void AsientosDeJugada::Prepara(const TramoMano& tramo, DecisionAnotada candidata)
{
    tramo_ = &tramo;
    siguiente_ = 0;
    candidata_ = candidata;
    jugada_ = false;
    desviada_ = false;
    peso_ = 1;
}

// Gives the scripted answer, or nothing once the candidate has been played or the script lost; the
// caller then falls back on the rule.
std::optional<int> AsientosDeJugada::Repite(Juego& juego, TipoDecision tipo, int jugador, int lance)
{
    if (desviada_ || jugada_) return std::nullopt;
    const auto& previas = tramo_->decisiones;
    const DecisionAnotada& esperada =
        siguiente_ < previas.size() ? previas[siguiente_] : candidata_;
    // The table asked another seat or another kind of question than the script expects. From here
    // on nothing more is repeated.
    if (esperada.tipo != tipo || esperada.jugador != jugador) {
        desviada_ = true;
        return std::nullopt;
    }
    if (siguiente_ == previas.size()) {
        jugada_ = true;
        return esperada.valor;
    }
    ++siguiente_;
    // The searching seat's own words say nothing of the cards it cannot see.
    if (jugador != candidata_.jugador)
        peso_ *= Verosimilitud(juego, tipo, jugador, lance, esperada.valor);
    return esperada.valor;
}

int AsientosDeJugada::SenaMerecida(Juego& juego, int jugador)
{
    return juego.senas.SenaMerecida[jugador];
}

void AsientosDeJugada::TurnoDeSenas(Juego& juego, int jugador)
{
    // The stretch's own exchange keeps the signals it was dealt with.
    if (juego.mus.MusesEnMano > tramo_->muses) CalculaSena(juego, jugador);
}

bool AsientosDeJugada::DecideMus(Juego& juego, int jugador)
{
    // The script goes first, so the limit on further exchanges cannot overrule a noted word. With
    // muses at 1, the seats cut once MusesEnMano reaches 4.
    if (const auto r = Repite(juego, TipoDecision::Mus, jugador, -1)) return *r != 0;
    if (juego.mus.MusesEnMano >= tramo_->muses + kExtraMuses) return false;
    return ReglaMus(juego, jugador);
}

std::array<bool, 4> AsientosDeJugada::EligeDescarte(Juego& juego, int jugador)
{
    if (const auto r = Repite(juego, TipoDecision::Descarte, jugador, -1))
        return SlotsDeDescarte(*r);
    return ReglaDescarte(juego, jugador);
}

// Unlike EligeDescarte this returns nothing, so it has to mark the cards and carry out the discard
// itself.
void AsientosDeJugada::DescarteHumano(Juego& juego, int jugador)
{
    const auto r = Repite(juego, TipoDecision::Descarte, jugador, -1);
    MarcaYDescarta(juego, r ? SlotsDeDescarte(*r) : ReglaDescarte(juego, jugador));
}

int AsientosDeJugada::EligeApertura(Juego& juego, int lance, int jugador)
{
    if (const auto r = Repite(juego, TipoDecision::Apertura, jugador, lance)) return *r;
    return ReglaApertura(juego, lance, jugador);
}

int AsientosDeJugada::EligeRespuesta(Juego& juego, int lance, int jugador, bool)
{
    if (const auto r = Repite(juego, TipoDecision::Respuesta, jugador, lance)) return *r;
    return ReglaRespuesta(juego, lance, jugador);
}

int AsientosDeJugada::EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool)
{
    if (const auto r = Repite(juego, TipoDecision::RespuestaOrdago, jugador, lance)) return *r;
    return ReglaRespuestaOrdago(juego, lance, jugador);
}

// The seat of the human player follows the JuicioSensato functions and the others the machine's
// rules, as in the rules below. CortaSensato answers whether to cut, hence the negation.
bool ReglaMus(Juego& juego, int jugador)
{
    return jugador == AsientoHumano(juego) ? !CortaSensato(juego, jugador)
                                           : DecideMusMaquina(juego, jugador);
}

std::array<bool, 4> ReglaDescarte(Juego& juego, int jugador)
{
    return jugador == AsientoHumano(juego) ? TiraSensato(juego, jugador)
                                           : DescarteElegido(juego, jugador);
}

int ReglaApertura(Juego& juego, int lance, int jugador)
{
    if (jugador == AsientoHumano(juego)) return AperturaSensata(juego, jugador, lance);
    // CalculosMaquina's result has to be converted for an opening, while the replies below use it
    // as it comes.
    return IndiceDeApertura(CalculosMaquina(juego, jugador, lance, kApertura));
}

int ReglaRespuesta(Juego& juego, int lance, int jugador)
{
    if (jugador == AsientoHumano(juego)) return CodigoRespuestaSensata(juego, jugador, lance);
    return CalculosMaquina(juego, jugador, lance, kRespuestaEnvite);
}

int ReglaRespuestaOrdago(Juego& juego, int lance, int jugador)
{
    if (jugador == AsientoHumano(juego))
        return QuiereOrdagoSensato(juego, jugador, lance) ? kQuiero : kNoQuiero;
    return CalculosMaquina(juego, jugador, lance, kRespuestaOrdago);
}

// The marks must be in place before CompruebaDescarte is called. Only the human seat's cards are
// touched.
void MarcaYDescarta(Juego& juego, const std::array<bool, 4>& tira)
{
    const int humano = AsientoHumano(juego);
    for (int h = 0; h < 4; ++h)
        if (tira[h]) juego.cartas.EstadoCarta[humano][h] = kCartaMarcada;
    CompruebaDescarte(juego);
}

std::array<bool, 4> SlotsDeDescarte(int bits)
{
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
}

// Own gain minus the other pair's. With a target of 40 and 30 to 35 before, winning the juego is
// worth 10 and losing it -5; without a winner, ending at 33 to 36 is worth 3 - 1 = 2.
double ValorDelResultado(const Tanteo& antes, const Tanteo& despues, int piedrasPorJuego,
                         int pareja)
{
    std::array<double, 2> gana{};
    int ganador = -1;
    for (int p = 0; p < 2; ++p)
        if (despues.Juegos[p] > antes.Juegos[p] || despues.Vacas[p] > antes.Vacas[p]) ganador = p;
    for (int p = 0; p < 2; ++p) {
        // Once a juego is won, the final stones are not read: the winner gains what it lacked and
        // the loser 0.
        if (ganador < 0)
            gana[p] = despues.Piedras[p] - antes.Piedras[p];
        else if (p == ganador)
            gana[p] = piedrasPorJuego - antes.Piedras[p];
    }
    return gana[pareja] - gana[1 - pareja];
}

// Multiplies one likelihood per clue, so 0.75 and 0.1 give 0.075, and no clues give 1. The table
// is left in the state of the last clue used, so the hand must be restored before playing on.
double PesoDeIndicios(Juego& mesa, const MesaCartas& reparto, const std::vector<Indicio>& indicios,
                      int jugador)
{
    double peso = 1;
    for (const Indicio& i : indicios) {
        if (i.jugador == jugador) continue;
        // The order matters: restoring overwrites the cards, so the sampled deal has to be laid on
        // top afterwards.
        RestauraMano(mesa, i.antes);
        PonManosDelReparto(mesa, reparto, jugador);
        peso *= Verosimilitud(mesa, i.tipo, i.jugador, i.lance, i.valor);
    }
    return peso;
}

std::optional<double> JuegaResto(Juego& mesa, AsientosDeJugada& asientos, const TramoMano& tramo,
                                 int pareja)
{
    // The table keeps this pointer after the return, so asientos must live as long as the table
    // may ask it anything.
    mesa.decisiones = &asientos;
    if (tramo.enLances) {
        JuegaLancesDesde(mesa, tramo.lance);
    } else {
        MusDeRonda(mesa);
        // A negative CortaMus means nobody has cut yet. The second test also ends the loop if the
        // match stops.
        while (mesa.mus.CortaMus < 0 && mesa.partida.PartidaEnMarcha) {
            RepartoDeRonda(mesa);
            MusDeRonda(mesa);
        }
        JuegaLances(mesa);
    }
    // A juego already finished during the lances must not be counted again.
    if (!mesa.partida.JuegoTerminado) Recuento(mesa);
    // A playout that left the script says nothing about the candidate, so it yields no value
    // instead of a misleading one.
    if (!asientos.Valida()) return std::nullopt;
    return ValorDelResultado(tramo.inicio.tanteo, mesa.tanteo, mesa.opciones.PiedrasPorJuego,
                             pareja);
}
