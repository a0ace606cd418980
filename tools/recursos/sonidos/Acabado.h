// The last step of every clip: sox shapes the sound (room, equaliser), scales
// it to just under full scale and writes the format the speech routine counts
// on: PCM, mono, 22050 Hz, 8-bit unsigned. Repeatable (-R) and without dither
// (-D), so the same signal always gives the same bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/recursos/sonidos/Wav.h"

// Pads the signal with a tail for the room effect and up to a length at which
// the estimate of the speech routine holds, runs sox with efectos and moves the
// result to salida. temporales: a folder for the intermediate files.
void AcabaClip(const Senal& senal, const std::vector<std::string>& efectos,
               const std::filesystem::path& salida, const std::filesystem::path& temporales);

// Drops what is quieter than umbral at both ends, keeping a short margin.
void RecortaSilencios(Senal& s, float umbral = 0.01f);
