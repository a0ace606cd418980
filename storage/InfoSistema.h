// What the program knows of the machine and the screen it runs on. Written to
// the options file and the logs for whoever reads them; never read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Juego;

inline constexpr const char* kSinInformacion = "Sin información";

struct InfoSistema {
    // Screen, measured at startup.
    int anchoPantalla = 1024;
    int altoPantalla = 768;
    float escalaObjetosX = 1.0f;
    float escalaObjetosY = 1.0f;
    float escalaFuente = 1.0f;
    std::string tipoPantalla = "Pantalla normal 4:3";

    // Machine.
    std::string nombreSistema = kSinInformacion;
    std::string tipoSistema = kSinInformacion;
    std::string fabricantePC = kSinInformacion;
    std::string modeloPC = kSinInformacion;
    std::string descripcionProcesador = kSinInformacion;
    std::string fabricanteProcesador = kSinInformacion;
    std::int32_t velocidadProcesadorMHz = 0;
    // Millions of bytes, whole part, of the disk that holds the user's folder.
    double tamanoDiscoMB = 0;
    double espacioLibreMB = 0;
};

// Where the machine's facts are read; tests point them at a fixture.
struct FuentesSistema {
    std::string carpetaDmi = "/sys/class/dmi/id/";
    std::string cpuinfo = "/proc/cpuinfo";
    std::string carpetaDisco;  // empty: the user's home folder
};

// Fills the machine fields of juego.sistema; a fact that cannot be had is
// "Sin información" (texts) or 0 (numbers). Never fails.
void ReuneInfoSistema(Juego& juego, const FuentesSistema& fuentes = {});

// "465,8 Gbytes. Libres 120,3 Gbytes. 26%": the disk of the user's folder.
std::string TextoDisco(Juego& juego);
// The description of the machine as the logs show it at startup.
std::vector<std::string> LineasDatosSistema(Juego& juego);
// Writes those lines to the history and then to the event log.
void EscribeDatosSistema(Juego& juego);
