#include "players/Muestreo.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "base/Azar.h"
#include "base/Juego.h"
#include "players/BitacoraMano.h"
#include "players/MuestreoExacto.h"
#include "players/Senas.h"
#include "rules/Asientos.h"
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

// Whether the seat's hand must agree with something it declared or showed.
bool Probada(const Conocimiento& c, Restricciones r, int j)
{
    if (r == Restricciones::SoloCartas || j == c.jugador) return false;
    return c.pares[j] >= 0 || c.juego[j] >= 0 ||
           (r == Restricciones::Todas && c.sena[j] != kSinSena);
}

// Seat j's valued hand against what is known of it.
bool EncajaAsiento(Juego& mesa, const Conocimiento& c, Restricciones r, int j)
{
    const ValorAsiento& v = mesa.valores.asiento[j];
    if (c.pares[j] >= 0 && (v.TipoPares != 0) != (c.pares[j] == 1)) return false;
    if (c.juego[j] >= 0 && (v.ValorJuego >= 1) != (c.juego[j] == 1)) return false;
    return r != Restricciones::Todas || c.sena[j] == kSinSena || EncajaSena(mesa, j, c.sena[j]);
}

bool Encaja(Juego& mesa, const Conocimiento& c, Restricciones r)
{
    for (int j = 0; j < 4; ++j)
        if (Probada(c, r, j) && ManoCompleta(mesa.cartas, j) && !EncajaAsiento(mesa, c, r, j))
            return false;
    return true;
}

void OrdenaMano(Carta* fila, bool reyes4)
{
    std::sort(fila, fila + 4,
              [&](Carta a, Carta b) { return RangoCarta(reyes4, a) < RangoCarta(reyes4, b); });
}

// The place of a hand of four cards among all of them, 0 .. C(40, 4) - 1:
// the k-th lowest card c adds C(c, k).
std::size_t IndiceDeMano(ConjuntoCartas mano)
{
    static constexpr auto kBinomial = [] {
        std::array<std::array<std::size_t, 5>, kNumeroCartas> b{};
        for (std::size_t n = 0; n < b.size(); ++n) {
            b[n][0] = 1;
            for (std::size_t k = 1; k < 5; ++k)
                b[n][k] = n == 0 ? 0 : b[n - 1][k - 1] + b[n - 1][k];
        }
        return b;
    }();
    std::size_t indice = 0;
    std::size_t k = 1;
    for (ConjuntoCartas resto = mano; resto != 0; resto &= resto - 1)
        indice += kBinomial[static_cast<std::size_t>(std::countr_zero(resto))][k++];
    return indice;
}

// The value of a hand for a seat without bonus (a seat's bonus only adds to
// the pares value), from a table of every hand made once per setting of the
// rules: listing the hands that fit values them by the tens of thousands.
const ValorAsiento& ValorSinBono(ConjuntoCartas mano, bool reyes4, bool real)
{
    constexpr std::size_t kManos = 91390;  // C(40, 4)
    thread_local std::array<std::vector<ValorAsiento>, 4> tablas;
    std::vector<ValorAsiento>& tabla = tablas[(reyes4 ? 2 : 0) + (real ? 1 : 0)];
    if (tabla.empty()) {
        tabla.resize(kManos);
        for (Carta a = 0; a < kNumeroCartas; ++a)
            for (Carta b = a + 1; b < kNumeroCartas; ++b)
                for (Carta c = b + 1; c < kNumeroCartas; ++c)
                    for (Carta d = c + 1; d < kNumeroCartas; ++d) {
                        std::array<Carta, 4> fila{a, b, c, d};
                        OrdenaMano(fila.data(), reyes4);
                        tabla[IndiceDeMano(1ULL << a | 1ULL << b | 1ULL << c | 1ULL << d)] =
                            ValoraMano(fila, reyes4, real, 0);
                    }
    }
    return tabla[IndiceDeMano(mano)];
}

// Everything the hands that pass depend on: what is known, how much of it
// counts, which cards are hidden and where each seat sits.
struct ClaveManos {
    Conocimiento c;
    Restricciones r;
    std::array<bool, 4> probada;
    std::array<int, 4> bono;
    bool reyes4, real, corrido;
    bool operator==(const ClaveManos& o) const
    {
        return c.jugador == o.c.jugador && c.sabida == o.c.sabida && c.pares == o.c.pares &&
               c.juego == o.c.juego && c.sena == o.c.sena && r == o.r && probada == o.probada &&
               bono == o.bono && reyes4 == o.reyes4 && real == o.real && corrido == o.corrido;
    }
};

// The hands that pass for the last knowledge asked: a search asks the same
// for each of its deals. A pure function of its key, so whether it was kept
// changes no draw.
ManosQueEncajan& ManosDe(Juego& mesa, const ClaveManos& clave, const std::vector<int>& probadas)
{
    thread_local std::optional<ClaveManos> guardada;
    thread_local std::unique_ptr<ManosQueEncajan> manos;
    if (guardada && *guardada == clave) return *manos;
    ConjuntoCartas ocultas = 0;
    for (int carta = 0; carta < kNumeroCartas; ++carta)
        if (!clave.c.sabida[static_cast<std::size_t>(carta)]) ocultas |= 1ULL << carta;
    const auto pasa = [&](int k, ConjuntoCartas mano) {
        const int j = probadas[static_cast<std::size_t>(k)];
        ValorAsiento& v = mesa.valores.asiento[j];
        v = ValorSinBono(mano, clave.reyes4, clave.real);
        v.ValorPares += clave.bono[static_cast<std::size_t>(j)];
        return EncajaAsiento(mesa, clave.c, clave.r, j);
    };
    manos = std::make_unique<ManosQueEncajan>(ocultas, static_cast<int>(probadas.size()), pasa);
    guardada = clave;
    return *manos;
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
    std::vector<Carta*> huecos;
    std::array<std::vector<Carta*>, 4> huecosMano;
    for (int j = 0; j < 4; ++j) {
        if (j == c.jugador) continue;
        for (int h = 0; h < 4; ++h)
            if (m.CartasJugador[j][h] != kHuecoVacio)
                huecosMano[j].push_back(&m.CartasJugador[j][h]);
        huecos.insert(huecos.end(), huecosMano[j].begin(), huecosMano[j].end());
    }
    for (int i = 0; i < m.NumDescartes; ++i)
        if (!c.sabida[m.Descartes[i]]) huecos.push_back(&m.Descartes[i]);
    for (int i = m.SiguienteCarta; i < m.CartasDisponibles; ++i)
        huecos.push_back(&m.CartasBaraja[i]);
    std::vector<Carta> ocultas;
    for (Carta carta = 0; carta < kNumeroCartas; ++carta)
        if (!c.sabida[carta]) ocultas.push_back(carta);
    if (ocultas.size() != huecos.size()) return false;

    const SenasJugadores antes = mesa.senas;
    const bool reyes4 = mesa.opciones.ReyesPitos4;
    const auto baraja = [&](std::vector<Carta>& cartas) {
        for (std::size_t i = cartas.size(); i > 1; --i) {
            const auto k = GeneradorAzar::EnteroDeFraccion(motor() >> 11, static_cast<int>(i));
            std::swap(cartas[i - 1], cartas[static_cast<std::size_t>(k)]);
        }
    };
    // Hands are kept in rank order, as the deal leaves them.
    const auto acaba = [&] {
        for (int j = 0; j < 4; ++j)
            if (j != c.jugador && ManoCompleta(m, j)) OrdenaMano(m.CartasJugador[j].data(), reyes4);
        EvaluaManos(mesa);
    };
    // Whole deals at random first: where little is known one nearly always fits.
    for (int intento = 0; intento < intentos; ++intento) {
        baraja(ocultas);
        for (std::size_t i = 0; i < huecos.size(); ++i)
            *huecos[i] = ocultas[i];
        acaba();
        if (!Encaja(mesa, c, r)) continue;
        SenasDelReparto(mesa, antes, c.jugador);
        return true;
    }

    // Then the hands that fit, seat by seat, each deal that fits alike.
    ClaveManos clave{c, r, {}, {}, reyes4, mesa.opciones.TreintaYUnaReal, mesa.mus.MusCorrido};
    std::vector<int> probadas;
    const auto turno = TurnoDesdeMano(mesa);
    for (int posicion = 0; posicion < 4; ++posicion) {
        const int j = turno[static_cast<std::size_t>(posicion)];
        clave.bono[static_cast<std::size_t>(j)] = 3 - posicion;
        clave.probada[static_cast<std::size_t>(j)] =
            Probada(c, r, j) && huecosMano[static_cast<std::size_t>(j)].size() == 4;
    }
    for (int j = 0; j < 4; ++j)
        if (clave.probada[static_cast<std::size_t>(j)]) probadas.push_back(j);
    std::vector<ConjuntoCartas> manos;
    if (!probadas.empty()) {
        manos = ManosDe(mesa, clave, probadas).Elige(motor);
        if (manos.empty()) {
            mesa.senas = antes;
            return false;
        }
    }
    ConjuntoCartas repartidas = 0;
    for (std::size_t k = 0; k < probadas.size(); ++k) {
        std::size_t h = 0;
        for (Carta carta = 0; carta < kNumeroCartas; ++carta)
            if (manos[k] >> carta & 1)
                *huecosMano[static_cast<std::size_t>(probadas[k])][h++] = carta;
        repartidas |= manos[k];
    }
    std::vector<Carta> resto;
    for (const Carta carta : ocultas)
        if (!(repartidas >> carta & 1)) resto.push_back(carta);
    std::sort(resto.begin(), resto.end());
    baraja(resto);
    std::size_t siguiente = 0;
    for (Carta* hueco : huecos) {
        const bool dada = std::any_of(probadas.begin(), probadas.end(), [&](int j) {
            const auto& propios = huecosMano[static_cast<std::size_t>(j)];
            return std::find(propios.begin(), propios.end(), hueco) != propios.end();
        });
        if (!dada) *hueco = resto[siguiente++];
    }
    acaba();
    SenasDelReparto(mesa, antes, c.jugador);
    return true;
}
