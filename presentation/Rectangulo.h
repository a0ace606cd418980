// A box in twips: left, top, width and height. Places on the scene and on the
// table window are given this way.
#pragma once

struct Rectangulo {
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;
    int Derecha() const { return izquierda + ancho; }
    int Abajo() const { return arriba + alto; }
    bool Contiene(const Rectangulo& otro) const
    {
        return otro.izquierda >= izquierda && otro.arriba >= arriba &&
               otro.Derecha() <= Derecha() && otro.Abajo() <= Abajo();
    }
    bool operator==(const Rectangulo&) const = default;
};
