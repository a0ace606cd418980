// The help folder: every source of paginas/ as an HTML page, the characters'
// page filled from the cast, and the shortcuts the program opens. A link to a
// page that is not made stops the build.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "players/Reparto.h"
#include "shell/AbreAyuda.h"
#include "tools/recursos/Generador.h"
#include "tools/recursos/ayuda/MarcadoAyuda.h"

namespace fs = std::filesystem;

namespace {

// The index is also where every other page's top link leads, so it alone is made with no link
// back.
constexpr const char* kIndice = "indice.html";

// The shortcuts and the page each opens.
const std::map<std::string, std::string> kAccesos = {
    {kAyudaPrincipal, kIndice},
    {kAyudaDescarte, "descarte.html"},
    {kPaginaWeb, "web.html"},
};

// Reads in binary, so line ends arrive untouched: Escribe can compare exact bytes, and
// MarcadoAHtml drops the carriage returns itself.
std::string Lee(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error("no se puede leer " + ruta.string());
    std::ostringstream texto;
    texto << f.rdbuf();
    return texto.str();
}

// Writes only what changed, so a rebuild leaves the files alone.
void Escribe(const fs::path& ruta, const std::string& texto)
{
    std::error_code ec;
    // The existence test comes first because Lee throws on a file that cannot be opened, as on a
    // first build.
    if (fs::exists(ruta, ec) && Lee(ruta) == texto) return;
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
    if (!f) throw std::runtime_error("no se puede escribir " + ruta.string());
}

std::string Cuanto(int rasgo)
{
    // 3 gives "poca", 4 to 6 "regular", and 7 upwards "mucha".
    return rasgo <= 3 ? "poca" : rasgo <= 6 ? "regular" : "mucha";
}

std::string Silla(int personaje)
{
    // Seats are told from the player's own chair; whatever is neither 1 nor 2 counts as the left.
    switch (AsientoDePersonaje(personaje)) {
        case 1:
            return "rival, a tu derecha";
        case 2:
            return "compañero, enfrente de ti";
        default:
            return "rival, a tu izquierda";
    }
}

std::string BloquePersonajes()
{
    std::string html;
    // Names and descriptions are escaped here because MarcadoAHtml pastes a block in as it stands.
    for (const MiembroReparto& m : kReparto) {
        html += "<h3>" + EscapaHtml(m.nombre) + "</h3>\n<p>" + EscapaHtml(m.descripcion) +
                "</p>\n<p>Se sienta de " + Silla(m.indice) + ". Astucia: " + Cuanto(m.Astucia) +
                "; habilidad con las señas: " + Cuanto(m.HabilidadSenas) +
                "; tendencia al farol: " + Cuanto(m.TendenciaFarol) +
                "; ganas de mus: " + Cuanto(m.GanasDeMus) + ".</p>\n";
    }
    return html;
}

void GeneraAyuda(const OpcionesGeneracion& opciones)
{
    const fs::path fuentes = BORINDA_PAGINAS_AYUDA;
    const fs::path destino = opciones.destino / kCarpetaAyuda;
    fs::create_directories(destino);
    const std::map<std::string, std::string> bloques = {{"personajes", BloquePersonajes()}};
    std::set<std::string> hechas;
    std::map<std::string, std::vector<std::string>> enlaces;
    // Folder order is not fixed and a page may link to one not made yet, so this loop only gathers
    // names and links; they are checked once all the pages are done.
    for (const auto& entrada : fs::directory_iterator(fuentes)) {
        if (entrada.path().extension() != ".txt") continue;
        const std::string nombre = entrada.path().stem().string() + ".html";
        const PaginaHtml pagina =
            MarcadoAHtml(Lee(entrada.path()), bloques, nombre == kIndice ? "" : kIndice);
        Escribe(destino / nombre, pagina.html);
        hechas.insert(nombre);
        enlaces[nombre] = pagina.enlaces;
    }
    // The part from "#" on is cut before looking: "web.html#uso" needs web.html, and the anchor
    // itself is not checked. A link with nothing before the "#" fails, so links within a page must
    // name the page too.
    for (const auto& [pagina, destinos] : enlaces)
        for (const std::string& enlace : destinos)
            if (!hechas.contains(enlace.substr(0, enlace.find('#'))))
                throw std::runtime_error(pagina + " enlaza con " + enlace + ", que no existe");
    // Each shortcut is a small text file with Windows line ends whose URL is just the page's name,
    // as both lie in the same folder.
    for (const auto& [acceso, pagina] : kAccesos) {
        if (!hechas.contains(pagina)) throw std::runtime_error(acceso + ": falta " + pagina);
        Escribe(destino / acceso, "[InternetShortcut]\r\nURL=" + pagina + "\r\n");
    }
}

// Its constructor registers the generator as the program starts; no call here names GeneraAyuda
// otherwise.
const RegistroGenerador registro("ayuda", GeneraAyuda);

}  // namespace
