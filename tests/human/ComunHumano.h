// A table where seat 0 answers the panel from a script and every question the
// panel asks is kept with what the table showed.
#pragma once

#include <string>
#include <vector>

#include "ComunReglas.h"
#include "headless/PoliticasHumano.h"
#include "human/AsientosDeLaMesa.h"
#include "human/PanelOpciones.h"
#include "presentation/TemporizadorMesa.h"

// What the human was shown when asked.
struct PreguntaVista {
    std::vector<std::string> opciones;
    int bajada;
    bool tiempoSenas;
    std::int64_t ms;  // virtual time of the question
};

class PoliticaEspia : public PoliticaHumano {
  public:
    PoliticaEspia(PlataformaSinVentanas& plataforma, std::deque<std::string> guion)
        : plataforma_(plataforma), guion_(std::move(guion))
    {
    }
    GestoHumano Responde(const std::vector<std::string>& opciones, int pregunta,
                         std::int64_t ms) override
    {
        if (pregunta != ultima_) {
            ultima_ = pregunta;
            const auto& p = plataforma_.Mesa().PanelOpciones();
            vistas.push_back(
                {opciones, p.bajada, p.tiempoSenas, plataforma_.Reloj().MilisegundosVirtuales()});
        }
        return guion_.Responde(opciones, pregunta, ms);
    }
    std::optional<std::vector<int>> Descarta(std::int64_t ms) override
    {
        return guion_.Descarta(ms);
    }
    const PoliticaGuion& Guion() const { return guion_; }

    std::vector<PreguntaVista> vistas;

  private:
    PlataformaSinVentanas& plataforma_;
    PoliticaGuion guion_;
    int ultima_ = 0;
};

struct MesaHumana : MesaDePrueba {
    using Guiones = std::array<std::deque<std::string>, 4>;
    // Not "= {}": clang 14 then leaves the deques' constructor undefined.
    explicit MesaHumana(std::deque<std::string> humano, Guiones otros = Guiones())
        : otrosAsientos(std::move(otros)),
          mesa(otrosAsientos),
          politica(plataforma, std::move(humano))
    {
        juego.decisiones = &mesa;
        juego.registro.historialEnFichero = false;
        juego.registro.espiaHistorial = [this](std::string_view l) { historial.emplace_back(l); };
        juego.partida.PartidaEnMarcha = true;
        juego.partida.MesaActiva = true;  // the table's timer counts the ticks
        ArrancaTemporizadorMesa(juego);
        juego.opciones.NivelJuego = 2;
        juego.opciones.VocesActivadas = false;
        ConectaEntradaHumano(juego);
        plataforma.Mesa().PonPoliticaHumano(&politica);
    }

    // The information boxes shown, in order.
    std::vector<std::string> Informaciones() const
    {
        std::vector<std::string> textos;
        for (const auto& l : plataforma.Traza().LlamadasMesa())
            if (l.starts_with("Informacion ")) textos.push_back(Visible(l.substr(12)));
        return textos;
    }
    long Llamadas(std::string_view llamada) const
    {
        const auto& l = plataforma.Traza().LlamadasMesa();
        return std::count(l.begin(), l.end(), llamada);
    }

    AsientosGuionados otrosAsientos;
    AsientosDeLaMesa mesa;
    PoliticaEspia politica;
    std::vector<std::string> historial;
};
