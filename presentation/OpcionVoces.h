// The voices and sounds option as the table window shows and switches it:
// the speaker icon of the left toolbar and the computer players' mouths.
#pragma once

struct Juego;

// Switches VocesActivadas when `cambia` (a click on the speaker or a mouth),
// sets the speaker picture while a match table is active and writes the
// option's history line. Tag "COS".
void OpcionVocesEnMesa(Juego& juego, bool cambia);
