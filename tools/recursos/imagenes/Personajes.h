// The twelve characters, drawn layer by layer in canvas twips at the places of
// GeometriaPersonajes, with bare faces: mouths, eyes and eyebrows are the face
// pictures that the table window lays over them.
#pragma once

#include <QPainter>

// One body layer (CapaPersonaje) of character 1..12; the painter is in canvas
// twips.
void DibujaCapaPersonaje(QPainter& p, int personaje, int capa);
