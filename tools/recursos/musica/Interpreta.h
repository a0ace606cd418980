// Plays a score into two channels: the guitar strums a little to the left,
// the melody a little to the right, the palmas on the off-beats.
#pragma once

#include "tools/recursos/musica/Partitura.h"
#include "tools/recursos/sonidos/Wav.h"

inline constexpr int kFrecuenciaMusica = 44100;

struct Estereo {
    Senal izquierda{kFrecuenciaMusica, {}};
    Senal derecha{kFrecuenciaMusica, {}};
};

Estereo Interpreta(const Partitura& partitura);
