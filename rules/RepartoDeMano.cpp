/*
 * Creates a hand, deals its cards and opens the mus stage. NuevaMano starts with every slot empty
 * and RellenaYAbreMus with the slots emptied by the discards; both go through Reparte, which draws
 * with Toma, and then AbreMus. Randomness comes from the hand's own copy of the engine, so the
 * same engine state and arguments give the same cards, provided the order and number of draws stay
 * the same.
 */
#include "rules/RepartoDeMano.h"

#include <numeric>
#include <stdexcept>
#include <utility>

#include "base/Azar.h"
#include "rules/ValoresDeMesa.h"

namespace {

Carta Toma(EstadoDeMano& e, std::vector<Suceso>& sucesos)
{
    if (e.siguiente >= e.mazo.size()) throw std::logic_error("Mazo vacío");
    // Copied out before the deck may be replaced below.
    const Carta carta = e.mazo[e.siguiente++];
    // The table rebuilds the deck the moment its last card goes.
    if (e.siguiente == e.mazo.size()) {
        // The discard pile becomes the deck, and clear() gives the moved-from vector a known empty
        // state. With an empty pile the deck stays empty and the next call throws.
        e.mazo = std::move(e.pila);
        e.pila.clear();
        e.siguiente = 0;
        sucesos.push_back({SeBaraja{EnTurno(e, 3)}, Conocedores::Todos()});
        BarajaMazo(e.mazo, e.motor);
    }
    return carta;
}

void Reparte(EstadoDeMano& e, std::vector<Suceso>& sucesos, bool primero)
{
    sucesos.push_back({MazoEn{e.mano}, Conocedores::Todos()});
    sucesos.push_back({EmpiezaReparto{primero}, Conocedores::Todos()});
    // Draws for empty slots alone but records a CartaRepartida for kept cards as well. If the draw
    // empties the deck, SeBaraja comes before the card's own happening.
    const auto da = [&](int j, int h) {
        Carta& hueco = e.manos[j][h];
        if (hueco == kHuecoVacio) hueco = Toma(e, sucesos);
        sucesos.push_back({CartaRepartida{j, h, primero}, Conocedores::Asiento(j)});
    };
    if (primero) {
        for (int h = 0; h < 4; ++h)
            for (int k = 0; k < kNumeroAsientos; ++k)
                da(EnTurno(e, k), h);
    } else {
        for (int k = 0; k < kNumeroAsientos; ++k)
            for (int h = 0; h < 4; ++h)
                da(EnTurno(e, k), h);
    }
    // Sorting waits until the deal is over, so the slot numbers in CartaRepartida refer to the
    // unsorted hands.
    for (int j = 0; j < kNumeroAsientos; ++j) {
        OrdenaMano(e.manos[j], e.reglas.reyesPitos4);
        sucesos.push_back({ManoOrdenada{j}, Conocedores::Asiento(j)});
    }
}

// Must follow a complete deal: the hands are valued again, and señas and declarations about the
// previous cards are wiped. The vez and turno fields are reset together so both point at the mano.
void AbreMus(EstadoDeMano& e, std::vector<Suceso>& sucesos)
{
    e.valores = ValoraMesa(e.manos, e.mano, e.reglas.reyesPitos4, e.reglas.treintaYUnaReal);
    e.senaPasada = {};
    e.declaracion = {};
    if (!e.musCorrido) sucesos.push_back({TiempoDeSenas{true}, Conocedores::Todos()});
    sucesos.push_back({EmpiezaMus{}, Conocedores::Todos()});
    e.fase = FaseMano::Mus;
    e.vez = 0;
    e.turno = e.mano;
}

}  // namespace

// Makes 1001 swaps of two random places, 2002 draws in all, and none for an empty deck. The two
// draws are separate statements so that their order is fixed; a swap of a place with itself is
// harmless.
void BarajaMazo(std::vector<Carta>& mazo, MotorMT64& motor)
{
    const int n = static_cast<int>(mazo.size());
    if (n == 0) return;
    for (int k = 0; k <= 1000; ++k) {
        const int a = GeneradorAzar::EnteroDeFraccion(motor() >> 11, n);
        const int b = GeneradorAzar::EnteroDeFraccion(motor() >> 11, n);
        std::swap(mazo[static_cast<std::size_t>(a)], mazo[static_cast<std::size_t>(b)]);
    }
}

EstadoDeMano NuevaMano(const ReglasMano& reglas, const Tanteo& tanteo, int mano, bool musCorrido,
                       const MotorMT64& motor, std::vector<Suceso>& sucesos)
{
    EstadoDeMano e;
    e.reglas = reglas;
    e.motor = motor;
    e.tanteo = tanteo;
    e.mano = mano;
    e.musCorrido = musCorrido;
    // Reparte draws a card just where it finds this mark.
    for (auto& fila : e.manos)
        fila.fill(kHuecoVacio);
    e.mazo.resize(kNumeroCartas);
    std::iota(e.mazo.begin(), e.mazo.end(), Carta{0});
    sucesos.push_back({MesaRecogida{}, Conocedores::Todos()});
    sucesos.push_back({SeBaraja{musCorrido ? 0 : EnTurno(e, 3)}, Conocedores::Todos()});
    BarajaMazo(e.mazo, e.motor);
    Reparte(e, sucesos, true);
    AbreMus(e, sucesos);
    return e;
}

void RellenaYAbreMus(EstadoDeMano& e, std::vector<Suceso>& sucesos)
{
    Reparte(e, sucesos, false);
    AbreMus(e, sucesos);
}
