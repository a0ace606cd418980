#include "base/MotorMT64.h"

namespace {

constexpr std::size_t kN = MotorMT64::kN;
constexpr std::size_t kM = 156;
constexpr std::uint64_t kMatriz = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t kAlta = ~0ULL << 31;
constexpr std::uint64_t kBaja = ~kAlta;

std::uint64_t Mezcla(std::uint64_t a, std::uint64_t b, std::uint64_t lejos)
{
    const std::uint64_t y = (a & kAlta) | (b & kBaja);
    return lejos ^ (y >> 1) ^ ((0 - (y & 1)) & kMatriz);
}

// Wider vectors where the processor has them; the numbers are the same. The
// clones belong to a function of this file alone: on the member, clang
// refuses them after the header's inline draw has called it, and on the
// member's declaration g++ does not link them.
__attribute__((target_clones("avx2", "default"))) void RegeneraBloque(
    std::uint64_t* __restrict estado, std::uint64_t* __restrict templados)
{
    std::size_t i = 0;
    for (; i < kN - kM; ++i)
        estado[i] = Mezcla(estado[i], estado[i + 1], estado[i + kM]);
    // An even count, so that this loop vectorises as the first one does.
    for (; i < kN - 2; ++i)
        estado[i] = Mezcla(estado[i], estado[i + 1], estado[i + kM - kN]);
    estado[kN - 2] = Mezcla(estado[kN - 2], estado[kN - 1], estado[kM - 2]);
    estado[kN - 1] = Mezcla(estado[kN - 1], estado[0], estado[kM - 1]);
    for (std::size_t j = 0; j < kN; ++j) {
        std::uint64_t z = estado[j];
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        templados[j] = z ^ (z >> 43);
    }
}

}  // namespace

void MotorMT64::Regenera()
{
    RegeneraBloque(estado_.data(), templados_.data());
    indice_ = 0;
}
