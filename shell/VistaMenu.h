// What the main menu window shows, as its rules set it. The widget implements
// it and hands every click to the functions of shell/MenuPrincipal.h; a test
// implements it with a recording fake. Every call returns at once.
#pragma once

#include <array>
#include <string>

// The digital clock, hh:mm:ss: the hour, a colon, the minute, a colon and
// the second as eight pictures; the colons blink with the seconds.
using ImagenesReloj = std::array<std::string, 8>;

class VistaMenu {
  public:
    virtual ~VistaMenu() = default;

    // Quick-option icon 0..9 of "Opciones rápidas" (2 and 8 stay hidden).
    virtual void PonIconoRapido(int icono, const std::string& imagen,
                                const std::string& consejo) = 0;
    // The portrait of seat 1..3 and its tooltip.
    virtual void PonRetrato(int asiento, const std::string& imagen, const std::string& consejo) = 0;
    // The difficulty bar: the match difficulty 0..200 and its label ("132 %").
    virtual void PonDificultad(int dificultad, const std::string& texto) = 0;
    // The label "Nombre del jugador": the human's first name.
    virtual void PonNombreJugador(const std::string& primerNombre) = 0;
    // The name box's text; the widget sets it only when it differs.
    virtual void PonCajaNombre(const std::string& nombre) = 0;
    virtual void PonVersion(const std::string& texto) = 0;
    virtual void PonReloj(const ImagenesReloj& digitos) = 0;
    // The " Cargar partida salvada " command and its icon become visible.
    virtual void MuestraCargarPartida() = 0;
    // Shows the window (maximised; faded in where the desktop can).
    virtual void Muestra() = 0;
};
