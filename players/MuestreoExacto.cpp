#include "players/MuestreoExacto.h"

#include "base/Azar.h"

namespace {

// Random choices tried before the choices are walked: with lists that cross
// often a draw rarely misses this many times.
constexpr int kIntentosAlAzar = 4000;

// The walk keeps this many choices at most and looks at no more hands than
// kPasosRecorrido. Only long lists that clash nearly everywhere reach a
// bound: then the draw is even among the choices found, not among all, and a
// walk that found none gives the deal up.
constexpr std::size_t kTopeRecorrido = 200000;
constexpr long long kPasosRecorrido = 50000000;

std::size_t Indice(MotorMT64& motor, std::size_t n)
{
    return static_cast<std::size_t>(
        GeneradorAzar::EnteroDeFraccion(motor() >> 11, static_cast<int>(n)));
}

}  // namespace

ManosQueEncajan::ManosQueEncajan(ConjuntoCartas ocultas, int asientos,
                                 const std::function<bool(int, ConjuntoCartas)>& pasa)
    : listas_(static_cast<std::size_t>(asientos))
{
    std::vector<int> cartas;
    for (int c = 0; c < 64; ++c)
        if (ocultas >> c & 1) cartas.push_back(c);
    const std::size_t n = cartas.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d) {
                    const ConjuntoCartas mano = 1ULL << cartas[a] | 1ULL << cartas[b] |
                                                1ULL << cartas[c] | 1ULL << cartas[d];
                    for (int k = 0; k < asientos; ++k)
                        if (pasa(k, mano)) listas_[static_cast<std::size_t>(k)].push_back(mano);
                }
}

std::vector<ConjuntoCartas> ManosQueEncajan::Elige(MotorMT64& motor)
{
    for (const auto& lista : listas_)
        if (lista.empty()) return {};
    if (!recorridas_) {
        // One listed hand per seat at random, again while two share a card:
        // each choice without a shared card comes out alike.
        std::vector<ConjuntoCartas> eleccion(listas_.size());
        for (int intento = 0; intento < kIntentosAlAzar; ++intento) {
            ConjuntoCartas usadas = 0;
            bool libre = true;
            for (std::size_t k = 0; k < listas_.size() && libre; ++k) {
                eleccion[k] = listas_[k][Indice(motor, listas_[k].size())];
                libre = (usadas & eleccion[k]) == 0;
                usadas |= eleccion[k];
            }
            if (libre) return eleccion;
        }
        Recorre();
    }
    const std::size_t n = listas_.size();
    if (todas_.empty()) return {};
    const std::size_t i = Indice(motor, todas_.size() / n) * n;
    return {todas_.begin() + static_cast<std::ptrdiff_t>(i),
            todas_.begin() + static_cast<std::ptrdiff_t>(i + n)};
}

void ManosQueEncajan::Recorre()
{
    recorridas_ = true;
    const std::size_t n = listas_.size();
    std::vector<ConjuntoCartas> actual(n);
    long long pasos = 0;
    const std::function<bool(std::size_t, ConjuntoCartas)> sigue = [&](std::size_t k,
                                                                       ConjuntoCartas usadas) {
        if (k == n) {
            todas_.insert(todas_.end(), actual.begin(), actual.end());
            return todas_.size() < kTopeRecorrido * n;
        }
        for (const ConjuntoCartas mano : listas_[k]) {
            if (++pasos > kPasosRecorrido) return false;
            if (usadas & mano) continue;
            actual[k] = mano;
            if (!sigue(k + 1, usadas | mano)) return false;
        }
        return true;
    };
    sigue(0, 0);
}
