// What the human's mus prompt needs of the signals module, which keeps the
// signal tables and the eyes that catch a signal. Without one the prompt
// offers no signal nor declaration.
#pragma once

#include <string>

struct Juego;

enum class AccionSena { Pasa, Declara, VoyCiego };

class SenasDelHumano {
  public:
    virtual ~SenasDelHumano() = default;
    // Opening the signal time: clears the human's signal records and the
    // seats' looking flags, then CalculaSena(0): the merited kind's name, ""
    // when none (always during the mus corrido).
    virtual std::string AbreSenas(Juego& juego) = 0;
    // Declaracion(0) after AbreSenas: 100 pares, 101 juego, 102 both, 0 none.
    virtual int Declaracion(Juego& juego) = 0;
    // SenaDelHumano: the effects of one option. For Pasa, true when the
    // signal was passed or caught (the option is used up).
    virtual bool SenaDelHumano(Juego& juego, AccionSena accion) = 0;
};
