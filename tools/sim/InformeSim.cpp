/*
 * Turns the game's text lines into per-pair figures with error margins. Linea adds stones, games
 * and vacas to the match in progress; FinDeMano then counts the hand and, once an end line has
 * been seen, passes the match to Cierra, which feeds the running sums. The lines of a hand must
 * therefore arrive before its FinDeMano. Escribe reads only those sums, so an unfinished match
 * stays out of the report.
 */
#include "tools/sim/InformeSim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/Juego.h"
#include "rules/Asientos.h"

namespace {

// Gives -1 when the line is too short or the character is not 0 or 1, so callers must test it
// before indexing with it.
int Pareja(std::string_view linea, std::size_t donde)
{
    if (linea.size() <= donde) return -1;
    const int p = linea[donde] - '0';
    return p == 0 || p == 1 ? p : -1;
}

long long Numero(std::string_view texto)
{
    // atoll needs a terminated string, which a view into a line is not. Text after the digits is
    // ignored.
    return std::atoll(std::string(texto).c_str());
}

}  // namespace

void Razon::Anade(double y, double x)
{
    ++n_;
    sy_ += y;
    sx_ += x;
    syy_ += y * y;
    sxx_ += x * x;
    sxy_ += x * y;
}

Estimacion Razon::Estima() const
{
    // Nothing to divide by, for instance the share of vacas when no match had one.
    if (sx_ == 0) return {};
    const double r = sy_ / sx_;
    // A single match shows no spread, and n - 1 would be zero below.
    if (n_ < 2) return {r, 0};
    // The sum of (y - r x)^2 over the matches.
    const double residuos = std::max(0.0, syy_ - 2 * r * sxy_ + r * r * sxx_);
    const double n = static_cast<double>(n_);
    // Standard error of a ratio. Matches (y, x) of (10, 5) and (14, 5) give r = 2.4, residuals -2
    // and 2, sqrt(8 / 2) / 5 = 0.4 and a margin of 0.784.
    const double error = std::sqrt(residuos / (n * (n - 1))) / (sx_ / n);
    return {r, 1.96 * error};
}

void InformeSim::Linea(std::string_view linea)
{
    static constexpr std::string_view kAnota = "Anota piedras Pareja";
    static constexpr std::string_view kTanteo = "Tanteo:  Piedras= ";
    if (linea.starts_with(kAnota)) {
        const int p = Pareja(linea, kAnota.size());
        if (p < 0 || linea.size() <= kAnota.size() + 4) return;
        // With 30 stones per game and 22 in tanteo_, an n of 40 counts as 8.
        const long long n = Numero(linea.substr(kAnota.size() + 4));
        // Only an órdago brings 40 or more at once.
        actual_.piedras[p] += n < 40 ? n : piedrasPorJuego_ - tanteo_[p];
        if (n >= 40) ++actual_.ordagos[p];
    } else if (linea.starts_with(kTanteo)) {
        const std::string_view resto = linea.substr(kTanteo.size());
        const auto blanco = resto.find(' ');
        if (blanco == std::string_view::npos) return;
        tanteo_ = {Numero(resto.substr(0, blanco)), Numero(resto.substr(blanco + 1))};
    } else if (linea.starts_with("Pareja")) {
        const int p = Pareja(linea, 6);
        if (p < 0) return;
        if (linea.ends_with("se anota 1 JUEGO")) ++actual_.juegos[p];
        if (linea.ends_with("se anota 1 VACA")) ++actual_.vacas[p];
    } else if (linea.starts_with("*** ") && linea.ends_with(" ***") &&
               linea.find("terminad") != std::string_view::npos) {
        // Only a mark: the match closes in FinDeMano, so later lines of this hand still count.
        terminada_ = true;
    }
}

void InformeSim::FinDeMano(const Juego& juego)
{
    ++actual_.manos;
    ++actual_.mano[ParejaDe(juego.orden.Mano)];
    if (!terminada_) return;
    const Tanteo& t = juego.tanteo;
    // Vacas decide; the games counted from the lines matter only when vacas are level.
    const int diferencia =
        t.Vacas[1] != t.Vacas[0] ? t.Vacas[1] - t.Vacas[0] : actual_.juegos[1] - actual_.juegos[0];
    actual_.ganadora = diferencia > 0 ? 1 : diferencia < 0 ? 0 : -1;
    Cierra(actual_);
    actual_ = {};
    terminada_ = false;
}

void InformeSim::Cierra(const PartidaSim& p)
{
    ++terminadas_;
    ultima_ = p;
    const auto manos = static_cast<double>(p.manos);
    const auto juegos = static_cast<double>(p.juegos[0] + p.juegos[1]);
    const auto vacas = static_cast<double>(p.vacas[0] + p.vacas[1]);
    // One Razon for the difference, since both pairs' stones come from the same matches and their
    // separate margins cannot simply be combined.
    diferencia_.Anade(static_cast<double>(p.piedras[1] - p.piedras[0]), manos);
    for (int q = 0; q < 2; ++q) {
        piedras_[q].Anade(static_cast<double>(p.piedras[q]), manos);
        // An x of 1 makes the ratio a mean per match.
        ganadas_[q].Anade(p.ganadora == q ? 1.0 : 0.0, 1);
        juegosPorPartida_[q].Anade(static_cast<double>(p.juegos[q]), 1);
        juegosGanados_[q].Anade(static_cast<double>(p.juegos[q]), juegos);
        vacasPorPartida_[q].Anade(static_cast<double>(p.vacas[q]), 1);
        vacasGanadas_[q].Anade(static_cast<double>(p.vacas[q]), vacas);
        mano_[q].Anade(static_cast<double>(p.mano[q]), manos);
    }
}

void InformeSim::Escribe(std::FILE* salida) const
{
    const auto linea = [&](const char* clave, const std::array<Razon, 2>& r, double escala) {
        const Estimacion e0 = r[0].Estima(), e1 = r[1].Estima();
        std::fprintf(salida, "%s: %.3f ± %.3f %.3f ± %.3f\n", clave, escala * e0.valor,
                     escala * e0.margen, escala * e1.valor, escala * e1.margen);
    };
    std::fprintf(salida, "partidas terminadas: %lld\n", terminadas_);
    linea("piedras por mano", piedras_, 1);
    const Estimacion d = diferencia_.Estima();
    std::fprintf(salida, "diferencia por mano: %+.3f ± %.3f\n", d.valor, d.margen);
    linea("partidas ganadas %", ganadas_, 100);
    linea("juegos por partida", juegosPorPartida_, 1);
    linea("juegos ganados %", juegosGanados_, 100);
    linea("vacas por partida", vacasPorPartida_, 1);
    linea("vacas ganadas %", vacasGanadas_, 100);
    linea("mano %", mano_, 100);
}
