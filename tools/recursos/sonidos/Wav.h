// Sound as the generators handle it: a mono signal of floats in [-1, 1], read
// from and written to 16-bit PCM WAV files; and the quality check of a
// finished 8-bit clip.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Senal {
    int frecuencia = 22050;  // samples per second
    std::vector<float> muestras;

    double Segundos() const { return static_cast<double>(muestras.size()) / frecuencia; }
};

// Reads a PCM WAV of 16 bits, mono (what espeak-ng writes). Throws when it is not.
Senal LeeWav16(const std::filesystem::path& fichero);

// Writes mono 16-bit PCM, clamping to [-1, 1].
void EscribeWav16(const std::filesystem::path& fichero, const Senal& senal);

// Writes interleaved stereo 16-bit PCM from two signals of one rate.
void EscribeWav16Estereo(const std::filesystem::path& fichero, const Senal& izquierda,
                         const Senal& derecha);

// A finished clip as the speech routine finds it.
struct AnalisisClip {
    bool formatoCorrecto = false;  // PCM, mono, 22050 Hz, 8-bit, a plain 44-byte header
    long muestras = 0;
    double pico = 0;      // largest |sample| as a fraction of full scale
    double rms = 0;       // of the whole clip, same scale
    long recortadas = 0;  // samples at 0 or 255
    double primera = 0;   // |first sample|: a clip must not start with a jump
    double rmsFinal = 0;  // rms of the last 60 ms: the sound must have died away
};

AnalisisClip AnalizaClip(const std::filesystem::path& fichero);

// Empty when the clip is sound: not silent, not clipped, not starting with a
// jump, died away before its end (so not cut off in the middle of a sound) and
// long enough for the length estimate to hold. Otherwise what is wrong with it.
std::string DefectosClip(const AnalisisClip& analisis);
