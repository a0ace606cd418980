// Seats decided by code instead of by the computer players or the human's
// panel: a script for the tests and a seeded random legal player for soak
// runs. Neither signals nor reasons; each choice is written to the history in
// the forms the human's choices take, so a transcript shows who cut the mus
// and who bet.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "rules/DecisionesAsientos.h"
#include "rules/TiposSena.h"

// Option texts of the human's panel, by opening index and by answer code.
const std::string& TextoApertura(int indice);
const std::string& TextoRespuesta(int codigo);

// What both kinds share: no signals, the human's discard through the marks
// and CompruebaDescarte, and the part of the reproach that needs no speech
// history (the sound).
class AsientosDeCodigo : public DecisionesAsientos {
  public:
    void BorraSenas(Juego&) override {}
    int SenaMerecida(Juego&, int) override { return kSinSena; }
    void TurnoDeSenas(Juego&, int) override {}
    bool DecideMus(Juego& juego, int jugador) final;
    void DescarteHumano(Juego& juego, int jugador) final;
    int EligeApertura(Juego& juego, int lance, int jugador) final;
    int EligeRespuesta(Juego& juego, int lance, int jugador, bool primero) final;
    int EligeRespuestaOrdago(Juego& juego, int lance, int jugador, bool primero) final;
    void EchaBronca(Juego& juego, int ganador) override;

  protected:
    virtual bool EligeMus(Juego& juego, int jugador) = 0;
    virtual int IndiceApertura(Juego& juego, int jugador) = 0;
    virtual int CodigoRespuesta(Juego& juego, int jugador) = 0;
    virtual bool QuiereElOrdago(Juego& juego, int jugador) = 0;
};

// Choices read from a script per seat, in the order the flow asks them:
// "mus", "no mus", "tira 0 3" (slots), an opening ("paso", "envido",
// "meto 3", "meto 5", "meto 10", "meto 15", "ordago"), an answer ("no quiero",
// "quiero", "2 mas", "3 mas", "5 mas", "10 mas", "ordago"). A missing or
// unexpected choice ends the run loudly: the message goes to stderr and to
// Fallo(), and ProgramaTerminado is thrown past every error trap.
class AsientosGuionados : public AsientosDeCodigo {
  public:
    explicit AsientosGuionados(std::array<std::deque<std::string>, 4> guion);

    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override;
    const std::string& Fallo() const { return fallo_; }
    // Choices left unread, per seat.
    const std::deque<std::string>& Pendientes(int jugador) const { return guion_[jugador]; }

  protected:
    bool EligeMus(Juego& juego, int jugador) override;
    int IndiceApertura(Juego& juego, int jugador) override;
    int CodigoRespuesta(Juego& juego, int jugador) override;
    bool QuiereElOrdago(Juego& juego, int jugador) override;

  private:
    std::array<std::deque<std::string>, 4> guion_;
    std::string fallo_;

    std::string Siguiente(int jugador, const char* esperado);
    [[noreturn]] void Falla(int jugador, const std::string& mensaje);
};

// Every choice drawn among the legal ones from its own seeded generator, so
// the game's own draws are not disturbed: mus seven times in ten, any
// non-empty discard, any opening (a pass half of the time), any answer, and
// an órdago accepted half of the time.
class AsientosAlAzar : public AsientosDeCodigo {
  public:
    explicit AsientosAlAzar(std::uint64_t semilla) : motor_(semilla) {}

    std::array<bool, 4> EligeDescarte(Juego& juego, int jugador) override;

  protected:
    bool EligeMus(Juego& juego, int jugador) override;
    int IndiceApertura(Juego& juego, int jugador) override;
    int CodigoRespuesta(Juego& juego, int jugador) override;
    bool QuiereElOrdago(Juego& juego, int jugador) override;

  private:
    std::mt19937_64 motor_;
    int Sorteo(int n);
    int Ponderado(const std::array<int, 7>& pesos);
};
