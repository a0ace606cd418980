/*
 * Gathers facts about the machine into juego.sistema and formats them for people to read.
 * ReuneInfoSistema asks the system for the host name, kernel and disk, and takes the maker, model
 * and processor from the text files named in FuentesSistema. The text functions read only what is
 * stored there, so it must run before them or they show the defaults. Each source is handled
 * separately, and one that fails does not stop the rest.
 */
#include "storage/InfoSistema.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Registro.h"

namespace {

// Limit in bytes for both the maker and the model, applied after trimming.
constexpr std::size_t kTopeFabricante = 32;

std::string SinBlancosExtremos(const std::string& texto)
{
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string::npos) return {};
    const auto fin = texto.find_last_not_of(" \t\r\n");
    // Both positions are inclusive, hence the + 1: in "  ab " they are 2 and 3, which gives a
    // length of 2.
    return texto.substr(inicio, fin - inicio + 1);
}

std::string OSinInformacion(const std::string& texto)
{
    return texto.empty() ? kSinInformacion : texto;
}

// The first line of a small file, trimmed; empty when it cannot be read.
std::string PrimeraLinea(const std::string& ruta)
{
    std::ifstream f(ruta);
    std::string linea;
    if (!f || !std::getline(f, linea)) return {};
    return SinBlancosExtremos(linea);
}

// The value of the first "clave : valor" line of /proc/cpuinfo with that key.
std::string DatoProcesador(const std::string& ruta, const std::string& clave)
{
    std::ifstream f(ruta);
    std::string linea;
    // Keys are padded before the colon, so they are trimmed before comparing. The file repeats its
    // block for each processor, and the first match ends the search. Only the first colon
    // separates, so a value may contain others.
    while (std::getline(f, linea)) {
        const auto dosPuntos = linea.find(':');
        if (dosPuntos == std::string::npos) continue;
        if (SinBlancosExtremos(linea.substr(0, dosPuntos)) == clave) {
            return SinBlancosExtremos(linea.substr(dosPuntos + 1));
        }
    }
    return {};
}

}  // namespace

void ReuneInfoSistema(Juego& juego, const FuentesSistema& fuentes)
{
    InfoSistema& s = juego.sistema;

    char nombre[256] = {};
    // The last byte is held back from the call and stays zero, so the name is terminated even if
    // the system cuts it.
    if (::gethostname(nombre, sizeof nombre - 1) == 0) {
        s.nombreSistema = OSinInformacion(nombre);
    }
    utsname sistema{};
    if (::uname(&sistema) == 0) {
        s.tipoSistema = OSinInformacion(SinBlancosExtremos(
            std::string(sistema.sysname) + " " + sistema.release + " " + sistema.machine));
    }
    s.fabricantePC =
        OSinInformacion(PrimeraLinea(fuentes.carpetaDmi + "sys_vendor").substr(0, kTopeFabricante));
    s.modeloPC = OSinInformacion(
        PrimeraLinea(fuentes.carpetaDmi + "product_name").substr(0, kTopeFabricante));
    s.descripcionProcesador = OSinInformacion(DatoProcesador(fuentes.cpuinfo, "model name"));
    s.fabricanteProcesador = OSinInformacion(DatoProcesador(fuentes.cpuinfo, "vendor_id"));
    const std::string mhz = DatoProcesador(fuentes.cpuinfo, "cpu MHz");
    // Rounded to whole MHz, so "2399.998" gives 2400; a processor file without this key gives 0.
    s.velocidadProcesadorMHz =
        mhz.empty() ? 0 : static_cast<std::int32_t>(std::lround(std::strtod(mhz.c_str(), nullptr)));

    std::string disco = fuentes.carpetaDisco;
    if (disco.empty()) {
        const char* casa = std::getenv("HOME");
        // An empty HOME counts as unset, and the root's disk is measured instead.
        disco = casa != nullptr && *casa != '\0' ? casa : "/";
    }
    struct statvfs datos {};
    if (::statvfs(disco.c_str(), &datos) == 0) {
        // statvfs counts blocks in units of f_frsize. Working in double keeps large disks from
        // overflowing: 1,000,000 blocks of 4096 bytes give 4096, which TextoDisco shows as 4 after
        // dividing by 1024.
        const double bloque = static_cast<double>(datos.f_frsize);
        s.tamanoDiscoMB = std::floor(static_cast<double>(datos.f_blocks) * bloque / 1e6);
        s.espacioLibreMB = std::floor(static_cast<double>(datos.f_bfree) * bloque / 1e6);
    }
}

std::string TextoDisco(Juego& juego)
{
    const InfoSistema& s = juego.sistema;
    // A disk whose size is unknown shows 0 % free instead of dividing by zero.
    const double porcentaje = s.tamanoDiscoMB > 0 ? s.espacioLibreMB * 100 / s.tamanoDiscoMB : 0;
    return FormatoNumero(juego, s.tamanoDiscoMB / 1024, 1) + " Gbytes. Libres " +
           FormatoNumero(juego, s.espacioLibreMB / 1024, 1) + " Gbytes. " +
           FormatoNumero(juego, porcentaje, 0) + "%";
}

std::vector<std::string> LineasDatosSistema(Juego& juego)
{
    const InfoSistema& s = juego.sistema;
    const std::string guiones(35, '-');
    return {
        guiones,
        "Datos del sistema:",
        "    Nombre del sistema: " + s.nombreSistema,
        "    Tipo sistema: " + s.tipoSistema,
        "    Fabricante del PC: " + s.fabricantePC,
        "    Modelo de PC: " + s.modeloPC,
        "    Descripción del Procesador: " + s.descripcionProcesador,
        "    Fabricante del Procesador: " + s.fabricanteProcesador,
        "    Velocidad del procesador: " + std::to_string(s.velocidadProcesadorMHz) + " MHz",
        "Tamaño disco C: " + TextoDisco(juego),
        guiones,
    };
}

void EscribeDatosSistema(Juego& juego)
{
    // Built once, so both logs receive identical lines.
    const auto lineas = LineasDatosSistema(juego);
    for (const auto& linea : lineas)
        Historial(juego, linea);
    for (const auto& linea : lineas)
        RegistroEventos(juego, linea);
}
