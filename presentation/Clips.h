// Recorded clips as the player finds them: the file a clip name stands for,
// the pair digit that picks one of the two voices, and the length the speech
// routine counts on. Shared by the speech line table, the effect table, the
// resource generator and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Folder of every clip, relative to the installation folder.
inline constexpr const char* kCarpetaSonidos = "Sonidos/";

// Every number clip from 0 to this one exists in both voices.
inline constexpr int kMayorNumeroHablado = 100;

// Every clip is PCM, mono, 8-bit unsigned at this rate, so that its length in
// bytes is its length in samples and the estimate below holds.
inline constexpr int kMuestrasPorSegundo = 22050;

// '0' for seats 0 and 2, '1' for seats 1 and 3: the voice of the speaker's pair.
char DigitoPareja(int asiento);

// The clip of a number in a pair's voice: "2_0", "15_1".
std::string NombreClipNumero(int numero, char digito);

// File name of a clip inside kCarpetaSonidos. Names are matched without regard
// to letter case or surrounding blanks, so every file is written in lower case
// and found by this one rule: " Abucheo" -> "abucheo.wav".
std::string FicheroClip(std::string_view nombre);

// How long the speech routine takes a clip of this many bytes to last, in ms.
// It runs about 9 % longer than the samples of a clip at kMuestrasPorSegundo.
double DuracionEstimadaMs(std::int64_t bytesFichero);
