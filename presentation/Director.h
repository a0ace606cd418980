// The show of a match: each happening the rules announce becomes the speech,
// pauses, boxes, status line, faces, sounds and drawing of the table, and the
// storage steps that hang off it, in the moment and order of the rule.
#pragma once

#include <cstddef>
#include <set>

#include "rules/OyenteSucesos.h"

class Director : public OyenteSucesos {
  public:
    void Oye(Juego& juego, const Suceso& suceso) override;

  private:
    std::set<std::size_t> desconocidos_;  // kinds without a scene, logged once
};
