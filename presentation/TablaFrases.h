// The line table of the speech routine: for every line number a seat can say,
// its face, its variants and, for each variant, the clips it plays in order
// with the bubble text shown before each and the vowel string that moves the
// mouth. The table is the single source of every spoken clip: the speech
// routine plays from it, the resource generator records from it and the
// tests look for its files.
#pragma once

#include <functional>
#include <string>
#include <vector>

// How a piece of a line names its clip.
enum class TipoPieza {
    Raiz,    // the stem followed by the speaker's pair digit: "1par" -> "1par1"
    Fija,    // the exact name, whoever speaks: "muscorr0", "PresentacionAT"
    Numero,  // the line's param in the speaker's voice: "2_1"
};

// One clip of a line.
struct PiezaFrase {
    TipoPieza tipo;
    std::string nombre;   // stem or fixed name; empty for a number
    std::string texto;    // bubble text shown before the clip; kMarcaParametro is the param
    std::string vocales;  // one mouth position per character
};

// '#' in a bubble text stands for the param, written as TextoParametro gives it.
inline constexpr char kMarcaParametro = '#';

struct VarianteFrase {
    std::vector<PiezaFrase> piezas;
    int pareja = -1;  // only said by seats of this pair (seat mod 2); -1: by both
};

struct FilaFrase {
    int linea;
    int cara = 0;  // expression shown before the first clip: 15 assertive, 16 glum, 0 none
    std::vector<VarianteFrase> variantes;
};

// Every line of the table, in line order. Line 60 has one variant per
// character, character 1 first.
const std::vector<FilaFrase>& TablaFrases();

// The row of a line number, or nullptr when the table has no such line.
const FilaFrase* BuscaFrase(int linea);

// What a line's variant depends on at the moment it is said.
struct SituacionFrase {
    int hablante = 0;     // seat 0..3
    int parametro = 0;    // the line's param
    int nivel = 2;        // playing level 0..3
    bool taberna = true;  // coarse language allowed
    bool hablanteEsMano = false;
    bool musCorrido = false;
    int enviteActual = 0;  // the bet on the table (line 33)
    int ultimaFrase = 0;   // the last line completed (line 34)
    int personaje = 0;     // the speaker's character 1..12 (line 60)
};

// A whole number 0..n-1, as Aleatorio gives it.
using SorteoFrase = std::function<int(int n)>;

// The variant the seat says, or nullptr when the line is silent this time (the
// face is still shown and the closing steps still run). Draws from sorteo in
// the order the line's rules name their draws; a draw a rule names is taken
// even when another condition of the same rule already decides, so a seed
// replays a match the same whatever the options.
const VarianteFrase* EligeVariante(const FilaFrase& fila, const SituacionFrase& situacion,
                                   const SorteoFrase& sorteo);

// The clip a piece plays when said by seat with param.
std::string NombreClip(const PiezaFrase& pieza, int asiento, int parametro);

// The param as the bubble writes it: a leading blank when 0 or more (" 2", "-1").
std::string TextoParametro(int parametro);

// The bubble text of a piece with the param put in.
std::string TextoBocadillo(const PiezaFrase& pieza, int parametro);
