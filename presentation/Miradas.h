// Where the computer players look. Every 1.5 s during the signal-watching
// phase each computer seat either watches the human's face or looks down;
// a seat that watches when the human signals has seen the signal. Outside
// that phase the eyes wander. Both steps run from the table's timer.
#pragma once

struct Juego;

// Whether seat asiento (1..3) watches the human now, for a cunning of
// astucia at the current level. Takes two fresh draws, always both: the
// cunning against a draw of 10 (19 for the partner at level 0), and a draw of
// 10 under the level's bound: the partner under 9 - level, an opponent under
// level + 1. So the higher the level, the less the partner and the more the
// opponents watch.
bool MiraAlHumano(Juego& juego, int asiento, double astucia);

// One step of the eyes while SenasPermitidas is on and the eyes are not
// frozen: seats 2, 1, 3 in that order look (code 11) or look down (10).
void MiraSenas(Juego& juego);

// One step while the watching phase is off, the eyes are not frozen and the
// match runs: each seat stares (12), looks down (10) or looks around (11).
void MiraReposo(Juego& juego);
