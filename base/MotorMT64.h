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
    static constexpr std::size_t kN = 312;  // numbers in a block

    explicit MotorMT64(std::uint64_t semilla = 5489) { Siembra(semilla); }

    void Siembra(std::uint64_t semilla)
    {
        estado_[0] = semilla;
        for (std::size_t i = 1; i < kN; ++i)
            estado_[i] = 6364136223846793005ULL * (estado_[i - 1] ^ (estado_[i - 1] >> 62)) + i;
        indice_ = kN;
    }

    // Makes the first block of numbers now, without drawing: a copy of the
    // engine then starts drawing at once.
    void Prepara()
    {
        if (indice_ >= kN) Regenera();
    }

    std::uint64_t operator()()
    {
        if (indice_ >= kN) [[unlikely]]
            Regenera();
        return templados_[indice_++];
    }

  private:
    // The next block of kN numbers, tempered.
    void Regenera();

    std::array<std::uint64_t, kN> estado_;
    std::array<std::uint64_t, kN> templados_;
    std::size_t indice_ = kN;
};
