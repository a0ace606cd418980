// What the tests of the hand as a value share: a fingerprint of the whole
// value, the cards it holds, and a hand with chosen cards.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ComunReglas.h"
#include "rules/AccionesLegales.h"
#include "rules/AplicaAccion.h"
#include "rules/EstadoDeMano.h"
#include "rules/RepartoDeMano.h"
#include "rules/ValoresDeMesa.h"

// Every field that decides how the hand goes on, the engine by its next draw.
inline std::string HuellaMano(const EstadoDeMano& e)
{
    std::ostringstream o;
    for (const auto& fila : e.manos)
        for (const Carta c : fila)
            o << c << ',';
    o << '|';
    for (const Carta c : e.mazo)
        o << c << ',';
    o << '|' << e.siguiente << '|';
    for (const Carta c : e.pila)
        o << c << ',';
    MotorMT64 motor = e.motor;
    o << '|' << motor() << '|' << e.mano << e.musCorrido << e.cortaMus << e.muses
      << static_cast<int>(e.fase) << e.turno << e.vez << e.lance << e.apostador << e.parejaResponde
      << e.primeraRespuesta << '|';
    const EstadoApuestas& a = e.apuestas;
    for (int l = 0; l < 4; ++l)
        o << a.EstadoLance[l] << ',' << a.EnviteLance[l] << ',';
    o << a.EnviteActual << ',' << a.PiedrasDeje << ',' << a.BonoPunto << ',' << a.PasosRespuesta;
    for (int j = 0; j < 4; ++j)
        o << ',' << e.senaPasada[j] << ',' << e.declaracion[j] << ',' << e.declaraTiene[0][j]
          << e.declaraTiene[1][j];
    o << '|' << e.dichos.size() << '|';
    for (int p = 0; p < 2; ++p)
        o << e.tanteo.Piedras[p] << ',' << e.tanteo.Juegos[p] << ',' << e.tanteo.Vacas[p] << ',';
    for (const auto& l : e.piedrasDeLance)
        o << l[0] << ',' << l[1] << ',';
    o << e.juegoTerminado;
    return o.str();
}

// The cards in hands, in the deck still to deal and in the pile, sorted.
inline std::vector<Carta> CartasDelValor(const EstadoDeMano& e)
{
    std::vector<Carta> todas;
    for (const auto& fila : e.manos)
        for (const Carta c : fila)
            if (c != kHuecoVacio) todas.push_back(c);
    todas.insert(todas.end(), e.mazo.begin() + static_cast<std::ptrdiff_t>(e.siguiente),
                 e.mazo.end());
    todas.insert(todas.end(), e.pila.begin(), e.pila.end());
    std::sort(todas.begin(), todas.end());
    return todas;
}

// A hand of a fresh match's second deal (not a mus corrido) with the mano
// given; with manos, those cards are put in the seats' places (the deck keeps
// the cards they replace, so the count of cards stays right).
inline EstadoDeMano ManoDePrueba(int mano, const std::array<std::string_view, 4>* manos = nullptr,
                                 ReglasMano reglas = {})
{
    std::vector<Suceso> sucesos;
    EstadoDeMano e = NuevaMano(reglas, Tanteo{}, mano, false, MotorMT64{7}, sucesos);
    if (!manos) return e;
    std::array<int, 10> usados{};
    std::vector<Carta> elegidas;
    for (int j = 0; j < 4; ++j) {
        auto cartas = Cartas4((*manos)[j], usados);
        OrdenaMano(cartas, reglas.reyesPitos4);
        e.manos[j] = cartas;
        elegidas.insert(elegidas.end(), cartas.begin(), cartas.end());
    }
    e.mazo.clear();
    for (Carta c = 0; c < kNumeroCartas; ++c)
        if (std::find(elegidas.begin(), elegidas.end(), c) == elegidas.end()) e.mazo.push_back(c);
    e.siguiente = 0;
    e.valores = ValoraMesa(e.manos, e.mano, reglas.reyesPitos4, reglas.treintaYUnaReal);
    return e;
}

// Applies a list of (seat, action), each of which must be taken.
inline EstadoDeMano Juega(EstadoDeMano e, const std::vector<std::pair<int, Accion>>& jugadas)
{
    for (const auto& [asiento, accion] : jugadas) {
        ResultadoAplica r = Aplica(e, asiento, accion);
        if (!r.Aplicada()) throw std::logic_error(r.rechazo);
        e = std::move(r.estado);
    }
    return e;
}
