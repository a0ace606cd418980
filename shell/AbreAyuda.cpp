/*
 * Resolves a help shortcut to a page on disk and shows it in the browser, failing that in a
 * program window, or tells the human that there is no page. PaginaDelAcceso does the checking
 * without touching the match; AbreAyuda adds the log, the sound and the pause. The flag
 * paginaPausaLaPartida links it to CierraPaginaAyuda, which resumes the match only if the page's
 * window was what paused it.
 */
#include "shell/AbreAyuda.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/ServiciosMesa.h"
#include "shell/PausaDeVentana.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kClaveUrl = "url=";
constexpr std::string_view kEsquemaFichero = "file://";

// Only texto is lowered, so prefijo must already be in lower case.
bool EmpiezaSinMayusculas(std::string_view texto, std::string_view prefijo)
{
    if (texto.size() < prefijo.size()) return false;
    for (std::size_t i = 0; i < prefijo.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(texto[i])) != prefijo[i]) return false;
    return true;
}

std::optional<std::string> DireccionDelAcceso(const fs::path& acceso)
{
    std::ifstream f(acceso, std::ios::binary);
    std::string linea;
    while (std::getline(f, linea)) {
        // Binary mode can leave the carriage return of a CRLF line, which would otherwise become
        // part of the page's name.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (EmpiezaSinMayusculas(linea, kClaveUrl)) return linea.substr(kClaveUrl.size());
    }
    return std::nullopt;
}

// True when `ruta` lies inside `carpeta`, both already made canonical.
bool Dentro(const fs::path& carpeta, const fs::path& ruta)
{
    // Compares whole path elements, not characters, so a sibling folder such as Ayuda2 does not
    // count as inside Ayuda.
    const auto [fin, _] = std::mismatch(carpeta.begin(), carpeta.end(), ruta.begin(), ruta.end());
    return fin == carpeta.end();
}

}  // namespace

std::optional<std::string> PaginaDelAcceso(const std::string& carpetaAyuda,
                                           const std::string& acceso)
{
    std::error_code ec;
    const fs::path carpeta = fs::canonical(carpetaAyuda, ec);
    if (ec) return std::nullopt;
    const auto direccion = DireccionDelAcceso(carpeta / acceso);
    if (!direccion || direccion->empty()) return std::nullopt;
    fs::path pagina;
    if (EmpiezaSinMayusculas(*direccion, kEsquemaFichero))
        pagina = direccion->substr(kEsquemaFichero.size());
    else if (direccion->find(':') == std::string::npos)
        pagina = carpeta / *direccion;
    else
        return std::nullopt;  // a web address or another scheme
    // Resolves ".." and links before Dentro compares, and fails when the path does not exist. An
    // absolute name joined above replaces the folder altogether, so Dentro has to judge that case
    // too.
    pagina = fs::canonical(pagina, ec);
    if (ec || !Dentro(carpeta, pagina) || !fs::is_regular_file(pagina, ec)) return std::nullopt;
    return pagina.string();
}

void AbreAyuda(Juego& juego, VistaAyuda& vista, const std::string& acceso)
{
    bool& guarda = juego.mesa.guardaAyuda;
    if (guarda) return;
    guarda = true;
    RegistroEventos(juego, std::string(kEvento) + "Abriendo Ayuda:" + acceso);
    EfectoSonido(juego, Efecto::Pulsacion);
    const auto pagina = PaginaDelAcceso(juego.carpetas.instalacion + kCarpetaAyuda, acceso);
    bool enVentana = false;
    // The browser is tried only with a page in hand; the error line is logged both when it refuses
    // and when no page was found.
    if (!pagina || !vista.AbreEnNavegador(*pagina)) {
        RegistroEventos(juego, std::string("*** ERROR ***  ") + "No pudo abrir el acceso directo");
        if (pagina) {
            vista.MuestraPagina(*pagina);
            enVentana = true;
        } else {
            MuestraInformacion(juego, "No se encuentra la ayuda del Borinda (" + acceso +
                                          "). Puede que la instalación esté incompleta.");
        }
    }
    // Paused already (by the human, or by the help menu under it), the match
    // stays so when the page closes.
    if (enVentana && juego.partida.MesaActiva && !juego.mesa.PartidaEnPausa)
        juego.programa.paginaPausaLaPartida = true;
    // Must follow the test above, which needs the pause state from before this page.
    PausaSiHayMesa(juego);
    guarda = false;
}

void CierraPaginaAyuda(Juego& juego)
{
    if (!juego.programa.paginaPausaLaPartida) return;
    // Cleared before the table is checked, so a mark left by a match that has since ended cannot
    // resume a later one.
    juego.programa.paginaPausaLaPartida = false;
    if (juego.partida.MesaActiva) DevuelveLaPartida(juego);
}
