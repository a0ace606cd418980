// The 64-bit Mersenne Twister (MT19937-64): the same numbers as
// std::mt19937_64 for the same seed, but a draw is one inline load from a
// block regenerated and tempered at once, in vector instructions. The game
// draws a few thousand numbers per hand, and the library's draw was a sizeable
// share of a hand's cost.
#pragma once

#include <array>
#include <cstdint>

class MotorMT64 {
  public:
    explicit MotorMT64(std::uint64_t semilla = 5489) { Siembra(semilla); }

    void Siembra(std::uint64_t semilla)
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

    // The next block of kN numbers, tempered.
    void Regenera();

    std::array<std::uint64_t, kN> estado_;
    std::array<std::uint64_t, kN> templados_;
    std::size_t indice_ = kN;
};
