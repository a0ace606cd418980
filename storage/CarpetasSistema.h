// Where a Linux desktop keeps what the game's special folders stand for:
// the XDG user folders for the desktop and the application data, the
// applications folder for the start menu; nothing for the Windows folders.
#pragma once

#include <string>

// Without a trailing "/"; empty when the system has no such folder.
std::string CarpetaXdg(int identificador);
