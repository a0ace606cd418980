// Hands written as short strings ("R R C S", "7 7 7 S") and a game whose
// seats follow a script, for the tests of the rules and of the match flow.
#pragma once

#include <array>
#include <deque>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ComunPruebas.h"
#include "headless/AsientosDeCodigo.h"
#include "rules/ValoresMano.h"

// One letter per card: 1 As, 2 Dos, 3 Tres, 4..7, S Sota, C Caballo, R Rey.
inline int IndiceDeLetra(char letra)
{
    static const std::string_view kLetras = "1234567SCR";
    const auto i = kLetras.find(letra);
    if (i == std::string_view::npos) throw std::invalid_argument(std::string("letra ") + letra);
    return static_cast<int>(i);
}

// Four cards of the given ranks; suits are handed out so that no card repeats
// among the hands built with the same counter.
inline std::array<Carta, 4> Cartas4(std::string_view texto, std::array<int, 10>& usados)
{
    std::array<Carta, 4> cartas{};
    std::istringstream lector{std::string(texto)};
    std::string letra;
    int k = 0;
    while (lector >> letra) {
        if (k == 4 || letra.size() != 1) throw std::invalid_argument(std::string(texto));
        const int indice = IndiceDeLetra(letra[0]);
        if (usados[indice] == 4) throw std::invalid_argument("más de 4 cartas iguales");
        cartas[k++] = static_cast<Carta>(usados[indice]++ * 10 + indice);
    }
    if (k != 4) throw std::invalid_argument(std::string(texto));
    return cartas;
}

inline std::array<Carta, 4> Cartas4(std::string_view texto)
{
    std::array<int, 10> usados{};
    return Cartas4(texto, usados);
}

// Puts four hands on the table (seats 0..3) and values them.
inline void PonManos(Juego& juego, const std::array<std::string_view, 4>& manos)
{
    std::array<int, 10> usados{};
    for (int j = 0; j < 4; ++j) {
        const auto cartas = Cartas4(manos[j], usados);
        for (int h = 0; h < 4; ++h)
            juego.cartas.CartasJugador[j][h] = cartas[h];
    }
    EvaluaManos(juego);
}

// A history line with its embedded line breaks shown as "⏎".
inline std::string Visible(std::string linea)
{
    for (auto i = linea.find("\r\n"); i != std::string::npos; i = linea.find("\r\n", i))
        linea.replace(i, 2, "⏎");
    return linea;
}

// A table in the middle of a match whose seats follow a script; the history
// is caught line by line.
struct MesaGuionada : MesaDePrueba {
    explicit MesaGuionada(std::array<std::deque<std::string>, 4> guion, std::uint64_t semilla = 1)
        : MesaDePrueba({2025, 1, 5, 12, 0, 0, 0}, semilla), asientos(std::move(guion))
    {
        juego.decisiones = &asientos;
        juego.registro.historialEnFichero = false;
        juego.registro.espiaHistorial = [this](std::string_view l) { historial.emplace_back(l); };
        juego.partida.PartidaEnMarcha = true;
    }

    // The next hand is dealt from the seed: the random source starts again and
    // the effects, which draw their clips (the scoring of every hand's start
    // among them), are held busy from here on.
    void Resiembra()
    {
        juego.azar.Siembra(*juego.semillaFija);
        juego.efectos.EfectoEnCurso = true;
    }

    // The lines written since the last call.
    std::vector<std::string> Nuevas()
    {
        std::vector<std::string> nuevas;
        for (auto i = leidas; i < historial.size(); ++i)
            nuevas.push_back(Visible(historial[i]));
        leidas = historial.size();
        return nuevas;
    }

    // Every recorded table call that starts with prefijo.
    std::vector<std::string> Llamadas(std::string_view prefijo) const
    {
        std::vector<std::string> r;
        for (const auto& l : plataforma.Traza().LlamadasMesa())
            if (std::string_view(l).starts_with(prefijo)) r.push_back(l);
        return r;
    }

    AsientosGuionados asientos;
    std::vector<std::string> historial;
    std::size_t leidas = 0;
};

// Text blocks one line each, for comparing transcripts.
inline std::vector<std::string> Lineas(std::string_view texto)
{
    std::vector<std::string> r;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        auto fin = texto.find('\n', inicio);
        if (fin == std::string_view::npos) fin = texto.size();
        r.emplace_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return r;
}
