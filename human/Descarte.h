// The human's discard: the wait while he marks cards and confirms with
// "Hecho el descarte", with one nudge when he takes long to start.
#pragma once

struct Juego;

inline constexpr int kTicksAvisoDescarte = 100;  // 10 s with no card marked

// Blocks while EsperandoDescarte; the card clicks (ClicCartaHumano) and the
// control (CompruebaDescarte) run inside the wait's event processing.
void EsperaDescarteHumano(Juego& juego, int jugador);
