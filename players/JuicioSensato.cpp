/*
 * Rates a seat's own hand from 0 to 3 in a lance and turns that strength, together with the score,
 * into openings, answers and discards. FuerzaSensata is the common base of the betting choices;
 * the discard works from card ranks alone. Nothing here writes to juego, so its cards, values and
 * betting state must be up to date before a call.
 */
#include "players/JuicioSensato.h"

#include <algorithm>
#include <array>

#include "base/Juego.h"
#include "rules/Cartas.h"
#include "rules/Lances.h"
#include "rules/ValoresMano.h"

namespace {

// Refusing would hand the opponents the game.
bool NoQuererLesDaElJuego(const Juego& juego, int asiento)
{
    const EstadoApuestas& a = juego.apuestas;
    // Seats 0 and 2 give opposing pair 1, seats 1 and 3 give pair 0. In a game of 40, opponents on
    // 37 with 2 in PiedrasDeje and 1 in BonoPunto reach 40, so this is true.
    return juego.tanteo.Piedras[1 - asiento % 2] + a.PiedrasDeje + a.BonoPunto >=
           juego.opciones.PiedrasPorJuego;
}

}  // namespace

int LanceEnJuego(const Juego& juego)
{
    const auto& estado = juego.apuestas.EstadoLance;
    for (int l = 0; l < 4; ++l)
        if (estado[static_cast<std::size_t>(l)] == kLanceAbierto) return l;
    // With no lance open the caller still gets a usable lance, which it cannot tell apart from an
    // open grande.
    return kGrande;
}

int FuerzaSensata(const Juego& juego, int asiento, int lance)
{
    const ValorAsiento& v = juego.valores.asiento[static_cast<std::size_t>(asiento)];
    const bool reyes4 = juego.opciones.ReyesPitos4;
    int reyes = 0, caballos = 0, ases = 0;
    for (int h = 0; h < 4; ++h) {
        const Carta c =
            juego.cartas
                .CartasJugador[static_cast<std::size_t>(asiento)][static_cast<std::size_t>(h)];
        if (c == kHuecoVacio) continue;
        const int r = RangoCarta(reyes4, c);
        reyes += r == 9;
        caballos += r == 8;
        ases += r == 0;
    }
    switch (lance) {
        case kGrande:
            // A horse matters only beside a single king: king and horse give 1, a lone king 0, and
            // two kings 2 with or without one.
            return reyes >= 3 ? 3 : reyes == 2 ? 2 : (reyes == 1 && caballos >= 1) ? 1 : 0;
        case kChica:
            return ases >= 3 ? 3 : ases == 2 ? 2 : ases == 1 ? 1 : 0;
        case kPares:
            // TipoPares serves directly as the strength from 2 up, so it must stay within 3. A
            // single pair reaches 2 only through a high ValorGrande.
            if (v.TipoPares >= 2) return v.TipoPares;
            return v.TipoPares == 1 ? (v.ValorGrande >= 38000000 ? 2 : 1) : 0;
        default:
            // When the last lance is played al punto, the card points decide: 30 gives 3, 28 gives
            // 1 and 26 gives 0.
            if (juego.valores.AlPunto)
                return v.PuntosJuego >= 30   ? 3
                       : v.PuntosJuego == 29 ? 2
                       : v.PuntosJuego >= 27 ? 1
                                             : 0;
            return v.ValorJuego >= 10 ? 3 : v.ValorJuego == 9 ? 2 : v.ValorJuego >= 7 ? 1 : 0;
    }
}

bool CortaSensato(const Juego& juego, int asiento)
{
    const ValorAsiento& v = juego.valores.asiento[static_cast<std::size_t>(asiento)];
    if (v.TipoPares >= 2 || v.PuntosJuego == 31) return true;
    // 31 is enough by itself, but 32 needs at least a pair beside it.
    if (v.PuntosJuego == 32 && v.TipoPares >= 1) return true;
    return FuerzaSensata(juego, asiento, kGrande) == 3 ||
           FuerzaSensata(juego, asiento, kChica) == 3;
}

int AperturaSensata(const Juego& juego, int asiento, int lance)
{
    const int fuerza = FuerzaSensata(juego, asiento, lance);
    // Returning here keeps chica out of the larger openings, however near the pair is to winning.
    if (lance == kChica) return fuerza == 3 ? 1 : 0;
    // With 40 to win, a pair on 35 opens a top hand with 6, and on 34 with 3.
    const bool cerca = juego.tanteo.Piedras[asiento % 2] + 5 >= juego.opciones.PiedrasPorJuego;
    if (fuerza == 3) return cerca ? 6 : 3;
    return fuerza == 2 ? 1 : 0;
}

int RespuestaSensata(const Juego& juego, int asiento, int lance)
{
    const int fuerza = FuerzaSensata(juego, asiento, lance);
    // The limit ends an exchange of raises between strong hands: at 8 the answer is two more, at
    // 10 a plain quiero.
    if (fuerza == 3) return juego.apuestas.EnviteActual < 10 ? 2 : 1;
    return (fuerza == 2 || NoQuererLesDaElJuego(juego, asiento)) ? 1 : 0;
}

bool QuiereOrdagoSensato(const Juego& juego, int asiento, int lance)
{
    // Strength 2 accepts an ordinary bet but not an órdago, unless refusing loses the game anyway.
    return FuerzaSensata(juego, asiento, lance) == 3 || NoQuererLesDaElJuego(juego, asiento);
}

std::vector<int> DescarteSensato(const Juego& juego, int asiento)
{
    const bool reyes4 = juego.opciones.ReyesPitos4;
    const auto& mano = juego.cartas.CartasJugador[static_cast<std::size_t>(asiento)];
    // Expects four dealt cards, since the slots are ranked without a check for empty ones.
    std::array<int, 4> rango{};
    for (int h = 0; h < 4; ++h)
        rango[static_cast<std::size_t>(h)] = RangoCarta(reyes4, mano[static_cast<std::size_t>(h)]);
    const auto emparejada = [&](int h) {
        // The count includes the card itself, so 2 means that another slot shares its rank.
        return std::count(rango.begin(), rango.end(), rango[static_cast<std::size_t>(h)]) >= 2;
    };
    std::vector<int> tira;
    for (int h = 0; h < 4; ++h)
        if (rango[static_cast<std::size_t>(h)] < 8 && !emparejada(h)) tira.push_back(h);
    if (tira.empty()) {
        // Keeping all four is not allowed: the lowest card goes, a loose one first.
        int peor = -1;
        for (int h = 0; h < 4; ++h) {
            // The test for peor < 0 comes first so that emparejada is not asked about slot -1.
            // With ranks 5, 5, 8, 9 the loose 8 replaces the paired 5 and is thrown; on equal
            // terms the earlier slot stays.
            const bool mejor =
                peor < 0 || (!emparejada(h) && emparejada(peor)) ||
                (emparejada(h) == emparejada(peor) &&
                 rango[static_cast<std::size_t>(h)] < rango[static_cast<std::size_t>(peor)]);
            if (mejor) peor = h;
        }
        tira.push_back(peor);
    }
    return tira;
}

std::array<bool, 4> TiraSensato(const Juego& juego, int asiento)
{
    std::array<bool, 4> tira{};
    for (const int h : DescarteSensato(juego, asiento))
        tira[static_cast<std::size_t>(h)] = true;
    return tira;
}

int CodigoRespuestaSensata(const Juego& juego, int asiento, int lance)
{
    // The order must match the 0, 1, 2 that RespuestaSensata returns, which index this table
    // directly.
    static constexpr int kCodigos[] = {kNoQuiero, kQuiero, kDosMas};
    return kCodigos[RespuestaSensata(juego, asiento, lance)];
}
