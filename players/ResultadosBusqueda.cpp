/*
 * Keeps weighted results deal by deal and picks a choice in two passes: the first finds the lowest
 * variance, the second lets another choice replace it only by its lead on the same deals.
 */
#include "players/ResultadosBusqueda.h"

#include <cmath>

template <typename F>
double ResultadosBusqueda::MediaDe(F f) const
{
    double suma = 0;
    for (std::size_t k = 0; k < pesos_.size(); ++k)
        suma += pesos_[k] * f(valores_[k]);
    return suma / pesoTotal_;
}

template <typename F>
void ResultadosBusqueda::MediaYVarianza(F f, double& media, double& varianza) const
{
    media = MediaDe(f);
    varianza = MediaDe([&](const std::vector<double>& v) {
        const double d = f(v) - media;
        return d * d;
    });
}

void ResultadosBusqueda::Anota(double peso, std::vector<double> valores)
{
    // A rejected deal changes nothing, so pesos_ and valores_ stay parallel and v[i] stays in
    // range for every candidate.
    if (peso <= 0 || valores.size() != candidatos_) return;
    pesos_.push_back(peso);
    valores_.push_back(std::move(valores));
    pesoTotal_ += peso;
}

double ResultadosBusqueda::Media(std::size_t candidato) const
{
    return MediaDe([&](const std::vector<double>& v) { return v[candidato]; });
}

std::size_t ResultadosBusqueda::Eleccion(double ruido) const
{
    std::size_t segura = 0;
    double menorVarianza = 0;
    for (std::size_t i = 0; i < candidatos_; ++i) {
        double media = 0, varianza = 0;
        MediaYVarianza([&](const std::vector<double>& v) { return v[i]; }, media, varianza);
        if (i == 0 || varianza < menorVarianza) {
            segura = i;
            menorVarianza = varianza;
        }
    }
    // Deals that count unequally are worth fewer equal ones.
    double suma2 = 0;
    for (const double p : pesos_)
        suma2 += p * p;
    // Weights 1 and 3 give 4 * 4 / (1 + 9) = 1.6 deals; equal weights give their plain count.
    const double efectivos = pesoTotal_ * pesoTotal_ / suma2;

    std::size_t mejor = segura;
    double mejorCota = 0;
    for (std::size_t i = 0; i < candidatos_; ++i) {
        if (i == segura) continue;
        double media = 0, varianza = 0;
        // The spread of the difference, not of each choice: swings that a deal gives to both
        // cancel out.
        MediaYVarianza([&](const std::vector<double>& v) { return v[i] - v[segura]; }, media,
                       varianza);
        // A mean lead of 2 with variance 16, 4 effective deals and ruido 1 gives 2 - 1 * 2 = 0,
        // which is not above the starting bound 0, so segura stays.
        const double cota = media - ruido * std::sqrt(varianza / efectivos);
        if (cota > mejorCota) {
            mejorCota = cota;
            mejor = i;
        }
    }
    return mejor;
}
