// What the seats say: one numbered line at a time, its bubble, its clips and
// the mouth that follows each clip's vowels. Speech is paced by pauses over
// an estimate of each clip's length, never by the end of playback.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "presentation/Caras.h"
#include "presentation/Frases.h"

struct Juego;

// A clip file as the player found it.
struct ClipConocido {
    std::string ruta;
    std::int64_t bytes = -1;  // -1: no such file
};

// The speech state of the whole run.
struct EstadoHabla {
    std::int16_t HablanteActual = -1;  // the seat saying a line; -1: a clip is an effect
    std::string VocalesFrase = "-";    // one mouth position per character
    bool EsperarSonido = true;         // the clip player stays for the clip's length
    bool SonidoEnCurso = false;        // the clip player is busy: a new clip is dropped
    // Row 0 the line being said, rows 1..7 the ones before, newest first, as
    // (seat, line); row 8 is never written.
    std::array<std::array<std::int16_t, 2>, 9> HistorialFrases{};
    std::int16_t UltimaFrase = 0;  // the last line completed
    // Every clip asked for so far, by name, looked up on disk once: a run does
    // not touch the disk line after line. The installation folder is settled
    // before the first clip plays.
    std::unordered_map<std::string, ClipConocido> clips;
};

// Seat jugador says line frase; parametro is the line's number or seat (0
// when it takes none). Returns when the line, its lip-sync and its closing
// pause are over.
void Habla(Juego& juego, int jugador, int frase, int parametro = 0);

// The seat's bubble with a text; seat 0's bubble hides the panels under it.
void MuestraBocadillo(Juego& juego, int jugador, const std::string& texto);
// Hides a seat's bubble and shows again the panels a bubble hid.
void QuitaBocadillo(Juego& juego, int jugador);

// Plays Sonidos/<nombre>.wav. With EsperarSonido it stays for the clip's
// estimated length: a plain pause for an effect, the vowels of VocalesFrase
// spread over it and the level's closing pause for a spoken line. A call
// while another is inside returns at once.
void ReproduceSonido(Juego& juego, const std::string& nombre);

// The wait between two mouth changes: the clip's remaining time over the
// vowels after the first, never under 50 ms.
double IntervaloVocales(double restanteMs, int vocales);

// The file of a clip name and its size, looked up once per name.
const ClipConocido& BuscaClip(Juego& juego, const std::string& nombre);

// The mouth of one vowel: "a", "e"/"i", "o", "u"; any other character rests.
void PonBocaVocal(Juego& juego, int jugador, char vocal);
