// A computer seat's betting decision: an opening, an answer to a bet or an
// answer to an órdago, from the estimates, who cut the mus, its place in the
// order, the score and the signals. Every outcome writes its reason line.
#pragma once

struct Juego;

enum ModoDecision : int {
    kApertura = 400,
    kRespuestaEnvite = 401,
    kRespuestaOrdago = 1000,
};

// Apertura: kPaso, kEnvido, kMeto5, kMeto10 or kOrdago. RespuestaEnvite:
// kNoQuiero, kQuiero, a raise or kOrdago. RespuestaOrdago: kNoQuiero or
// kQuiero. Changes no betting state.
int CalculosMaquina(Juego& juego, int jugador, int lance, int modo);
// The seats' opening index (0 Paso .. 6 Ordago) of an opening code.
int IndiceDeApertura(int codigo);
