// Ends at once every wait of the message windows and of the dialogs that wait
// on a flag of the game: the question counts as answered "no", the alert as
// read, the information box as closed, the load window as done.
#pragma once

struct Juego;

void LiberaDialogos(Juego& juego);
