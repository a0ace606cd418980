// The 64-bit Mersenne Twister (MT19937-64): the same numbers as
// std::mt19937_64 for the same seed, but the whole draw is inline. The game
// draws a few thousand numbers per hand, and the library's out-of-line draw
// was a sizeable share of a hand's cost.
#pragma once

#include <array>
#include <cstdint>

class MotorMT64 {
  public:
    explicit MotorMT64(std::uint64_t semilla = 5489) { seed(semilla); }

    void seed(std::uint64_t semilla)
    {
        estado_[0] = semilla;
        for (std::size_t i = 1; i < kN; ++i)
            estado_[i] = 6364136223846793005ULL * (estado_[i - 1] ^ (estado_[i - 1] >> 62)) + i;
        indice_ = kN;
    }

    std::uint64_t operator()()
    {
        if (indice_ >= kN) [[unlikely]]
            Regenera();
        return templados_[indice_++];
    }

  private:
    static constexpr std::size_t kN = 312;
    static constexpr std::size_t kM = 156;
    static constexpr std::uint64_t kMatriz = 0xB5026F5AA96619E9ULL;
    static constexpr std::uint64_t kAlta = ~0ULL << 31;
    static constexpr std::uint64_t kBaja = ~kAlta;

    static std::uint64_t Mezcla(std::uint64_t a, std::uint64_t b, std::uint64_t lejos)
    {
        const std::uint64_t y = (a & kAlta) | (b & kBaja);
        return lejos ^ (y >> 1) ^ ((0 - (y & 1)) & kMatriz);
    }

    void Regenera()
    {
        std::size_t i = 0;
        for (; i < kN - kM; ++i)
            estado_[i] = Mezcla(estado_[i], estado_[i + 1], estado_[i + kM]);
        // An even count, so that this loop vectorises as the first one does.
        for (; i < kN - 2; ++i)
            estado_[i] = Mezcla(estado_[i], estado_[i + 1], estado_[i + kM - kN]);
        estado_[kN - 2] = Mezcla(estado_[kN - 2], estado_[kN - 1], estado_[kM - 2]);
        estado_[kN - 1] = Mezcla(estado_[kN - 1], estado_[0], estado_[kM - 1]);
        // The whole block is tempered at once, which vectorises; a draw is
        // then a load.
        for (std::size_t j = 0; j < kN; ++j) {
            std::uint64_t z = estado_[j];
            z ^= (z >> 29) & 0x5555555555555555ULL;
            z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
            z ^= (z << 37) & 0xFFF7EEE000000000ULL;
            templados_[j] = z ^ (z >> 43);
        }
        indice_ = 0;
    }

    std::array<std::uint64_t, kN> estado_;
    std::array<std::uint64_t, kN> templados_;
    std::size_t indice_ = kN;
};
