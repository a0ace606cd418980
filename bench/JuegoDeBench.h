// A game on the headless platform as the simulator sets it up, in a work
// folder of its own that goes with it: options and records read at startup,
// voices off, the history file off, the table's calls not recorded.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/Juego.h"
#include "headless/PlataformaSinVentanas.h"
#include "headless/PoliticasHumano.h"
#include "rules/Partida.h"
#include "shell/Arranque.h"
#include "shell/MesaDeJuego.h"

struct CarpetaDeBench {
    CarpetaDeBench()
    {
        namespace fs = std::filesystem;
        ruta = (fs::temp_directory_path() / "borinda-bench-XXXXXX").string();
        if (!::mkdtemp(ruta.data())) throw std::runtime_error("sin carpeta temporal");
        ruta += "/";
        fs::create_directories(ruta + "Datos");
        fs::create_directories(ruta + "Partidas");
    }
    ~CarpetaDeBench() { std::filesystem::remove_all(ruta); }
    std::string ruta;
};

struct JuegoDeBench {
    explicit JuegoDeBench(std::uint64_t semilla) : juego(plataforma, semilla)
    {
        plataforma.Traza().GrabaMesa(false);
        const std::string& c = carpeta.ruta;
        juego.carpetas.trabajo = juego.carpetas.instalacion = c;
        juego.carpetas.datos = c + "Datos/";
        juego.carpetas.partidas = c + "Partidas/";
        juego.registro.historialEnFichero = false;
        IniciaEstado(juego);
        CargaDatosDeArranque(juego);
        juego.opciones.VocesActivadas = false;
    }

    CarpetaDeBench carpeta;
    PlataformaSinVentanas plataforma;
    Juego juego;
};

// Whole matches as the simulator plays them but without its checks: the
// characters seated, seat 0 answering the panel as a sensible player, and the
// hands played counted.
struct PartidasConPersonajes {
    explicit PartidasConPersonajes(std::uint64_t semilla)
        : j(semilla), mesa(j.juego), humano(j.juego)
    {
        j.plataforma.Mesa().PonPoliticaHumano(&humano);
        j.juego.servicios.AlTerminarMano = [this](Juego&) { ++manos; };
    }

    void JuegaPartida()
    {
        ReiniciaPartida(j.juego);
        BucleDePartida(j.juego);
    }

    JuegoDeBench j;
    MesaDeJuego mesa;
    PoliticaJugador humano;
    long long manos = 0;
};
