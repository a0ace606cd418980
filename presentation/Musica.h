// The music: pieces of the Musica folder played by alias through the
// platform's media-control commands, and the introduction piece.
#pragma once

#include <string>

struct Juego;

// The three commands, sent as they are written (OrdenesMCI.h); an Open of an
// ending no device plays, or an empty alias, sends nothing.
void AbreMCI(Juego& juego, const std::string& ruta, const std::string& alias);
void CierraMCI(Juego& juego, const std::string& alias);
// With espera, returns when the piece has stopped playing (pauses of 100 ms).
void TocaMCI(Juego& juego, const std::string& alias, bool espera);

// Plays a file of the Musica folder under an alias, restarting one already
// open under it: Close, Open, Play. A missing file plays nothing.
void TocaMusica(Juego& juego, const std::string& fichero, const std::string& alias, bool espera);

// The introduction piece: started when voices and sounds are on, without
// waiting; stopped by closing its alias. Neither reports a failure.
void TocaIntro(Juego& juego);
void ParaIntro(Juego& juego);
