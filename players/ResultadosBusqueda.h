// What the playouts of one search gave: the result of every choice on every
// deal, with how much each deal counts, and the choice they lead to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class ResultadosBusqueda {
  public:
    explicit ResultadosBusqueda(std::size_t candidatos) : candidatos_(candidatos) {}

    // One deal: how much it counts, and the result of each choice on it.
    void Anota(double peso, std::vector<double> valores);
    // No deal counts.
    bool Vacios() const { return pesoTotal_ <= 0; }
    double Media(std::size_t candidato) const;

    // The steadiest choice, the one whose results spread least over the
    // deals, unless another beats it on the same deals by more than `ruido`
    // standard errors; with `ruido` 0, the best mean. The best of a few
    // hundred noisy means is often only the luckiest, and a lucky-looking
    // órdago costs a game. Only when not Vacios().
    std::size_t Eleccion(double ruido) const { return Juicio(ruido).eleccion; }

    // The choice and the figures of the rule that made it.
    struct Veredicto {
        std::size_t eleccion = 0;
        std::size_t segura = 0;  // the steadiest choice
        // Against the steadiest: the choice with the most lead (the one
        // played, when it is not the steadiest), by how much on the same
        // deals and its standard error; none when nothing leads it.
        std::optional<std::size_t> rival;
        double ventaja = 0;
        double error = 0;
        int pasan = 0;  // choices whose lead clears the noise
    };
    Veredicto Juicio(double ruido) const;

  private:
    std::size_t candidatos_;
    std::vector<double> pesos_;
    std::vector<std::vector<double>> valores_;
    double pesoTotal_ = 0;

    // The weighted mean, and spread, of f over the deals.
    template <typename F>
    double MediaDe(F f) const;
    template <typename F>
    void MediaYVarianza(F f, double& media, double& varianza) const;
};

// One figure of a history line, in printf style ("%+.2f").
std::string Cifra(const char* formato, double x);

// Why the rule of Juicio played what it played, in its own figures, with
// the choices' names.
std::string Porque(const ResultadosBusqueda::Veredicto& v, const std::vector<std::string>& nombres,
                   double ruido);
