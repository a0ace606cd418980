// The one door from the rules to whoever watches a match: the show, the
// storage behind it. A match without a listener plays silently.
#pragma once

struct Juego;
struct Suceso;

class OyenteSucesos {
  public:
    virtual ~OyenteSucesos() = default;
    virtual void Oye(Juego& juego, const Suceso& suceso) = 0;
};
