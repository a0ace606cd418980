// The food and drink in front of the computer players: new pictures at the
// start of every hand and whenever one of them is clicked.
#pragma once

struct Juego;

// For seats 1..3 one of the ten pictures for anybody, which the seated
// character's own pictures may replace (each test a fresh draw); a click
// after each seat, a random effect at the end. Tag "PCA".
void CambiaComidaBebida(Juego& juego);
