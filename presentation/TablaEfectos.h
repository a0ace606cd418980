// The effect table: for every effect number the game asks for, the clips it
// may play and whether the caller waits for them; and the names of the
// introduction music. The single source of every effect clip: the effect
// routine plays from it, the resource generator synthesises from it and the
// tests look for its files. Clip names are written as the table has always
// had them; FicheroClip finds them whatever their case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FilaEfecto {
    int numero;
    bool espera;                     // the caller waits for the clip's estimated length
    std::vector<std::string> clips;  // one is drawn with Aleatorio (size)
    // Effect 4: after the first clip, in about two cases of ten, one of these.
    std::vector<std::string> segundos = {};
    int pausaFinalMs = 0;  // a pause after the clips (effect 6)
};

// Every effect, in number order.
const std::vector<FilaEfecto>& TablaEfectos();

// The row of an effect number, or nullptr when the table has no such effect.
const FilaEfecto* BuscaEfecto(int numero);

// What one call of the effect routine plays.
struct PlanEfecto {
    bool espera = true;
    std::vector<std::string> clips;  // in order
    int pausaFinalMs = 0;
};

// A whole number 0..n-1, as Aleatorio gives it.
using SorteoEfecto = std::function<int(int n)>;

// Draws the clips of an effect: one of the list; effect 6 takes "cucu" when a
// draw of 10 is over 2 and "toilet" otherwise; effect 4 adds a second clip
// when a draw of 10 is 0 or 1. Every draw is taken here, before anything plays.
PlanEfecto PlanificaEfecto(const FilaEfecto& fila, const SorteoEfecto& sorteo);

// The introduction piece in the Musica folder, and the alias it is opened by.
inline constexpr const char* kCarpetaMusica = "Musica/";
inline constexpr const char* kMusicaIntro = "Borinda.mp3";
inline constexpr const char* kAliasIntro = "IntroBorind";
