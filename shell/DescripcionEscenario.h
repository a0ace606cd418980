// The descriptions of the 23 scenes, as the options screen shows them.
#pragma once

#include <string>

// The text of scene 0..22; for any other number, the text given.
std::string DescripcionEscenario(int escena, const std::string& anterior);
