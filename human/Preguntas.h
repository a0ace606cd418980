// The prompts of the human's panel: the mus stage with its signal time, the
// opening of a lance, the answers to a bet and to an órdago, and the advice
// boxes of the two lowest levels.
#pragma once

struct Juego;

// DecideMus for seat 0: the Novato's hint, the prompt, the history line.
bool DecideMusHumano(Juego& juego);
// The mus prompt alone: true for mus; "No hay mus" sets CortaMus to 0. Out
// of the mus corrido it opens the signal time and offers the human's signal
// and declaration of the signals module.
bool PreguntaMusHumano(Juego& juego);
// The opening of lance: 0 Paso, 1 Envido, 2..5 Meto 3/5/10/15, 6 Ordago.
int PreguntaApertura(Juego& juego, int lance);
// An answer to a bet: kNoQuiero, kQuiero, a raise or kOrdago.
int PreguntaRespuesta(Juego& juego, bool primero);
// An answer to an órdago: kNoQuiero or kQuiero.
int PreguntaOrdago(Juego& juego, bool primero);
// After a pair's answer the human gave, at levels 0 and 1: what it did.
void AvisoRespuesta(Juego& juego, int codigo);
