// The voices of the table: two Spanish men, one for each pair, made with
// espeak-ng and shaped with sox so they sound like two players at a bar table;
// and a voice of its own for each character's introduction.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/recursos/sonidos/Wav.h"

struct Voz {
    std::string variante;              // espeak-ng voice and variant
    int tono;                          // espeak-ng pitch, 0..99
    int velocidad;                     // words per minute
    std::vector<std::string> efectos;  // sox effects: equaliser and room
};

// The voice of a pair digit, '0' (seats 0 and 2) or '1' (seats 1 and 3).
Voz VozDePareja(char digito);

// The voice a character (1..12) introduces himself with.
Voz VozDePresentacion(int personaje);

// Everything of a voice that changes its clips, as text for the clip keys.
std::string DescribeVoz(const Voz& voz);

// How espeak-ng should read a bubble text: the param mark dropped, lower case
// (capitals make it spell a word out) and a few words respelled so that they
// are said as at a Spanish table.
std::string TextoParaHablar(const std::string& textoBocadillo);

// The text as espeak-ng says it in the voice, before the voice's sox effects,
// with the silence around it dropped.
Senal Pronuncia(const Voz& voz, const std::string& texto, const std::filesystem::path& temporales,
                const std::string& nombre);

// Says the text in the voice into a finished clip.
void Graba(const Voz& voz, const std::string& texto, const std::filesystem::path& salida,
           const std::filesystem::path& temporales);
