// The report's per-pair figures with their 95 % intervals. Matches are
// independent, so each figure is taken per match and the spread between
// matches measures its error. An órdago counts as the stones its winner still
// needed for the game: what it was worth on the score.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>

struct Juego;

struct PartidaSim {
    long long manos = 0;
    std::array<long long, 2> piedras{};
    std::array<long long, 2> juegos{};
    std::array<long long, 2> vacas{};
    std::array<long long, 2> ordagos{};  // won
    std::array<long long, 2> mano{};     // hands the pair was mano
    int ganadora = -1;
};

// A figure and the half-width of its 95 % interval.
struct Estimacion {
    double valor = 0;
    double margen = 0;
};

// Sum of y over sum of x, the matches being the sampling unit. Kept as
// running sums, so that a long run holds nothing per match.
class Razon {
  public:
    void Anade(double y, double x);
    Estimacion Estima() const;

  private:
    long long n_ = 0;
    double sy_ = 0, sx_ = 0, syy_ = 0, sxx_ = 0, sxy_ = 0;
};

class InformeSim {
  public:
    explicit InformeSim(int piedrasPorJuego) : piedrasPorJuego_(piedrasPorJuego) {}

    void Linea(std::string_view linea);
    // After every hand; closes the match when its end was announced.
    void FinDeMano(const Juego& juego);
    long long PartidasTerminadas() const { return terminadas_; }
    const PartidaSim& UltimaPartida() const { return ultima_; }
    void Escribe(std::FILE* salida) const;

  private:
    int piedrasPorJuego_;
    std::array<long long, 2> tanteo_{};  // the stones on the score now
    PartidaSim actual_;
    bool terminada_ = false;
    long long terminadas_ = 0;
    PartidaSim ultima_;
    // Per pair where there are two.
    std::array<Razon, 2> piedras_, juegosPorPartida_, juegosGanados_, vacasPorPartida_,
        vacasGanadas_, mano_, ganadas_;
    Razon diferencia_;

    void Cierra(const PartidaSim& p);
};
