// Recording fakes of the shell's windows: what each element shows last, and
// the order of the calls where a test needs it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "presentation/CierraVentanas.h"
#include "shell/VistaMenu.h"
#include "shell/VistaOpciones.h"

// What one element shows. The defaulted comparison covers all three strings, so a test can check
// an element in one go; setters that have no text or tip leave that string empty.
struct Mostrado {
    std::string texto;
    std::string imagen;
    std::string consejo;
    bool operator==(const Mostrado&) const = default;
};

// Setters keep only the latest value for each icon or seat, while the clock and the show calls
// pile up in order.
struct MenuGrabado : VistaMenu {
    void PonIconoRapido(int icono, const std::string& imagen, const std::string& consejo) override
    {
        // The braces follow the member order of Mostrado: text, image, tip. An icon has no text,
        // hence the empty first string.
        iconos[icono] = {"", imagen, consejo};
    }
    void PonRetrato(int asiento, const std::string& imagen, const std::string& consejo) override
    {
        retratos[asiento] = {"", imagen, consejo};
    }
    void PonDificultad(int d, const std::string& texto) override
    {
        dificultad = d;
        textoDificultad = texto;
    }
    void PonNombreJugador(const std::string& n) override { nombreJugador = n; }
    void PonCajaNombre(const std::string& n) override { cajaNombre = n; }
    void PonVersion(const std::string& t) override { version = t; }
    // Appended, not replaced, so a test can follow each change of the clock's images.
    void PonReloj(const ImagenesReloj& d) override { reloj.push_back(d); }
    void MuestraCargarPartida() override { llamadas.push_back("MuestraCargarPartida"); }
    void Muestra() override { llamadas.push_back("Muestra"); }

    std::map<int, Mostrado> iconos;
    std::map<int, Mostrado> retratos;
    // Stays at -1 until PonDificultad is called, which tells "never set" from a difficulty of 0.
    int dificultad = -1;
    std::string textoDificultad, nombreJugador, cajaNombre, version;
    std::vector<ImagenesReloj> reloj;
    std::vector<std::string> llamadas;
};

struct Jugador {
    std::string imagen;
    std::string nombre;
    std::string consejo;
    int experiencia = -1;
};

// Keeps two views of the same calls: the maps hold the final state, and the vectors hold the
// sequence that led to it.
struct OpcionesGrabadas : VistaOpciones {
    void PonOpcion(OpcionPantalla o, const std::string& texto, const std::string& imagen,
                   const std::string& consejo) override
    {
        opciones[o] = {texto, imagen, consejo};
        // An option set twice appears twice here, though the map above keeps only its last state.
        orden.push_back(o);
    }
    void PonJugador(int asiento, const std::string& imagen, const std::string& nombre,
                    const std::string& consejo, int experiencia) override
    {
        jugadores[asiento] = {imagen, nombre, consejo, experiencia};
        // The seat is part of the entry, as in "Jugador2" for seat 2, so the order of the seats
        // can be checked.
        llamadas.push_back("Jugador" + std::to_string(asiento));
    }
    void PonEscenario(const std::string& imagen, const std::string& descripcion) override
    {
        // The description goes first because it fills texto; the parameters come the other way
        // round.
        escenario = {descripcion, imagen, ""};
        llamadas.push_back("Escenario");
    }
    void PonDificultad(int d, const std::string&) override { dificultad = d; }
    void PonCajaNombre(const std::string& n) override { cajaNombre = n; }
    void PonVersion(const std::string& t) override { version = t; }
    void Muestra() override { llamadas.push_back("Muestra"); }
    void Cierra() override { llamadas.push_back("Cierra"); }

    std::map<OpcionPantalla, Mostrado> opciones;
    std::vector<OpcionPantalla> orden;
    std::map<int, Jugador> jugadores;
    Mostrado escenario;
    int dificultad = -1;
    std::string cajaNombre, version;
    std::vector<std::string> llamadas;
};

// One list for the three calls, so the order in which windows are closed shows as well as which
// ones.
struct VentanasGrabadas : CierreVentanas {
    void CierraMenu() override { cerradas.push_back("menu"); }
    void CierraMesa() override { cerradas.push_back("mesa"); }
    void CierraOtras() override { cerradas.push_back("otras"); }
    std::vector<std::string> cerradas;
};

// A game with both windows registered and the history kept in memory; the
// introduction music's hooks count their calls.
struct ProgramaDePrueba : MesaDePrueba {
    ProgramaDePrueba()
    {
        // The game gets pointers to members of this object, and the lambdas below capture it, so
        // it must stay where it was built: a copy would still point at the original's windows.
        juego.programa.menu = &menu;
        juego.programa.opciones = &opciones;
        juego.programa.ventanas = &ventanas;
        juego.registro.historialEnFichero = false;
        juego.registro.espiaHistorial = [this](std::string_view l) { historial.emplace_back(l); };
        // Takes the place of the hook, so only the number of calls is observed.
        juego.servicios.TocaIntro = [this](Juego&) { ++tocaIntro; };
        juego.servicios.ParaIntro = [this](Juego&) { ++paraIntro; };
    }

    MenuGrabado menu;
    OpcionesGrabadas opciones;
    VentanasGrabadas ventanas;
    std::vector<std::string> historial;
    int tocaIntro = 0;
    int paraIntro = 0;
};
