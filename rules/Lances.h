// The four lances of a hand: Grande, Chica, Pares and Juego (or Punto), with
// the declarations, the bets and their stones. A refused bet scores at once,
// an accepted one at the count, an accepted órdago on the spot.
#pragma once

#include <array>
#include <cstdint>

struct Juego;

// EstadoLance values (0 and 1 are the pair that took a refusal's stones).
inline constexpr std::int16_t kLanceAbierto = -102;
inline constexpr std::int16_t kLanceQuerido = -101;
inline constexpr std::int16_t kLanceEnPaso = -100;
inline constexpr std::int16_t kLanceOrdago = 1000;
inline constexpr std::int16_t kLanceSinJugar = -1;

// Bet codes between the flow and the seats.
enum CodigoApuesta : int {
    kNoHabla = -1,
    kPaso = 1,
    kEnvido = 11,
    kMeto3 = 12,  // also an Envido made while the lance is the Punto
    kMeto5 = 13,
    kMeto10 = 14,
    kMeto15 = 15,
    kOrdago = 1000,
    kNoQuiero = 0,
    kQuiero = 5,
    kDosMas = 22,
    kTresMas = 23,
    kCincoMas = 25,
    kDiezMas = 30,
};

struct EstadoApuestas {
    std::array<std::int16_t, 4> EstadoLance = {-1, -1, -1, -1};
    std::array<std::int16_t, 4> EnviteLance = {-1, -1, -1, -1};
    std::int16_t EnviteActual = 0;
    std::int16_t PiedrasDeje = 1;
    std::int16_t BonoPunto = 0;
    std::int16_t PasosRespuesta = 0;
};

// The stones a raise code adds (0 for any other code).
int PiedrasDeSubida(int codigo);

void JuegaLances(Juego& juego);
// The lances from this one (kGrande..kJuego) to the last, with their
// declarations; the search plays a hand's rest with it.
void JuegaLancesDesde(Juego& juego, int lance);
void ApuestaLance(Juego& juego, int lance);
void ResuelveOrdago(Juego& juego, int lance);
