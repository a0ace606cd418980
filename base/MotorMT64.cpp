#include "base/MotorMT64.h"

// Wider vectors where the processor has them; the numbers are the same.
__attribute__((target_clones("avx2", "default"))) void MotorMT64::Regenera()
{
    std::size_t i = 0;
    for (; i < kN - kM; ++i)
        estado_[i] = Mezcla(estado_[i], estado_[i + 1], estado_[i + kM]);
    // An even count, so that this loop vectorises as the first one does.
    for (; i < kN - 2; ++i)
        estado_[i] = Mezcla(estado_[i], estado_[i + 1], estado_[i + kM - kN]);
    estado_[kN - 2] = Mezcla(estado_[kN - 2], estado_[kN - 1], estado_[kM - 2]);
    estado_[kN - 1] = Mezcla(estado_[kN - 1], estado_[0], estado_[kM - 1]);
    for (std::size_t j = 0; j < kN; ++j) {
        std::uint64_t z = estado_[j];
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        templados_[j] = z ^ (z >> 43);
    }
    indice_ = 0;
}
