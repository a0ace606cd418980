// The table on the desktop. Until the table window exists, the record of what
// it would show is kept and nothing is painted; it reports itself maximised,
// so a match can run under it.
#pragma once

#include "presentation/VistaMesaDibujada.h"

class MesaQt : public VistaMesaDibujada {};
