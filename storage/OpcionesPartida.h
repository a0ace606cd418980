// The user's match options, carried from one run to the next in the options
// file. Booleans are plain bools here; the file writes them as -1 and 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kNumeroEscenarios = 23;
inline constexpr std::int32_t kTopeVecesJugado = 100000;

struct OpcionesPartida {
    std::int16_t LugarDeLaPartida = 0;  // scene 0..22; startup draws one
    std::int16_t PiedrasPorJuego = 30;  // 30 or 40
    std::int16_t VacasPorPartida =
        1;                     // 0 one game, 1 one cow, 3 three cows (2 read, never offered)
    bool ReyesPitos4 = false;  // true: 4 kings and 4 aces; false: 8 and 8
    bool TreintaYUnaReal = true;
    std::int16_t NivelJuego = 2;  // 0 Novato, 1 Principiante, 2 Avanzado, 3 Profesional
    bool VocesActivadas = true;
    bool MusicaActivada = true;
    bool LenguajeTaberna = true;
    std::int32_t VecesJugadoAlMus = 0;
    std::string NombreJugador = "Tu nombre";
    // Character index 1..12 of seats 1..3; seat k holds an index with remainder k mod 3.
    std::array<std::int16_t, 4> JugadorGlobalQueJuega = {0, 1, 2, 3};
};
