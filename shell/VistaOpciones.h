// What the match options screen shows, as its rules set it. The widget
// implements it and hands every click to the functions of
// shell/PantallaOpciones.h; a test implements it with a recording fake.
// Every call returns at once.
#pragma once

#include <string>

// The options the screen shows as a label with its icon.
enum class OpcionPantalla : int {
    Piedras,
    Duracion,
    Reyes,
    Nivel,
    TreintaYUna,
    Voces,
    Taberna,
    CompaneroMaestro,
    RivalesMaestros,
    ConsejoMaestro,
};

class VistaOpciones {
  public:
    virtual ~VistaOpciones() = default;

    // An option's label text, its icon and the tooltip of both (empty: none).
    virtual void PonOpcion(OpcionPantalla opcion, const std::string& texto,
                           const std::string& imagen, const std::string& consejo) = 0;
    // Seat 1..3: portrait, the " Nombre:" label, tooltip and experience bar 0..100.
    virtual void PonJugador(int asiento, const std::string& imagen, const std::string& nombre,
                            const std::string& consejo, int experiencia) = 0;
    // The scene's thumbnail and its description.
    virtual void PonEscenario(const std::string& imagen, const std::string& descripcion) = 0;
    // "Dificultad de la partida ->": the difficulty 0..200 and its label.
    virtual void PonDificultad(int dificultad, const std::string& texto) = 0;
    // The name box's text; the widget sets it only when it differs.
    virtual void PonCajaNombre(const std::string& nombre) = 0;
    virtual void PonVersion(const std::string& texto) = 0;
    // Shows the screen centred, faded in where the desktop can.
    virtual void Muestra() = 0;
    virtual void Cierra() = 0;
};
