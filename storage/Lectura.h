// How far a reader got through the keys of a file: read whole, or what it
// stopped on, told in words the player can follow.
#pragma once

#include <string>

struct Lectura {
    std::string dano;  // empty when the file was read whole
    bool Entera() const { return dano.empty(); }
};
