/*
 * Chooses a computer seat's bet by running down a list of rules where the first that holds
 * decides. CalculosMaquina gathers the score, the estimates and the seat's place into a Situacion,
 * and the mode picks the list: opening, answer to a bet or answer to an órdago. Many rules draw
 * from the match's random sequence as they are tested, so moving one changes both the choice and
 * the later draws.
 */
#include "players/CalculosMaquina.h"

#include <string>

#include "base/Azar.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "players/Estimaciones.h"
#include "players/Senas.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Lances.h"
#include "rules/ValoresMano.h"

namespace {

// Everything one decision reads, worked out once.
struct Situacion {
    // Filled by position in CalculosMaquina: the order of these fields must match that list, and
    // two swapped integers would still compile.
    Juego& juego;
    int j;
    int p;  // the partner
    int lance;
    int propia;
    int contraria;
    int o;  // stones of the own pair
    int r;  // stones of the other pair
    int t;  // stones of a game
    bool ultimoDePareja;
    int farol;
    int calculo;
    // The pair's stones plus those foreseen for it exceed a game. With t at 40, 35 and 6 set it;
    // 35 and 5 do not.
    bool seSalenPropia;
    bool seSalenContraria;

    const ValorAsiento& V(int s) const { return juego.valores.asiento[s]; }

    // An astucia draw that succeeds for a seat that can win; the draw is
    // taken either way.
    bool Ganadora(int n)
    {
        // The larger n is, the rarer the success: with Astucia 10, draws 0 to 9 succeed, half of
        // them for n = 20 and a fifth for n = 50.
        const bool astuto = juego.jugadores.rasgos[j].Astucia > Aleatorio(juego, n);
        return astuto && PuedeGanar(juego, j, lance);
    }

    int Decide(int codigo, const char* razon)
    {
        Historial(juego, razon);
        return codigo;
    }

    // The partner still has the word after this seat in the lance.
    bool CompaneroHablaDespues() const
    {
        // Says nothing about the order of speaking in these two lances: the callers have already
        // dealt with the seat that is last of its pair.
        if (lance == kGrande || lance == kChica) return true;
        if (lance == kPares) return V(p).TipoPares > 0;
        // At juego both partners must be on the same side, both with a positive value or both with
        // a negative one.
        return (V(p).ValorJuego >= 1 && V(j).ValorJuego >= 1) ||
               (V(p).ValorJuego < 0 && V(j).ValorJuego < 0);
    }
};

int Apertura(Situacion& s)
{
    // The other pair is about to finish and this one is not, so losing stones slowly is no use.
    // The seat passes only while its partner can still speak.
    if (s.seSalenContraria && !s.seSalenPropia) {
        if (s.Ganadora(15))
            return s.Decide(kOrdago,
                            "   -> Ordago: Se pueden salir ellos, puedo ganar y astucia>15*rnd");
        if (s.ultimoDePareja) return s.Decide(kOrdago, "   -> Ordago: Se salen ellos.");
        if (s.CompaneroHablaDespues()) return s.Decide(kPaso, "   -> Paso. tengo postre");
        return s.Decide(kOrdago, "   -> Ordago: Se salen ellos.");
    }
    if (s.seSalenPropia) {
        // Each step draws again, so a bigger bet is tried only after the smaller ones failed. A
        // seat that cannot win fails all four, yet uses up four draws.
        if (s.Ganadora(30)) return s.Decide(kEnvido, "   -> Envido: puede ganar y astucia>30");
        if (s.Ganadora(50)) return s.Decide(kMeto5, "   -> Envido 5: puede ganar y astucia>50");
        if (s.Ganadora(60)) return s.Decide(kMeto10, "   -> Envido 10: puede ganar y astucia>60");
        if (s.Ganadora(80)) return s.Decide(kOrdago, "   -> Ordago: puede ganar y astucia>80");
        // Draws 0 and 1 pass, hence the 2%.
        if (Aleatorio(s.juego, 100) <= 1) return s.Decide(kOrdago, "   -> Ordago: aleatorio 2%");
        return s.Decide(kPaso, "   -> Paso: nos salimos y ellos no o nos salimos todos.");
    }
    // From here neither pair is about to finish, and the bet depends on who cut the mus: a seat
    // bets only if it or its partner did.
    const int corta = s.juego.mus.CortaMus;
    if (corta != s.j && corta != s.p)
        return s.Decide(kPaso, "   -> Paso: lo han cortado los otros.");
    // The first of the pair to speak leaves the bet to its partner when it can.
    if (!s.ultimoDePareja) {
        if (s.lance == kGrande || s.lance == kChica)
            return s.Decide(kPaso, "   -> Paso: a grande o chica.");
        if (s.CompaneroHablaDespues()) return s.Decide(kPaso, "   -> Paso: tengo postre");
        return s.Decide(kEnvido, "   -> Envido: lo he cortado");
    }
    if (s.lance == kChica) return s.Decide(kPaso, "   -> Paso: la Chica siempre en paso");
    return s.Decide(kEnvido, "   -> Envido: lo hemos cortado.");
}

int RespuestaEnvite(Situacion& s)
{
    Juego& juego = s.juego;
    const EstadoApuestas& a = juego.apuestas;
    // Refusing would give the other pair these stones. With t at 40, 37 + 2 + 1 reaches it and the
    // game is lost, so an órdago costs nothing more. Here reaching t is enough, unlike the
    // foreseen totals, which must exceed it.
    if (s.r + a.PiedrasDeje + a.BonoPunto >= s.t)
        return s.Decide(kOrdago, "   -> Ordago: Se salen si no se quiere.");
    if (s.seSalenContraria && !s.seSalenPropia)
        return s.Decide(kOrdago, "   -> Ordago: Se salen ellos.");
    if (s.seSalenPropia) {
        if (s.Ganadora(20)) return s.Decide(kCincoMas, "   -> 5 Mas: puede ganar y astucia>20*rnd");
        if (s.Ganadora(30)) return s.Decide(kDiezMas, "   -> 10 Mas: puede ganar y astucia>30*rnd");
        if (s.Ganadora(40)) return s.Decide(kOrdago, "   -> Ordago: puede ganar y astucia>40*rnd");
        return s.Decide(kNoQuiero, "   -> Paso: estamos al final los dos.");
    }
    if (s.lance == kJuego && s.V(s.j).PuntosJuego == 31 && PuedeGanar(juego, s.j, kJuego)) {
        Historial(juego, "   -> Mete más u órdago: tiene 31 y cree que gana.");
        // Órdago fills two of the six places, so it comes up twice as often as each raise.
        static constexpr int kSubidas[6] = {kDosMas,  kTresMas, kCincoMas,
                                            kDiezMas, kOrdago,  kOrdago};
        return kSubidas[Aleatorio(juego, 6)];
    }
    // Accepting ends the exchange of raises. The rules above come first and can still raise beyond
    // this depth.
    if (a.PasosRespuesta > 3) return s.Decide(kQuiero, "   -> Quiero: Mucha profundidad.");
    const auto& vista = juego.senas.SenaVista;
    // Seats one and three places on are the two opponents. A hand with TipoPares 3 or more is not
    // put off by the signal.
    if (s.V(s.j).TipoPares < 3 &&
        (vista[MasAsientos(s.j, 1)] == kSenaDuples || vista[MasAsientos(s.j, 3)] == kSenaDuples))
        return s.Decide(kNoQuiero, "   -> No quiero: He visto seña de duples");
    if (s.farol >= 9) return s.Decide(kOrdago, "   -> Ordago: Farol>=9");
    // Four fresh draws, from the likeliest and smallest raise to the rarest. When none succeeds
    // the estimate decides: 8 or more órdago, 5 to 7 five more, 3 or 4 accepts.
    if (s.Ganadora(20)) return s.Decide(kDosMas, "   -> 2 Más: cree que gana y astucia>20*rnd");
    if (s.Ganadora(30)) return s.Decide(kCincoMas, "   -> 5 Más: cree que gana y astucia>30*rnd");
    if (s.Ganadora(40)) return s.Decide(kDiezMas, "   -> 10 Más: cree que gana y astucia>40*rnd");
    if (s.Ganadora(50)) return s.Decide(kOrdago, "   -> Ordago: cree que gana y astucia>50*rnd");
    if (s.calculo >= 8) return s.Decide(kOrdago, "   -> Ordago: Calculo>=8");
    if (s.calculo >= 5) return s.Decide(kCincoMas, "   -> 5 Más: Calculo>=5");
    if (s.calculo >= 3) return s.Decide(kQuiero, "   -> Quiero: Calculo>=3");
    if (Aleatorio(juego, 100) < 3) return s.Decide(kCincoMas, "   -> 5 Más: aleatorio 3%");
    // A second, separate draw, reached only when the one above gave 3 or more.
    if (Aleatorio(juego, 100) == 0) return s.Decide(kOrdago, "   -> Ordago: aleatorio 1%.");
    return s.Decide(kNoQuiero, "   -> No quiero: normal");
}

int RespuestaOrdago(Situacion& s)
{
    const EstadoApuestas& a = s.juego.apuestas;
    const int siguiente = MasAsientos(s.j, 1);
    const int anterior = MasAsientos(s.j, 3);
    // When refusing already gives the other pair the game, accepting is the only way left to win
    // it.
    if (s.r + a.PiedrasDeje + a.BonoPunto >= s.t)
        return s.Decide(kQuiero, "   -> Quiere ordago: se salen");
    // The opponents' pairs are counted as stones too: with t at 40, 35 + 2 + 1 + 2 reaches it.
    if (s.lance == kPares &&
        s.r + s.V(siguiente).TipoPares + s.V(anterior).TipoPares + a.PiedrasDeje >= s.t)
        return s.Decide(kQuiero, "   -> Quiere ordago: se salen al contar los pares");
    // Counts the opponents holding juego, 0 to 2, at two stones each: 35 + 4 + 1 reaches 40.
    const int conJuego = (s.V(siguiente).ValorJuego > 0) + (s.V(anterior).ValorJuego > 0);
    if (s.lance == kJuego && s.r + 2 * conJuego + a.PiedrasDeje >= s.t)
        return s.Decide(kQuiero, "   -> Quiere ordago: se salen al contar el juego");
    // Ganadora stands first in these conditions, so its draw is taken even when the score rules
    // the case out. With t at 40 this one needs the others below 30, the own pair above 35 and an
    // estimate over 8.
    if (s.Ganadora(20) && s.r + 10 < s.t && s.t < s.o + 5 && s.calculo > 8)
        return s.Decide(kQuiero, "   -> Quiere órdago: cree que gana y lleva buenas cartas.");
    // Behind on stones, a successful draw is enough whatever the estimate; level or ahead, the
    // next rule also asks for an estimate of 8 or more.
    if (s.Ganadora(20) && s.o < s.r)
        return s.Decide(
            kQuiero, "   -> Quiere órdago: cree que gana y lleva más piedras la pareja contraria");
    if (s.Ganadora(40) && s.o >= s.r && s.calculo > 7)
        return s.Decide(
            kQuiero,
            "   -> Quiere órdago: cree que gana y tienen menos piedras la pareja contraria");
    if (s.Ganadora(30) && s.seSalenPropia)
        return s.Decide(kQuiero, "   -> Quiero ordago: puede ganar y astucia>30*rnd");
    if (s.calculo < 7) return s.Decide(kNoQuiero, "   -> No se quiere: Calculo<7");
    return s.Decide(kQuiero, "   -> Quiero: Calculo>=7");
}

}  // namespace

int CalculosMaquina(Juego& juego, int jugador, int lance, int modo)
{
    // The harmless answer handed to Protegido: a pass for an opening, a refusal for either answer.
    // The braces give both arms the type int.
    const int neutro = modo == kApertura ? int{kPaso} : int{kNoQuiero};
    return Protegido(
        juego, "CM",
        [&] {
            int j = jugador;
            if (j < 0 || j > 3 || j == AsientoHumano(juego)) {
                Historial(juego, "*** ERROR ***  CalculosMaquina jug=" + std::to_string(j) +
                                     " fuera de rango");
                // An invalid seat is logged and replaced by the one after the human, so the code
                // returned is that seat's decision.
                j = MasAsientos(AsientoHumano(juego), 1);
            }
            const OrdenJugadores& orden = juego.orden;
            const int p = MasAsientos(j, 2);
            const ValorAsiento& vj = juego.valores.asiento[j];
            const ValorAsiento& vp = juego.valores.asiento[p];
            // Third and last in the order are the second speakers of their pairs. A seat also
            // counts as last when its partner has no pairs, or no juego, and it does.
            bool ultimo = j == orden.Tercero || j == orden.Postre;
            if (lance == kPares && vp.TipoPares == 0 && vj.TipoPares != 0) ultimo = true;
            if (lance == kJuego && vp.ValorJuego < 1 && vj.ValorJuego > 0) ultimo = true;
            // An opening reads neither figure, but both are still logged and shown for it.
            const int farol = CalculaFarol(juego, j);
            const int calculo = CalculaEnvite(juego, j, lance);
            if (HistorialLeido(juego))
                Historial(juego, "Jug" + std::to_string(j) + ": Farol=" + std::to_string(farol) +
                                     " CalculaEnvite=" + std::to_string(calculo));
            if (juego.jugadores.MostrarInfoJugador) {
                MuestraInfoJugador(
                    juego, j,
                    "Calculo=" + std::to_string(calculo) + "  " + "Farol=" + std::to_string(farol));
            }
            const int propia = ParejaDe(j);
            const int contraria = 1 - propia;
            const auto& piedras = juego.tanteo.Piedras;
            const auto& previstas = juego.estimaciones.PiedrasPrevistas;
            const int t = juego.opciones.PiedrasPorJuego;
            Situacion s{juego,
                        j,
                        p,
                        lance,
                        propia,
                        contraria,
                        piedras[propia],
                        piedras[contraria],
                        t,
                        ultimo,
                        farol,
                        calculo,
                        piedras[propia] + previstas[propia] > t,
                        piedras[contraria] + previstas[contraria] > t};
            // Any mode other than these two is treated as an answer to a bet.
            if (modo == kApertura) return Apertura(s);
            if (modo == kRespuestaOrdago) return RespuestaOrdago(s);
            return RespuestaEnvite(s);
        },
        neutro);
}

int IndiceDeApertura(int codigo)
{
    switch (codigo) {
        case kEnvido:
            return 1;
        case kMeto3:
            return 2;
        case kMeto5:
            return 3;
        case kMeto10:
            return 4;
        case kMeto15:
            return 5;
        case kOrdago:
            return 6;
        default:
            // kPaso arrives here too, so an unknown code counts as a pass.
            return 0;
    }
}
