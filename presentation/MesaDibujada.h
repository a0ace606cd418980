// Everything the table shows at a moment, as plain data: what a player would
// see. The table's calls write it; the headless table keeps it for tests to
// read and the table window paints from it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "presentation/VistaMesa.h"
#include "rules/Cartas.h"

struct CartaEnMesa {
    int carta = kHuecoVacio;
    int estado = kCartaOculta;  // an EstadoCartaMesa

    bool Visible() const { return estado != kCartaOculta && estado != kCartaPorRepartir; }
    bool BocaArriba() const { return estado == kCartaBocaArriba; }
    bool Marcada() const { return estado == kCartaMarcada; }
};

struct PanelDibujado {
    bool visible = false;
    std::vector<std::string> rotulos;  // top to bottom, with their padding
    int bajada = 0;                    // label heights it is lowered by
    bool tiempoSenas = false;          // the signal-time label and bar
    double barraSenas = 0;             // the bar's filled share
};

struct MesaDibujada {
    std::array<std::array<CartaEnMesa, 4>, 4> cartas{};  // by seat and slot
    int baraja = kBarajaOculta;                          // the seat the deck lies at
    MarcadorTanteo marcador;
    std::array<CaraDibujada, 4> caras{};
    std::array<bool, 4> burbujaVisible{};
    std::array<std::string, 4> burbuja;  // the text last said in each seat's bubble
    std::array<std::string, 4> infoJugador;
    std::array<int, 5> colorEtiqueta{};  // the seats' names 0..3 and the version 4
    std::string estado;                  // the status caption
    PanelDibujado panel;
    bool botonesSena = false;
    bool panelSenas = false;
    bool botonSalvar = false;
    bool controlDescarte = false;
    std::vector<int> iconosImpaciencia;  // the picture of each icon shown
    std::string relojHora;
    std::string relojDuracion;
    int luzActividad = 0;
    bool pausaVisible = false;
    bool pausaContinuar = false;  // the pause pictures show "continue"
    EstadoVentana ventana = EstadoVentana::Maximizada;
};
