/*
 * Turns a seat's hand into numbers the betting can use. CalculaEnvite is the main entry: it notes
 * the lance under study, refreshes the stones each pair may expect, then hands over to one
 * estimator per lance. Each estimator starts from a hand value, shifts it by Astucia up or down
 * according to PuedeGanar, and reads a small confidence number from a table of thresholds.
 * PuedeGanar compares the real hands of the four seats but credits the partner's only when a
 * passed signal covers the lance. CalculaFarol stands apart and works from the score and the
 * character.
 */
#include "players/Estimaciones.h"

#include <algorithm>
#include <cmath>

#include "players/Senas.h"
#include "rules/Lances.h"
#include "rules/ValoresMano.h"
#include "base/Juego.h"
#include "base/Errores.h"

namespace {

// Whether a passed signal tells the partner about the lance.
bool CubreLance(int sena, int lance)
{
    switch (sena) {
        case kSenaSolomillo:
        case kSena31:
            return lance == kJuego;
        case kSena3Reyes:
            return lance == kGrande || lance == kPares;
        case kSena3Pitos:
            return lance == kChica || lance == kPares;
        case kSenaDuples:
            return lance == kPares;
        // Signals for two kings or two pitos cover nothing here, although BonoSenaPares still
        // counts a stone for them.
        default:
            return false;
    }
}

bool Es(int valor, std::initializer_list<int> admitidos)
{
    return std::find(admitidos.begin(), admitidos.end(), valor) != admitidos.end();
}

// Bonus stones a signal or declaration promises in the Pares.
int BonoSenaPares(int sena)
{
    switch (sena) {
        case kSena2Pitos:
        case kSena2Reyes:
            return 1;
        case kSenaSolomillo:
        case kSena3Pitos:
        case kSena3Reyes:
            return 2;
        case kSenaDuples:
            return 3;
        default:
            return 0;
    }
}

// The first two fields are pair numbers, 0 or 1, and index per-pair arrays. The other three are
// seats: the partner sits two places on, and siguiente and anterior are the two opponents.
struct Pareja {
    int propia;
    int contraria;
    int companero;
    int siguiente;
    int anterior;
};

Pareja Relativos(int jugador)
{
    return {ParejaDe(jugador), 1 - ParejaDe(jugador), MasAsientos(jugador, 2),
            MasAsientos(jugador, 1), MasAsientos(jugador, 3)};
}

// Rows must run from the highest threshold to the lowest, because the first one that e reaches
// decides. A value below them all gives resto.
int Tabla(double e, std::initializer_list<std::pair<double, int>> filas, int resto)
{
    for (const auto& [umbral, calculo] : filas)
        if (e >= umbral) return calculo;
    return resto;
}

// With base 38775000, astucia 2, one mus and a winning hand, e is 38775000 + 1550000 - 775000 =
// 39550000, which gives 4, or 8 under ReyesPitos4. If the seat cannot win, e drops to 36450000 and
// both tables give 1.
int Grande(Juego& juego, int j, double astucia, double& e)
{
    const auto& v = juego.valores.asiento;
    const Pareja rel = Relativos(j);
    const int sena = juego.senas.SenaPasada[rel.companero];
    double base = v[j].ValorGrande;
    // The partner's hand is read only behind a signal that speaks of high cards, and only when it
    // improves on the seat's own.
    if (Es(sena, {kSenaSolomillo, kSena3Reyes}) && v[rel.companero].ValorGrande > base)
        base = v[rel.companero].ValorGrande;
    const double ajuste = astucia * 775000;
    e = RedondeaPar(PuedeGanar(juego, j, kGrande) ? base + ajuste : base - ajuste);
    // Each exchange of cards lowers the estimate by one more step, as the other hands are likely
    // to have improved. The floor at 0 stops many muses from making it negative.
    e = std::max(0.0, e - juego.mus.MusesEnMano * 775000.0);
    if (juego.opciones.ReyesPitos4) {
        return Tabla(
            e, {{57000000, 10}, {38155000, 8}, {38000000, 6}, {22800000, 3}, {19775000, 1}}, -1);
    }
    return Tabla(e,
                 {{57155000, 10},
                  {57006200, 9},
                  {57000000, 8},
                  {41800000, 5},
                  {38775000, 4},
                  {38000000, 3},
                  {19775000, 1}},
                 -1);
}

// Same method as Grande, with ValorChica also growing as the hand gets better. Without ReyesPitos4
// the steps are much finer: base 38031000 with astucia 4 and a win reaches 38155000 and gives 6,
// but a single mus takes off 155000 and leaves 38000000, which gives 3.
int Chica(Juego& juego, int j, double astucia, double& e)
{
    const auto& v = juego.valores.asiento;
    const Pareja rel = Relativos(j);
    const int sena = juego.senas.SenaPasada[rel.companero];
    double base = v[j].ValorChica;
    if (Es(sena, {kSena3Pitos, kSena2Pitos}) && v[rel.companero].ValorChica > base)
        base = v[rel.companero].ValorChica;
    const bool reyes4 = juego.opciones.ReyesPitos4;
    const double ajuste = astucia * (reyes4 ? 775000 : 31000);
    e = RedondeaPar(PuedeGanar(juego, j, kChica) ? base + ajuste : base - ajuste);
    e = std::max(0.0, e - juego.mus.MusesEnMano * (reyes4 ? 3800000.0 : 155000.0));
    if (reyes4) {
        return Tabla(
            e, {{41800000, 10}, {38775000, 9}, {38000000, 8}, {22800000, 6}, {19775000, 1}}, -1);
    }
    return Tabla(e,
                 {{57155000, 10},
                  {57031000, 9},
                  {57000000, 8},
                  {38155000, 6},
                  {38031000, 5},
                  {38000000, 3},
                  {19155000, 1}},
                 -1);
}

// The seat's own TipoPares fixes the band of the answer and e only moves within it: 7 to 10 for
// type 3, 3 to 6 for type 2, 1 or 2 for type 1. For type 2, base 205000000 with astucia 1 and a
// win gives 215000000 and so 5; after one mus it is 205000000 and 4.
int Pares(Juego& juego, int j, double astucia, double& e)
{
    const auto& v = juego.valores.asiento;
    const Pareja rel = Relativos(j);
    double base = v[j].ValorPares;
    // Any passed signal will do here, but a seat without pairs takes nothing from its partner and
    // ends at -1.
    if (v[rel.companero].ValorPares > base && juego.senas.SenaPasada[rel.companero] != kSinSena &&
        v[j].TipoPares > 0)
        base = v[rel.companero].ValorPares;
    const double paso = astucia * 100000000.0 / 10;
    e = RedondeaPar(PuedeGanar(juego, j, kPares) ? base + paso : base - paso);
    e = std::max(0.0, RedondeaPar(e - juego.mus.MusesEnMano * 100000000.0 / 10));
    switch (v[j].TipoPares) {
        case 3:
            return Tabla(e, {{357000000, 10}, {338031000, 9}}, 7);
        case 2:
            return Tabla(e, {{257000000, 6}, {211400000, 5}, {202325000, 4}}, 3);
        case 1:
            return e >= 138000000 ? 2 : 1;
        default:
            return -1;
    }
}

// Works out e first, then lets the seating decide when the seat holds the top ValorJuego of 10.
// Those early returns leave e as computed, so the stored estimate and the returned number can tell
// different stories.
int Juego31(Juego& juego, int j, double astucia, double& e)
{
    const auto& v = juego.valores.asiento;
    const auto& vista = juego.senas.SenaVista;
    const Pareja rel = Relativos(j);
    const OrdenJugadores& o = juego.orden;
    const bool gana = PuedeGanar(juego, j, kJuego);
    double base = v[j].ValorJuego;
    if (v[rel.companero].ValorJuego > base && juego.senas.SenaPasada[rel.companero] != kSinSena)
        base = v[rel.companero].ValorJuego;
    e = base;
    // A 31 seen at either opponent wipes out the estimate. The later subtractions may take it
    // below zero, which the clamp undoes.
    if ((vista[rel.siguiente] == kSena31 || vista[rel.anterior] == kSena31) && !gana) e = 0;
    // Rounding happens at each step, so the steps cannot be merged. ValorJuego 7 with astucia 2
    // and a win goes 6.5 to 6, then 6.5 to 6 again, and gives 2; a single sum would stay at 7 and
    // give 3.
    if (v[j].ValorJuego < 8) e = RedondeaPar(e - astucia / 4);
    if (!gana) e = RedondeaPar(e - astucia / 2);
    if (gana) e = RedondeaPar(e + astucia / 4);
    e = std::clamp(e, 0.0, 10.0);
    // Equal hands go to the seat nearer the mano, so what matters is which opponents speak
    // earlier. The order counts: a 31 actually seen ahead returns 0 before the looser tests, which
    // only ask whether that opponent has juego.
    if (v[j].ValorJuego == 10) {
        const auto treintaYUnaVista = [&](int s) {
            return Es(vista[s], {kSenaSolomillo, kSena31}) && v[s].ValorJuego == 10;
        };
        if (v[j].TieneTreintaYUnaReal) return 10;
        if (treintaYUnaVista(o.Mano) && j == o.Segundo) return 0;
        if (treintaYUnaVista(o.Segundo) && j == o.Tercero) return 0;
        if (j == o.Mano) return 10;
        if (v[o.Mano].ValorJuego < 0 && j == o.Segundo) return 10;
        if (v[o.Segundo].ValorJuego < 0 && j == o.Tercero) return 10;
        if (v[o.Mano].ValorJuego > 0 && j == o.Segundo) return 5;
        if (v[o.Segundo].ValorJuego > 0 && j == o.Tercero) return 5;
        if ((v[o.Mano].ValorJuego > 0 || v[o.Tercero].ValorJuego > 0) && j == o.Postre) return 3;
    }
    // Reached by lesser hands, and by a 10 that none of the seating cases settled.
    if (e >= 10) return 10;
    if (e >= 9) return 8;
    if (e >= 7) return 3;
    if (e >= 6) return 2;
    if (e >= 5) return 1;
    return -1;
}

// Values are negative here and -1 is the best. A valor of -3 with astucia 4 returns to -3 when the
// seat can win and gives 4; otherwise it falls to -5 and gives -1.
int Punto(Juego& juego, int j, double astucia, double& e)
{
    const int valor = juego.valores.asiento[j].ValorJuego;
    const bool gana = PuedeGanar(juego, j, kJuego);
    e = valor;
    if (!gana) e = RedondeaPar(e - astucia / 4);
    if (valor < -2) e = RedondeaPar(e - astucia / 4);
    if (gana) e = RedondeaPar(e + astucia / 4);
    // The winning bonus could lift a -1 to 0, outside the range of the punto.
    e = std::min(e, -1.0);
    if (e >= -1) return 10;
    if (e >= -2) return 8;
    if (e >= -3) return 4;
    if (e >= -4) return 1;
    return -1;
}

}  // namespace

// nearbyint follows the current rounding mode, so the half-to-even result relies on the default
// one: 2.5 gives 2 and 3.5 gives 4.
double RedondeaPar(double valor)
{
    return std::nearbyint(valor);
}

bool PuedeGanar(Juego& juego, int jugador, int lance)
{
    return Protegido(
        juego, "GAN",
        [&] {
            // In turn from the mano, read in place: the rules ask this
            // millions of times in a search.
            const OrdenJugadores& o = juego.orden;
            const auto& asiento = juego.valores.asiento;
            int mejor = -1;
            // Punto values are below zero and must still be able to win, hence the low start for
            // kJuego. In the other lances a value of 0 does not count, so mejor can stay -1 and
            // nobody wins.
            std::int32_t valorMejor = lance == kJuego ? -100 : 0;
            // Going round from the mano with a strict comparison leaves a tie with the earlier
            // seat.
            for (const int s : {o.Mano, o.Segundo, o.Tercero, o.Postre}) {
                const std::int32_t valor = ValorDeLance(asiento.at(s), lance);
                if (valor > valorMejor) {
                    valorMejor = valor;
                    mejor = s;
                }
            }
            if (mejor == jugador) return true;
            if (mejor == MasAsientos(jugador, 2))
                return CubreLance(juego.senas.SenaPasada[mejor], lance);
            return false;
        },
        false);
}

// Needs LanceEstimado already set, since an open lance counts PiedrasDeje only when it is the one
// under study. Totals are built locally and stored at the end, replacing the previous ones.
void CalculaPiedrasPrevistas(Juego& juego, int jugador)
{
    Protegido(juego, "RS", [&] {
        const auto& v = juego.valores.asiento;
        const SenasJugadores& senas = juego.senas;
        const EstadoApuestas& a = juego.apuestas;
        const Pareja rel = Relativos(jugador);
        const int lanceEstimado = juego.estimaciones.LanceEstimado;
        int previstas[2] = {0, 0};
        int& propia = previstas[rel.propia];
        int& contraria = previstas[rel.contraria];
        // Returns a reference, so the caller adds straight to the chosen total. A best hand held
        // by the partner without a covering signal sends the stones to the other pair.
        const auto ganador = [&](int lance) -> int& {
            return PuedeGanar(juego, jugador, lance) ? propia : contraria;
        };

        for (const int lance : {kGrande, kChica}) {
            const int estado = a.EstadoLance[lance];
            if (estado == kLanceQuerido) {
                ganador(lance) += a.EnviteLance[lance];
            } else if (estado == kLanceEnPaso) {
                ganador(lance) += 1;
            } else if (estado == kLanceAbierto) {
                // Grande takes PiedrasDeje whenever it is open, whichever lance is being
                // estimated; Chica does so only in its own turn.
                const bool esEste = lance == kGrande || lanceEstimado == kChica;
                ganador(lance) += esEste ? a.PiedrasDeje : 1;
            }
        }

        const int sPropia = senas.SenaPasada[rel.companero];
        const int bonoPropio = BonoSenaPares(sPropia) + v[jugador].TipoPares;
        int bonoContrario = 0;
        for (const int c : {rel.siguiente, rel.anterior}) {
            const int vista = senas.SenaVista[c];
            bonoContrario += BonoSenaPares(vista);
            if (vista == kDeclaraParesYJuego || vista == kDeclaraPares) bonoContrario += 1;
        }
        const bool ganaPares = PuedeGanar(juego, jugador, kPares);
        const int estadoPares = a.EstadoLance[kPares];
        // EstadoLance can also hold the number of a pair, which is compared here with the seat's
        // own. After a paso the bonus goes to whoever PuedeGanar favours.
        if (estadoPares == rel.propia || (estadoPares == kLanceEnPaso && ganaPares))
            propia += bonoPropio;
        if (estadoPares == rel.contraria || (estadoPares == kLanceEnPaso && !ganaPares))
            contraria += bonoContrario;
        // Both sides get the base stones and only the favoured one its bonus: with PiedrasDeje 2,
        // bonoPropio 3 and a win, propia gains 5 and contraria 2.
        if (estadoPares == kLanceAbierto) {
            const int s = lanceEstimado == kPares ? a.PiedrasDeje : 1;
            propia += s + (ganaPares ? bonoPropio : 0);
            contraria += s + (ganaPares ? 0 : bonoContrario);
        }

        const int s = lanceEstimado == kJuego ? a.PiedrasDeje : 1;
        const bool alPunto = juego.valores.AlPunto;
        int juegoPropio = 0;
        int juegoContrario = 0;
        // Only the favoured side collects here. A winning seat with 31 whose partner has declared
        // juego adds 3 + 2 = 5, before the stones both pairs receive below.
        if (PuedeGanar(juego, jugador, kJuego)) {
            if (Es(sPropia, {kSenaSolomillo, kSena31})) juegoPropio += 3;
            if (Es(senas.SenaVista[rel.companero], {kDeclaraJuego, kDeclaraParesYJuego}))
                juegoPropio += 2;
            if (v[jugador].PuntosJuego == 31) juegoPropio += 3;
            if (v[jugador].PuntosJuego > 31) juegoPropio += 2;
            if (alPunto) juegoPropio += 1;
        } else {
            for (const int c : {rel.siguiente, rel.anterior}) {
                if (Es(senas.SenaVista[c], {kSenaSolomillo, kSena31})) juegoContrario += 3;
                if (Es(senas.SenaVista[c], {kDeclaraJuego, kDeclaraParesYJuego}))
                    juegoContrario += 2;
            }
            if (alPunto) juegoContrario += 1;
        }
        propia += juegoPropio + s + a.BonoPunto;
        contraria += juegoContrario + s + a.BonoPunto;

        for (int p = 0; p < 2; ++p)
            juego.estimaciones.PiedrasPrevistas[p] = static_cast<std::int16_t>(previstas[p]);
    });
}

int CalculaEnvite(Juego& juego, int jugador, int lance)
{
    return Protegido(
        juego, "CE",
        [&] {
            EstimacionesJugadores& est = juego.estimaciones;
            // Must come before CalculaPiedrasPrevistas, which reads it.
            est.LanceEstimado = lance;
            CalculaPiedrasPrevistas(juego, jugador);
            const double astucia = juego.jugadores.rasgos.at(jugador).Astucia;
            double e = 0;
            int calculo = 0;
            switch (lance) {
                case kGrande:
                    calculo = Grande(juego, jugador, astucia, e);
                    break;
                case kChica:
                    calculo = Chica(juego, jugador, astucia, e);
                    break;
                case kPares:
                    calculo = Pares(juego, jugador, astucia, e);
                    break;
                // The sign of ValorJuego picks the estimator: positive for juego, negative for
                // punto. A value of 0 uses neither and leaves both the answer and the estimate at
                // 0.
                default: {
                    const int valor = juego.valores.asiento[jugador].ValorJuego;
                    if (valor >= 1) {
                        calculo = Juego31(juego, jugador, astucia, e);
                    } else if (valor < 0) {
                        calculo = Punto(juego, jugador, astucia, e);
                    }
                }
            }
            // The mask keeps the lance within the four columns of the table.
            est.EstimacionLance[jugador][lance & 3] = static_cast<std::int32_t>(e);
            return calculo;
        },
        0);
}

int CalculaFarol(Juego& juego, int jugador)
{
    return Protegido(
        juego, "FAR",
        [&] {
            const Pareja rel = Relativos(jugador);
            const int o = juego.tanteo.Piedras[rel.propia];
            const int r = juego.tanteo.Piedras[rel.contraria];
            const int t = juego.opciones.PiedrasPorJuego;
            double f = 1;
            // The other pair would reach the target with PiedrasDeje alone, so the pressure goes
            // straight to the top.
            if (r + juego.apuestas.PiedrasDeje >= t) f = 10;
            // The conditions add up rather than exclude each other. With a target of 40, own
            // stones 26 and theirs 31, only the second and fifth hold: 1 + 1 + 2 = 4. A
            // TendenciaFarol of 3 makes it 5.5, floored to 5.
            if (o < t - 15 && r > t - 15) f += 1;
            if (o < t - 12 && r > t - 12) f += 1;
            if (o < t - 15 && r >= t - 12) f += 2;
            if (o < t - 15 && r >= t - 10) f += 3;
            if (o < t - 12 && r >= t - 10) f += 2;
            if (o < t - 10 && r >= t - 7) f += 3;
            if (o < t - 7 && r >= t - 5) f += 2;
            if (o < t - 5 && r >= t - 3) f += 2;
            f = std::floor(f + juego.jugadores.rasgos.at(jugador).TendenciaFarol / 2);
            return static_cast<int>(std::min(f, 10.0));
        },
        0);
}
