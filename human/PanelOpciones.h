// The human's choice panel: up to eight options in the table's lower right
// corner, answered by a click or a key while the game flow waits inside
// EligeOpcion. The prompts of the mus stage and the betting fill it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "plataforma/RelojYSistema.h"
#include "plataforma/VistaMesa.h"
#include "rules/Accion.h"

struct Juego;

inline constexpr int kOpcionesPanel = 8;
inline constexpr int kTicksTiempoSenas = 200;      // 20 s of the table's 100 ms timer
inline constexpr int kTicksRecordatorio = 300;     // 30 s before each reminder
inline constexpr int kRecordatoriosMinimiza = 13;  // reminders before the table is minimised

// An option as the panel shows it and what choosing it says; none for a
// slot that offers nothing ("---").
struct OpcionPanel {
    std::string texto;
    std::optional<Accion> valor;
};

// How a wait of the panel ended: the option chosen, or the signal time ran out.
struct RespuestaPanel {
    bool tiempoAgotado = false;
    OpcionPanel elegida;
};

struct PanelOpciones {
    std::array<OpcionPanel, kOpcionesPanel> Opciones;  // a list ends at the first empty text
    std::array<char, kOpcionesPanel> LetrasOpcion{};   // upper-case first letters shown
    int OpcionesMostradas = 0;
    bool Esperando = false;  // inside EligeOpcion
    int Pulsada = -1;        // the option a click or key has pressed and not yet let go
    std::optional<RespuestaPanel> Respuesta;  // given by the release, for the wait it rings
    Timbre AlElegir;
    bool TiempoSenasAbierto = false;
    std::int64_t InicioTiempoSenas = 0;  // ticks
    std::int64_t FinTiempoSenas = 0;
    int Recordatorios = 0;     // of this prompt, since the last minimising
    int Impaciencia = 0;       // impatience icons shown
    std::int64_t Vuelta = -1;  // tick the human came back from a window over the table
};

// Shows Opciones and blocks until a click or key chooses one: the wait
// resumes the moment the option is let go. Returns it, or that the signal
// time ran out (the panel then stays up for the prompt that follows); a
// failed wait answers the yellow option. Reminds a slow human every 30 s and
// minimises the table after 13 reminders of one prompt.
RespuestaPanel EligeOpcion(Juego& juego);
// The human is back from a help page, a demonstration or the statistics:
// time spent there is no idleness, and the reminder counts its 30 s afresh.
void VueltaAlPanel(Juego& juego);
// Handlers of the table. A click on option label `indice`, or a key that
// picks one, presses it (with its sound); SueltaOpcion lets it go, which
// answers the panel that waits. A press is lost when no panel waits or the
// panel shows another list by the release.
void Opcion_Click(Juego& juego, int indice);
void Form_KeyPress(Juego& juego, int codigo);
void SueltaOpcion(Juego& juego);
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
