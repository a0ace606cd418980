/*
 * Settles the program's folders at startup and gives the file helpers used with them.
 * PreparaCarpetas expects instalacionElegida to be set already, as main does with the result of
 * BuscaCarpetaInstalacion. It then moves to the installation folder, checks its contents, creates
 * the data folders and tests writing before it fills the work paths and heads the logs. Folder
 * paths end in a slash throughout, because longer paths are made by plain concatenation.
 */
#include "storage/Carpetas.h"

#include <fnmatch.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "storage/RegistrosDelUsuario.h"

namespace fs = std::filesystem;

namespace {

const std::string kIgual55(55, '=');
const std::string kGuion35(35, '-');

// Writes the same four lines to both logs, then the folders to the event log alone. It has to
// follow the write test, as its last line states that the work folder can be written.
void CabeceraDeRegistros(Juego& juego)
{
    const MomentoLocal ahora = juego.plataforma.sistema.Ahora();
    char hora[16];
    std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", ahora.hora, ahora.minuto, ahora.segundo);
    const std::string version =
        std::string("BORINDA. (") + kNombreAplicacion + "). Versión 2025-01 de Enero 2025";
    const std::string fecha = "Fecha: " + TextoFecha(juego, 0) + ", hora:  " + hora;
    for (const std::string& linea : {kIgual55, version, fecha, kGuion35})
        Historial(juego, linea);
    for (const std::string& linea : {kIgual55, version, fecha, kGuion35}) {
        RegistroEventos(juego, linea);
    }
    const std::string evento(kEvento);
    RegistroEventos(juego, evento + "Carpeta Instalación = " + juego.carpetas.instalacion);
    RegistroEventos(juego, evento + "Carpeta Trabajo = " + juego.carpetas.trabajo);
    RegistroEventos(juego, evento + "Se puede escribir en carpeta de trabajo");
}

}  // namespace

void PreparaCarpetas(Juego& juego)
{
    Carpetas& c = juego.carpetas;
    c.escritorio = CarpetaEspecial(juego, kCarpetaEscritorio);
    c.menuInicio = CarpetaEspecial(juego, kCarpetaMenuInicio);
    c.programas = CarpetaEspecial(juego, kCarpetaProgramas);
    const std::string datosDeAplicaciones = CarpetaEspecial(juego, kCarpetaAplicaciones);
    c.windows = CarpetaEspecial(juego, kCarpetaWindows);
    c.sistema = CarpetaEspecial(juego, kCarpetaSistema);

    // A chosen folder gets a slash only when it lacks one: "/tmp/x" becomes "/tmp/x/". The empty
    // case is taken first, so back() always has a character to read.
    c.aplicacion = c.aplicacionElegida.empty()
                       ? datosDeAplicaciones + kNombreAplicacion + "/"
                       : c.aplicacionElegida + (c.aplicacionElegida.back() == '/' ? "" : "/");

    // The path can be relative because the process itself moves to the installation folder;
    // changing the current folder later would break it. A failed move throws nothing, and the
    // checks below then look in the old current folder.
    c.instalacion = "./";
    if (!c.instalacionElegida.empty()) {
        std::error_code ec;
        fs::current_path(c.instalacionElegida, ec);
    }
    if (!ExisteCarpeta(juego, c.instalacion + "Sonidos/")) {
        ErrorCritico(juego,
                     "No se ha podido iniciar el Borinda por faltar ficheros necesarios para su "
                     "funcionamiento. Reinstale el Borinda para solucionar este problema.");
    }
    if (!ExisteCarpeta(juego, c.instalacion + "Imagenes/")) {
        ErrorCritico(juego,
                     "No se ha podido iniciar el Borinda por no estar presentes ficheros "
                     "necesarios para su funcionamiento. Reinstale el Borinda para solucionar "
                     "este problema.");
    }

    // The parent goes first, since create_directory makes a single level. The results are ignored
    // because an existing folder also gives false; the write test below decides.
    CreaCarpeta(juego, c.aplicacion);
    CreaCarpeta(juego, c.aplicacion + "Datos/");
    CreaCarpeta(juego, c.aplicacion + "Datos/");
    CreaCarpeta(juego, c.aplicacion + "Partidas/");

    // Stays empty until the write test passes, so whatever ErrorCritico runs sees no work folder
    // yet.
    c.trabajo.clear();
    if (!PruebaEscritura(juego, c.aplicacion + "Datos/")) {
        ErrorCritico(juego, "DCAR:  No se puede guardar la información del Borinda.");
    }
    c.trabajo = c.aplicacion;
    c.datos = c.trabajo + "Datos/";
    c.partidas = c.trabajo + "Partidas/";

    RotaEventos(juego);
    CabeceraDeRegistros(juego);
}

bool ExisteFichero(Juego& juego, const std::string& ruta)
{
    return Protegido(
        juego, "EF",
        [&] {
            // The dot may be anywhere in the path, so the "./" of the installation folder is
            // enough to pass.
            if (ruta.empty() || ruta.find('.') == std::string::npos) return false;
            const fs::path camino(ruta);
            const std::string nombre = camino.filename().string();
            if (nombre.find_first_of("*?") == std::string::npos) {
                return fs::is_regular_file(camino);
            }
            const fs::path carpeta = camino.has_parent_path() ? camino.parent_path() : ".";
            std::error_code ec;
            for (const auto& entrada : fs::directory_iterator(carpeta, ec)) {
                if (entrada.is_regular_file() &&
                    fnmatch(nombre.c_str(), entrada.path().filename().c_str(), 0) == 0) {
                    return true;
                }
            }
            return false;
        },
        false);
}

bool ExisteCarpeta(Juego& juego, const std::string& ruta)
{
    return Protegido(
        juego, "EC", [&] { return !ruta.empty() && fs::exists(ruta); }, false);
}

bool CreaCarpeta(Juego& juego, const std::string& ruta)
{
    return Protegido(
        juego, "CreaC",
        [&] {
            // False also covers a folder that was already there, so it does not by itself mean
            // failure.
            if (ruta.empty() || fs::exists(ruta)) return false;
            return fs::create_directory(ruta);
        },
        false);
}

bool BorraFichero(Juego& juego, const std::string& ruta)
{
    return Protegido(
        juego, "BF",
        [&] {
            if (ruta.empty() || !fs::is_regular_file(ruta)) {
                ErrorNoCritico(juego, "BF No existe " + ruta);
                return false;
            }
            // With add, the owner's write permission joins the existing ones instead of replacing
            // them.
            fs::permissions(ruta, fs::perms::owner_write, fs::perm_options::add);
            return fs::remove(ruta);
        },
        false);
}

std::string CarpetaEspecial(Juego& juego, int identificador)
{
    return Protegido(
        juego, "DCE",
        [&] { return juego.plataforma.sistema.CarpetaDelSistema(identificador) + "/"; },
        std::string("/"));
}

// Writes a small file, reads it back and deletes it; the folder passes only if all three steps
// work.
bool PruebaEscritura(Juego&, const std::string& carpeta)
{
    const std::string ruta = carpeta + "Borinda_test.txt";
    bool bien = false;
    try {
        {
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            f << "Borinda\r\n";
            f.close();
            // Closing flushes the data, so a full disk shows here; left to the destructor, the
            // failure would go unnoticed.
            if (!f) return false;
        }
        std::ifstream f(ruta, std::ios::binary);
        std::string campo;
        std::getline(f, campo);
        // getline removes the line feed but leaves the carriage return, so "Borinda\r" is cut to
        // "Borinda" before comparing.
        if (const auto fin = campo.find_first_of(",\r"); fin != std::string::npos) {
            campo.resize(fin);
        }
        // good() also requires the line end to have been read: reaching the end of the file first
        // would set eofbit.
        bien = f.good() && campo == "Borinda";
    } catch (...) {
        bien = false;
    }
    std::error_code ec;
    fs::remove(ruta, ec);
    return bien && !ec;
}

std::string BuscaCarpetaInstalacion(const std::string& rutaEjecutable)
{
    std::error_code ec;
    // Resolves links, so "/proc/self/exe" leads to the folder of the real executable.
    const fs::path ejecutable = fs::weakly_canonical(rutaEjecutable, ec);
    const fs::path carpeta = ejecutable.parent_path();
    // From /usr/bin the first candidate is /usr/share/borinda; the second is a recursos folder
    // beside the executable's own. One of the two subfolders is enough here, while PreparaCarpetas
    // requires both, so an incomplete installation is still found and then reported.
    for (const fs::path& candidata : {carpeta / "../share/borinda", carpeta / "../recursos"}) {
        if (fs::is_directory(candidata / "Sonidos", ec) ||
            fs::is_directory(candidata / "Imagenes", ec)) {
            return fs::weakly_canonical(candidata, ec).string() + "/";
        }
    }
    // With an empty result, PreparaCarpetas stays in the current folder.
    return {};
}
