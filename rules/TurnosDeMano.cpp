/*
 * Works out who speaks, who may open and who answers in a hand, reading the EstadoDeMano without
 * changing it.
 */
#include "rules/TurnosDeMano.h"

int AsientoDelMus(const EstadoDeMano& e, int vez)
{
    // Places counted from the mano: the mano, its partner, then the other two. Outside a mus
    // corrido vez must stay within 0..3, the size of this table.
    static constexpr int kOrdenParejas[] = {0, 2, 1, 3};
    return EnTurno(e, e.musCorrido ? vez : kOrdenParejas[vez]);
}

bool PuedeCederMus(const EstadoDeMano& e, int jugador)
{
    // An even vez is the first word of a pair, so vez + 1 is the partner's and stays inside the
    // table. A negative persona means no seat can yield to one.
    if (e.musCorrido || e.fase != FaseMano::Mus || e.vez % 2 != 0 || e.reglas.persona < 0)
        return false;
    return jugador != e.reglas.persona && AsientoDelMus(e, e.vez + 1) == e.reglas.persona;
}

// Pares and juego need the seat's own holding; when the juego lance is played as Punto, any seat
// may open.
bool PuedeAbrir(const EstadoDeMano& e, int lance, int jugador)
{
    const ValorAsiento& v = e.valores.asiento[jugador];
    if (lance == kPares) return v.TipoPares != 0 && e.valores.SeJueganPares;
    if (lance == kJuego && e.valores.SeJuegaJuego) return v.PuntosJuego >= 31;
    return true;
}

namespace {

bool Participa(const EstadoDeMano& e, int lance, int jugador)
{
    const ValoresMano& v = e.valores;
    if (lance == kPares && v.asiento[jugador].TipoPares == 0) return false;
    if (lance == kJuego && v.SeJuegaJuego && !v.AlPunto && v.asiento[jugador].ValorJuego < 0)
        return false;
    return true;
}

}  // namespace

Respondedores QuienesRespondenEn(const EstadoDeMano& e, int lance, int pareja)
{
    const bool delMano = pareja == ParejaDe(e.mano);
    Respondedores r{EnTurno(e, delMano ? 0 : 1), EnTurno(e, delMano ? 2 : 3), true};
    // A seat that takes no part leaves its partner to answer alone. If it is the second, the first
    // seat fills both places; either way primeroHabla turns false, so a single word settles the
    // answer.
    if (!Participa(e, lance, r.segundo)) {
        r.segundo = r.primero;
        r.primeroHabla = false;
    } else if (!Participa(e, lance, r.primero)) {
        r.primeroHabla = false;
    }
    return r;
}

TipoSena DeclaracionCierta(const EstadoDeMano& e, int jugador)
{
    const ValorAsiento& v = e.valores.asiento[jugador];
    // Tested first, since a seat with both would also match the single checks below.
    if (v.ValorJuego > 0 && v.TipoPares > 0) return kDeclaraParesYJuego;
    if (v.TipoPares > 0) return kDeclaraPares;
    if (v.ValorJuego > 0) return kDeclaraJuego;
    return kSinSena;
}
