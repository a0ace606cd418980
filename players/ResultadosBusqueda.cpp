/*
 * Weighs the results of the playouts and picks a choice from them. Anota keeps each deal's weight
 * and its row of results at the same position of two vectors, and the means and variances run over
 * both and divide by the total weight. Juicio finds the candidate of least variance and measures
 * the others against it; Porque words that verdict. With no deal noted the divisor is zero, so
 * Vacios must be asked first.
 */
#include "players/ResultadosBusqueda.h"

#include <cmath>
#include <cstdio>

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
    // Refusing rows of another length keeps every v[candidato] below in range.
    if (peso <= 0 || valores.size() != candidatos_) return;
    pesos_.push_back(peso);
    valores_.push_back(std::move(valores));
    pesoTotal_ += peso;
}

double ResultadosBusqueda::Media(std::size_t candidato) const
{
    return MediaDe([&](const std::vector<double>& v) { return v[candidato]; });
}

ResultadosBusqueda::Veredicto ResultadosBusqueda::Juicio(double ruido) const
{
    Veredicto v;
    double menorVarianza = 0;
    for (std::size_t i = 0; i < candidatos_; ++i) {
        double media = 0, varianza = 0;
        MediaYVarianza([&](const std::vector<double>& x) { return x[i]; }, media, varianza);
        // On equal variances the lower index stays.
        if (i == 0 || varianza < menorVarianza) {
            v.segura = i;
            menorVarianza = varianza;
        }
    }
    // Deals that count unequally are worth fewer equal ones.
    double suma2 = 0;
    for (const double p : pesos_)
        suma2 += p * p;
    // Weights 1, 1 and 2 count as 16 / 6, about 2.67 deals rather than 3.
    const double efectivos = pesoTotal_ * pesoTotal_ / suma2;

    v.eleccion = v.segura;
    double mejorCota = 0;
    for (std::size_t i = 0; i < candidatos_; ++i) {
        if (i == v.segura) continue;
        double media = 0, varianza = 0;
        // Differences are taken within each deal, so luck that helps both choices alike cancels
        // out and does not swell the error.
        MediaYVarianza([&](const std::vector<double>& x) { return x[i] - x[v.segura]; }, media,
                       varianza);
        const double error = std::sqrt(varianza / efectivos);
        // A lead of 0.50 with error 0.20 leaves 0.10 at `ruido` 2 and passes; at `ruido` 3 it
        // leaves -0.10 and fails. The largest bound wins, not the largest lead.
        const double cota = media - ruido * error;
        if (cota > 0) ++v.pasan;
        if (cota > mejorCota) {
            mejorCota = cota;
            v.eleccion = i;
            v.rival = i;
            v.ventaja = media;
            v.error = error;
        } else if (v.pasan == 0 && media > 0 && media > v.ventaja) {
            // While none has passed, the largest positive lead is kept for Porque to explain; the
            // first to pass replaces it.
            v.rival = i;
            v.ventaja = media;
            v.error = error;
        }
    }
    return v;
}

std::string Cifra(const char* formato, double x)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, formato, x);
    return texto;
}

std::string Porque(const ResultadosBusqueda::Veredicto& v, const std::vector<std::string>& nombres,
                   double ruido)
{
    const std::string errores = Cifra("%g", ruido) + " errores típicos";
    const std::string& segura = nombres[v.segura];
    if (!v.rival) return "la más segura, y ninguna le saca ventaja";
    const std::string ventaja = Cifra("%+.2f", v.ventaja);
    const std::string error = Cifra("±%.2f", v.error);
    const std::string& rival = nombres[*v.rival];
    // Here a rival led on the mean, but its bound did not rise above zero.
    if (v.eleccion == v.segura)
        return "la más segura: " + rival + " le saca " + ventaja + ", pero con " + error +
               " no llega a " + errores;
    std::string texto = "le saca " + ventaja + " a " + segura + ", la más segura, con " + error +
                        ": pasa de " + errores;
    if (v.pasan > 1) texto += ", la ventaja más firme de " + std::to_string(v.pasan);
    return texto;
}
