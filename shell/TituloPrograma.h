// The program's name as its windows and boxes say it.
#pragma once

inline constexpr const char* kTituloPrograma = "Borinda";
