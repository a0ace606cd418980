// Seat 0's players on the headless platform. Each sees only what the panel
// shows (and, for the sensible one, seat 0's own cards and the table) and
// answers with a click or a key, as a person would.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "headless/PlataformaSinVentanas.h"

struct Juego;

// The gesture that picks option `indice` of `opciones`: the space bar for the
// first, the option's first letter when no option above shares it, else a click.
GestoHumano GestoPara(const std::vector<std::string>& opciones, int indice);

// Answers read from a list, one per question, in order:
//   an option's text exactly as shown ("Prefiero MUS", "Meto 5") clicks it;
//   "tecla X" presses key X ("tecla espacio" the space bar);
//   "espera N" answers the question with the next entry once N virtual ms
//   have passed since it was asked;
//   "nada" never answers this question (the signal time then runs out);
//   "tira 0 3" marks those slots of the discard and confirms it.
// A missing, unknown or unusable entry ends the run loudly: the message goes
// to stderr and to Fallo(), and ProgramaTerminado is thrown past every trap.
class PoliticaGuion : public PoliticaHumano {
  public:
    explicit PoliticaGuion(std::deque<std::string> respuestas) : respuestas_(std::move(respuestas))
    {
    }
    // One entry a line; blank lines and lines starting with "#" are skipped.
    static std::deque<std::string> LeeGuion(const std::string& texto);

    GestoHumano Responde(const std::vector<std::string>& opciones, int pregunta,
                         std::int64_t msEsperando) override;
    std::optional<std::vector<int>> Descarta(std::int64_t msEsperando) override;
    const std::deque<std::string>& Pendientes() const { return respuestas_; }
    const std::string& Fallo() const { return fallo_; }

  private:
    std::deque<std::string> respuestas_;
    std::string fallo_;
    int callada_ = 0;  // the question answered with "nada"

    [[noreturn]] void Falla(const std::string& mensaje);
};

// Any option shown, by click or key, and any non-empty discard, from its own
// seeded generator so the game's draws are not disturbed.
class PoliticaAzar : public PoliticaHumano {
  public:
    explicit PoliticaAzar(std::uint64_t semilla) : motor_(semilla) {}

    GestoHumano Responde(const std::vector<std::string>& opciones, int pregunta,
                         std::int64_t msEsperando) override;
    std::optional<std::vector<int>> Descarta(std::int64_t msEsperando) override;

  private:
    std::mt19937_64 motor_;
    int Sorteo(int n);
};

// A sensible player reasoning from seat 0's own cards: mus with a poor hand,
// a discard that keeps kings, horses and pairs, bets with strong lances and
// accepts by strength. Tries its signal once or twice when offered.
class PoliticaJugador : public PoliticaHumano {
  public:
    explicit PoliticaJugador(Juego& juego) : juego_(juego) {}

    GestoHumano Responde(const std::vector<std::string>& opciones, int pregunta,
                         std::int64_t msEsperando) override;
    std::optional<std::vector<int>> Descarta(std::int64_t msEsperando) override;

    // Strength 0..3 of seat 0's hand in a lance as it is played now.
    int Fuerza(int lance) const;
    bool CortaElMus() const;

  private:
    Juego& juego_;
    int intentosSena_ = 0;

    int Eleccion(const std::vector<std::string>& opciones);
};
