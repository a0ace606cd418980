// The about window ("Acerca de..."): its texts and the commands that only
// explain; the others open the main help, the records and the system
// information, which have their own functions.
#pragma once

#include <array>
#include <string>

struct Juego;

inline constexpr const char* kTituloAcercaDe = "Acerca de...";
inline constexpr const char* kVersionAcercaDe = "Versión 2025-01";
inline constexpr const char* kFechaAcercaDe = "Enero 2025";
inline constexpr int kMsImagenAcercaDe = 3000;  // the picture at the top right changes

// Every text the window shows besides its commands: the two credit lines,
// then the paragraphs, top to bottom.
std::array<std::string, 7> TextosAcercaDe();

// The four commands that explain, each with its caption and its text.
struct ExplicacionAcercaDe {
    const char* rotulo;
    const char* texto;
};
extern const std::array<ExplicacionAcercaDe, 4> kExplicacionesAcercaDe;

// Effect 10 and the explanation of command 0..3 in the information box.
void ExplicaAcercaDe(Juego& juego, int orden);
// Which of the two pictures shows next, at random.
int ImagenAcercaDe(Juego& juego);
