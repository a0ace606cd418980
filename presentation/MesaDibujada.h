// Everything the table shows at a moment, as plain data: what a player would
// see. The table's calls write it; the headless table keeps it for tests to
// read and the table window paints from it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plataforma/VistaMesa.h"
#include "presentation/Rectangulo.h"
#include "rules/Cartas.h"

// One card image as the game hands it to the table: the slot's card and
// display state (an EstadoCartaMesa), and the finished look: the picture's
// name in "Imagenes/", its place and size in twips of the design (the window
// maps them as it maps the background), and whether it shows at all.
struct CartaEnMesa {
    int carta = kHuecoVacio;
    int estado = kCartaOculta;
    std::string imagen;
    Rectangulo lugar;
    bool visible = false;

    bool Visible() const { return visible; }
    bool BocaArriba() const { return estado == kCartaBocaArriba; }
    bool Marcada() const { return estado == kCartaMarcada; }
    bool operator==(const CartaEnMesa&) const = default;
};

// The deck as the table shows it: the seat place it lies at (kBarajaOculta:
// nowhere), its picture and its place in twips of the design.
struct BarajaEnMesa {
    int lugar = kBarajaOculta;
    std::string imagen;
    Rectangulo sitio;

    bool Visible() const { return lugar >= 0 && lugar < 4; }
    bool operator==(const BarajaEnMesa&) const = default;
};

struct PanelDibujado {
    bool visible = false;
    std::vector<std::string> rotulos;  // top to bottom, with their padding
    int bajada = 0;                    // label heights it is lowered by
    bool tiempoSenas = false;          // the signal-time label and bar
    double barraSenas = 0;             // the bar's filled share
    int vez = 0;  // prompts shown so far: an answered prompt is never shown again as is
};

// The Maestro's advice: its icon, offered while the person decides, and its
// panel's lines, title first; no lines, no panel.
struct ConsejoDibujado {
    bool icono = false;
    std::vector<std::string> lineas;
};

struct MesaDibujada {
    std::string fondo;                                 // the composed scene's file; empty: none yet
    std::array<std::array<CartaEnMesa, 4>, 4> cartas;  // by place and slot
    BarajaEnMesa baraja;
    MarcadorTanteo marcador;
    std::array<CaraDibujada, 4> caras{};
    std::array<bool, 4> burbujaVisible{};
    std::array<std::string, 4> burbuja;  // the text last said in each place's bubble
    std::array<std::string, 4> infoJugador;
    std::array<std::string, 4> comidaBebida;  // the picture before places 1..3
    std::array<int, 5> colorEtiqueta{};       // the places' names 0..3 and the version 4
    std::string estado;                       // the status caption
    PanelDibujado panel;
    bool botonesSena = false;
    bool panelSenas = false;
    bool botonSalvar = false;
    bool controlDescarte = false;
    std::array<bool, kPiezasMesa> piezas{true, true, true, true,
                                         true, true, true, false};  // PiezaMesa
    std::vector<int> iconosImpaciencia;  // the picture of each icon shown
    ConsejoDibujado consejo;
    std::string relojHora;
    std::string relojDuracion;
    int luzActividad = 0;
    bool altavozActivado = true;
    bool pausaVisible = false;
    bool pausaContinuar = false;  // the pause pictures show "continue"
    EstadoVentana ventana = EstadoVentana::Maximizada;
};
