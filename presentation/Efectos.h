// Sound effects by number: the effect table picks the clip, the clip player
// plays it. One effect at a time; a request while one runs is dropped.
#pragma once

struct Juego;

struct EstadoEfectos {
    // True while an effect runs. The table's timer clears it every 2 s, so an
    // effect cut short by an error does not silence the others for longer.
    bool EfectoEnCurso = false;
};

// Plays effect numero (a number the table lacks plays nothing); waiting effects return after the
// clip's estimated length, quick ones at once.
void EfectoSonido(Juego& juego, int numero);
