#include "tools/sim/InformeSim.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/Juego.h"
#include "rules/Asientos.h"

namespace {

int Pareja(std::string_view linea, std::size_t donde)
{
    if (linea.size() <= donde) return -1;
    const int p = linea[donde] - '0';
    return p == 0 || p == 1 ? p : -1;
}

long long Numero(std::string_view texto)
{
    return std::atoll(std::string(texto).c_str());
}

}  // namespace

Estimacion Razon(const std::vector<double>& y, const std::vector<double>& x)
{
    const std::size_t n = y.size();
    double sy = 0, sx = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sy += y[i];
        sx += x[i];
    }
    if (sx == 0) return {};
    const double r = sy / sx;
    if (n < 2) return {r, 0};
    double residuos = 0;
    for (std::size_t i = 0; i < n; ++i)
        residuos += (y[i] - r * x[i]) * (y[i] - r * x[i]);
    const double mediaX = sx / static_cast<double>(n);
    const double error = std::sqrt(residuos / static_cast<double>(n * (n - 1))) / mediaX;
    return {r, 1.96 * error};
}

void InformeSim::Linea(std::string_view linea)
{
    static constexpr std::string_view kAnota = "Anota piedras Pareja";
    static constexpr std::string_view kTanteo = "Tanteo:  Piedras= ";
    if (linea.starts_with(kAnota)) {
        const int p = Pareja(linea, kAnota.size());
        if (p < 0 || linea.size() <= kAnota.size() + 4) return;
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
        terminada_ = true;
    }
}

void InformeSim::FinDeMano(const Juego& juego)
{
    ++actual_.manos;
    ++actual_.mano[ParejaDe(juego.orden.Mano)];
    if (!terminada_) return;
    const Tanteo& t = juego.tanteo;
    const int diferencia =
        t.Vacas[1] != t.Vacas[0] ? t.Vacas[1] - t.Vacas[0] : actual_.juegos[1] - actual_.juegos[0];
    actual_.ganadora = diferencia > 0 ? 1 : diferencia < 0 ? 0 : -1;
    partidas_.push_back(actual_);
    actual_ = {};
    terminada_ = false;
}

void InformeSim::Escribe(std::FILE* salida) const
{
    const std::size_t n = partidas_.size();
    std::vector<double> manos(n), uno(n, 1.0), juegos(n), vacas(n);
    std::array<std::vector<double>, 2> piedras{}, juegosPareja{}, vacasPareja{}, mano{}, ganadas{};
    std::vector<double> diferencia(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PartidaSim& p = partidas_[i];
        manos[i] = static_cast<double>(p.manos);
        juegos[i] = static_cast<double>(p.juegos[0] + p.juegos[1]);
        vacas[i] = static_cast<double>(p.vacas[0] + p.vacas[1]);
        diferencia[i] = static_cast<double>(p.piedras[1] - p.piedras[0]);
        for (int q = 0; q < 2; ++q) {
            piedras[q].push_back(static_cast<double>(p.piedras[q]));
            juegosPareja[q].push_back(static_cast<double>(p.juegos[q]));
            vacasPareja[q].push_back(static_cast<double>(p.vacas[q]));
            mano[q].push_back(static_cast<double>(p.mano[q]));
            ganadas[q].push_back(p.ganadora == q ? 1.0 : 0.0);
        }
    }
    const auto linea = [&](const char* clave, const Estimacion& e0, const Estimacion& e1,
                           double escala) {
        std::fprintf(salida, "%s: %.3f ± %.3f %.3f ± %.3f\n", clave, escala * e0.valor,
                     escala * e0.margen, escala * e1.valor, escala * e1.margen);
    };
    std::fprintf(salida, "partidas terminadas: %zu\n", n);
    linea("piedras por mano", Razon(piedras[0], manos), Razon(piedras[1], manos), 1);
    const Estimacion d = Razon(diferencia, manos);
    std::fprintf(salida, "diferencia por mano: %+.3f ± %.3f\n", d.valor, d.margen);
    linea("partidas ganadas %", Razon(ganadas[0], uno), Razon(ganadas[1], uno), 100);
    linea("juegos por partida", Razon(juegosPareja[0], uno), Razon(juegosPareja[1], uno), 1);
    linea("juegos ganados %", Razon(juegosPareja[0], juegos), Razon(juegosPareja[1], juegos), 100);
    linea("vacas por partida", Razon(vacasPareja[0], uno), Razon(vacasPareja[1], uno), 1);
    linea("vacas ganadas %", Razon(vacasPareja[0], vacas), Razon(vacasPareja[1], vacas), 100);
    linea("mano %", Razon(mano[0], manos), Razon(mano[1], manos), 100);
}
