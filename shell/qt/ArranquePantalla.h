// While Qt starts its window system, its messages are kept aside: a platform
// that cannot start (no screen behind DISPLAY, an unknown -platform) ends the
// program with one Spanish line and code 1, never Qt's English lines and its
// abort; after a start that worked, what Qt said is written as Qt would.
#pragma once

#include <string>

class ArranquePantalla {
  public:
    // `plataforma`: the window system asked for, empty for Qt's own choice.
    explicit ArranquePantalla(std::string plataforma);
    ~ArranquePantalla();
    ArranquePantalla(const ArranquePantalla&) = delete;
    ArranquePantalla& operator=(const ArranquePantalla&) = delete;
};
