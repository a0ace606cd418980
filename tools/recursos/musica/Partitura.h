// The introduction tune, written as a score: a sevillana-like piece in 3/4 on
// the Andalusian cadence (A minor, G, F, E), a guitar strumming the chords
// with palmas, and a plucked melody with tremolo on its long notes.
#pragma once

#include <string>
#include <vector>

struct Compas {
    std::string acorde;    // chord name of the bar: "Am", "G", "F", "E", "C", "Dm"
    std::string melodia;   // notes "E5/1 F5/0.5 -/0.5 ..." (pitch/beats; "-" a rest)
    bool rasgueo = false;  // a flourish of quick strums instead of the plain pattern
};

struct Partitura {
    double negrasPorMinuto;
    int tiemposPorCompas;
    std::vector<Compas> compases;
};

const Partitura& PartituraIntro();

// The score as text, for the key that decides whether the tune is made again.
std::string DescribePartitura(const Partitura& partitura);

// Hz of a note name: "A4" 440, "G#3", "Bb4".
double FrecuenciaNota(const std::string& nota);

// The chord's notes as a guitar holds them, lowest string first.
std::vector<std::string> NotasAcorde(const std::string& acorde);
