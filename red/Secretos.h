// What nobody may guess: tables' codes and seats' secrets, from the
// system's cryptographic source (the game's seedable Aleatorio is the
// opposite of what they need).
#pragma once

#include <string>
#include <string_view>

namespace Red {

// `largo` characters of `alfabeto`, each equally likely.
std::string CaracteresAlAzar(std::string_view alfabeto, std::size_t largo);

// Equal secrets, compared in a time that does not tell how much of them matched.
bool MismoSecreto(std::string_view a, std::string_view b);

}  // namespace Red
