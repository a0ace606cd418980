// The human's choice panel: up to eight options in the table's lower right
// corner, answered by a click or a key while the game flow waits inside
// EligeOpcion. The prompts of the mus stage and the betting fill it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plataforma/VistaMesa.h"

struct Juego;

inline constexpr int kOpcionesPanel = 8;
inline constexpr int kTicksTiempoSenas = 200;      // 20 s of the table's 100 ms timer
inline constexpr int kTicksRecordatorio = 300;     // 30 s before each reminder
inline constexpr int kRecordatoriosMinimiza = 13;  // reminders before the table is minimised

struct PanelOpciones {
    std::array<std::string, kOpcionesPanel> TextosOpcion;  // a list ends at the first empty text
    std::int16_t OpcionElegida = -1;                       // -1 while waiting
    std::array<char, kOpcionesPanel> LetrasOpcion{};       // upper-case first letters shown
    int OpcionesMostradas = 0;
    bool TiempoSenasAbierto = false;
    std::int64_t InicioTiempoSenas = 0;  // ticks
    std::int64_t FinTiempoSenas = 0;
    int Recordatorios = 0;     // of this prompt, since the last minimising
    int Impaciencia = 0;       // impatience icons shown
    std::int64_t Vuelta = -1;  // tick the human came back from a window over the table
};

// Shows TextosOpcion and blocks, polling every 250 ms, until a click or key
// chooses; OpcionElegida then holds the slot, or -1 when the signal time ran
// out, and the panel stays up for the prompt that follows. Reminds a slow
// human every 30 s and minimises the table after 13 reminders of one prompt.
void EligeOpcion(Juego& juego);
// The human is back from a help page, a demonstration or the statistics:
// time spent there is no idleness, and the reminder counts its 30 s afresh.
void VueltaAlPanel(Juego& juego);
// Handlers of the table: a click on option label `indice`, and any key.
void Opcion_Click(Juego& juego, int indice);
void Form_KeyPress(Juego& juego, int codigo);
// A click on the human's card in `hueco`: toggles its discard mark while the
// discard is open; ignored otherwise.
void ClicCartaHumano(Juego& juego, int hueco);
// Whether the match is paused at its table: asked for, or its box up.
bool PartidaEnPausaAhora(const Juego& juego);
// What the table's clicks and keys reach during a match: the panel, the
// cards and the discard, the seen-signal buttons, the food, the voices, the
// players' pictures and the pause; the first four do nothing while the
// match is paused. The shell adds the rest.
EntradaMesa EntradaHumano(Juego& juego);
// Points the table at EntradaHumano alone (tests of the panel).
void ConectaEntradaHumano(Juego& juego);

// Shows n impatience icons (0 hides them; outside 0..8 counts as 0), each
// with a picture drawn at random.
void MuestraImpaciencia(Juego& juego, int n);
