/*
 * Reads a source tree as plain text and returns the breaches of its layering rules. LeeFicheros
 * turns each .h and .cpp file into a Fichero record with its folder, its includes and, for Qt
 * headers, its view classes. Three passes then read those records and append to one shared list:
 * the include rules file by file, the names of view classes, and circles of units that span
 * folders. Nothing is preprocessed or compiled, so an include inside an inactive #if counts like
 * any other.
 */
#include "ReglasMapa.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// The game's folders; tools/, tests/ and bench/ stand outside the rules.
const std::vector<std::string> kCarpetasJuego = {"plataforma", "base",         "rules",   "players",
                                                 "human",      "presentation", "storage", "shell"};
// Read together with the game's folders but kept out of that list, because the rule has one
// direction: headless may include the game, the game may not include headless.
constexpr const char* kCarpetaSinVentanas = "headless";

// What stands alone: the file formats and the tables, which know nothing of
// the game and can be read, written and fuzzed on their own.
const std::set<std::string> kSueltos = {
    "base/ErrorBorinda",         "storage/FicheroAnsi",    "storage/CamposFichero",
    "storage/NumeroImpreso",     "storage/LectorOpciones", "storage/OpcionesPartida",
    "storage/TablaRecords",      "storage/PartidaSalvada", "presentation/TablaFrases",
    "presentation/TablaEfectos", "presentation/Clips",     "presentation/Frases",
    "rules/TiposSena",           "storage/Lectura",        "storage/TextoDeFichero",
};

// The seam: the platform and its roles, under everything; base/ waits, draws
// and ends the program through them.
constexpr const char* kCarpetaCostura = "plataforma";

// What the rules must not reach: the show, storage, the person's input and
// the program around the match.
const std::set<std::string> kCarpetasDeLaMesa = {"presentation", "storage", "human", "shell"};

// The aggregate of every record: all may include it, and it includes all, so
// it is left out of the circles.
constexpr const char* kEstado = "base/Juego";

struct Fichero {
    std::string ruta;    // "rules/Mus.cpp"
    std::string unidad;  // "rules/Mus": a .cpp and its header are one
    std::string carpeta;
    bool qt = false;
    std::vector<std::string> propios;  // #include "..."
    std::vector<std::string> sistema;  // #include <...>
    // In a qt/ header: each class that draws a core's view, and that view's
    // name without "Vista".
    std::vector<std::pair<std::string, std::string>> vistas;
};

// "rules/Mus.h" and "rules/Mus.cpp" both give "rules/Mus", which is how a header and its source
// become one node. A path without a dot comes back whole.
std::string Unidad(const std::string& ruta)
{
    return ruta.substr(0, ruta.rfind('.'));
}

std::vector<Fichero> LeeFicheros(const fs::path& raiz)
{
    // Anchored to the start of the line, so an include behind // is not counted. Group 1 is the
    // opening mark, which tells own headers from system ones, and group 2 the path.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex kClase(R"(\bclass\s+(\w+)\s*:([^{;]*)\{)");
    static const std::regex kVista(R"(\bpublic\s+Vista(\w+))");
    std::vector<Fichero> ficheros;
    std::vector<std::string> carpetas = kCarpetasJuego;
    carpetas.emplace_back(kCarpetaSinVentanas);
    for (const std::string& carpeta : carpetas) {
        // A folder that is absent is skipped, so a small made-up tree needs only the folders it
        // uses.
        if (!fs::is_directory(raiz / carpeta)) continue;
        for (const auto& e : fs::recursive_directory_iterator(raiz / carpeta)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            Fichero f;
            f.ruta = fs::relative(e.path(), raiz).generic_string();
            f.unidad = Unidad(f.ruta);
            f.carpeta = carpeta;
            // Slashes on both sides: "shell/qt/RecordsQt.h" counts, a file merely named after qt
            // does not.
            f.qt = f.ruta.find("/qt/") != std::string::npos;
            std::ifstream texto(e.path());
            std::smatch m;
            std::string todo;
            for (std::string linea; std::getline(texto, linea);) {
                todo += linea + '\n';
                if (!std::regex_search(linea, m, kInclude)) continue;
                (m[1] == "\"" ? f.propios : f.sistema).push_back(m[2]);
            }
            if (f.qt && ext == ".h")
                for (std::sregex_iterator c(todo.begin(), todo.end(), kClase), fin; c != fin; ++c) {
                    // A named copy, because the match results in `m` point into the searched
                    // string and are read after the search.
                    const std::string bases = (*c)[2];
                    if (std::regex_search(bases, m, kVista)) f.vistas.emplace_back((*c)[1], m[1]);
                }
            ficheros.push_back(std::move(f));
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(ficheros.begin(), ficheros.end(),
              [](const Fichero& a, const Fichero& b) { return a.ruta < b.ruta; });
    return ficheros;
}

// "presentation/qt/Mesa.h" gives "presentation". An include without a slash comes back whole and
// so equals no folder name.
std::string CarpetaDe(const std::string& include)
{
    return include.substr(0, include.find('/'));
}

// The rules are independent of each other, so one include can be reported more than once: a base/
// file including "presentation/qt/Mesa.h" breaks both the Qt rule and the base/ rule.
void ReglasDeInclusion(const std::vector<Fichero>& ficheros, std::vector<Infraccion>& fallos)
{
    for (const Fichero& f : ficheros) {
        if (!f.qt) {
            for (const std::string& s : f.sistema)
                if (s.starts_with("Q"))
                    fallos.push_back({f.ruta, "incluye Qt (<" + s + ">) fuera de qt/"});
            for (const std::string& p : f.propios)
                if (p.find("/qt/") != std::string::npos)
                    fallos.push_back({f.ruta, "incluye " + p + " fuera de qt/"});
        }
        if (f.carpeta != kCarpetaSinVentanas) {
            for (const std::string& p : f.propios)
                if (CarpetaDe(p) == kCarpetaSinVentanas)
                    fallos.push_back({f.ruta, "el juego incluye " + p +
                                                  ", que solo existe para pruebas y simulador"});
        }
        // These units may include only one another. A source's own header passes because both
        // reduce to the same unit, which is in the set.
        if (kSueltos.contains(f.unidad)) {
            for (const std::string& p : f.propios)
                if (!kSueltos.contains(Unidad(p)))
                    fallos.push_back({f.ruta, "un formato o una tabla incluye " + p});
        }
        if (f.carpeta == kCarpetaCostura) {
            for (const std::string& p : f.propios)
                if (CarpetaDe(p) != kCarpetaCostura)
                    fallos.push_back({f.ruta, "la costura incluye " + p});
        }
        if (f.carpeta == "rules") {
            // The rules announce and ask; they never show, keep or take input.
            for (const std::string& p : f.propios)
                if (kCarpetasDeLaMesa.contains(CarpetaDe(p)))
                    fallos.push_back({f.ruta, "rules/ incluye " + p});
        }
        // base/ may include itself, the seam and the standalone units: "storage/Lectura.h" passes,
        // "players/Senas.h" does not.
        if (f.carpeta == "base" && f.unidad != kEstado) {
            for (const std::string& p : f.propios) {
                const bool permitido = CarpetaDe(p) == "base" || CarpetaDe(p) == kCarpetaCostura ||
                                       kSueltos.contains(Unidad(p));
                if (!permitido) fallos.push_back({f.ruta, "base/ incluye " + p});
            }
        }
    }
}

// Class and file must both carry the view's name plus "Qt". For VistaMenu that is class MenuQt in
// MenuQt.h; if either differs, or both do, there is one report.
void NombresDeVistas(const std::vector<Fichero>& ficheros, std::vector<Infraccion>& fallos)
{
    for (const Fichero& f : ficheros)
        for (const auto& [clase, vista] : f.vistas) {
            const std::string debido = vista + "Qt";
            const std::string nombreFichero = f.unidad.substr(f.unidad.rfind('/') + 1);
            if (clase != debido || nombreFichero != debido)
                fallos.push_back({f.ruta, "la vista Vista" + vista + " se dibuja en " + debido +
                                              ", en qt/" + debido + ".h"});
        }
}

// Tarjan over units: every strongly connected set that spans two folders.
void Circulos(const std::vector<Fichero>& ficheros, std::vector<Infraccion>& fallos)
{
    std::map<std::string, std::set<std::string>> aristas;
    for (const Fichero& f : ficheros) {
        // Creates the node even when the unit includes nothing. Header and source add their edges
        // to the same entry.
        aristas[f.unidad];
        for (const std::string& p : f.propios) {
            const std::string destino = Unidad(p);
            // A source including its own header would be an edge to itself. With no edge leading
            // into kEstado, it can never be part of a circle.
            if (destino != f.unidad && destino != kEstado) aristas[f.unidad].insert(destino);
        }
    }
    std::map<std::string, int> indice, bajo;
    std::vector<std::string> pila;
    std::set<std::string> enPila;
    int contador = 0;
    // Example with rules/Partida and storage/Salvar including each other: Partida gets index 0 and
    // Salvar 1. Salvar's edge back finds Partida on the stack and lowers its `bajo` to 0, so
    // Salvar closes nothing. Back in Partida both values are 0, and the two are popped as one
    // component.
    std::function<void(const std::string&)> visita = [&](const std::string& v) {
        indice[v] = bajo[v] = contador++;
        pila.push_back(v);
        enPila.insert(v);
        // The recursion may add entries to `aristas` for included files that the tree does not
        // hold. std::map keeps references and iterators valid on insertion, so this loop survives
        // it; a hash map would not guarantee that for iterators.
        for (const std::string& w : aristas[v]) {
            if (!indice.contains(w)) {
                visita(w);
                bajo[v] = std::min(bajo[v], bajo[w]);
            } else if (enPila.contains(w)) {
                // Units already off the stack belong to a closed component and must not lower
                // `bajo`, or separate groups would merge.
                bajo[v] = std::min(bajo[v], indice[w]);
            }
        }
        if (bajo[v] != indice[v]) return;
        std::vector<std::string> componente;
        std::string w;
        do {
            w = pila.back();
            pila.pop_back();
            enPila.erase(w);
            componente.push_back(w);
        } while (w != v);
        std::set<std::string> carpetas;
        for (const std::string& u : componente)
            carpetas.insert(CarpetaDe(u));
        // Circles within one folder are allowed, and a unit alone has just one folder.
        if (carpetas.size() < 2) return;
        std::sort(componente.begin(), componente.end());
        std::string nombres;
        for (const std::string& u : componente)
            nombres += (nombres.empty() ? "" : " ") + u;
        fallos.push_back({nombres, "círculo de ficheros entre carpetas"});
    };
    // The starting points are copied first, because the visits can insert into the map being
    // listed.
    std::vector<std::string> unidades;
    for (const auto& [u, _] : aristas)
        unidades.push_back(u);
    for (const std::string& u : unidades)
        if (!indice.contains(u)) visita(u);
}

}  // namespace

// Findings come in the order of the passes. A root holding none of the folders gives an empty
// list, just like a tree that keeps the rules.
std::vector<Infraccion> CompruebaMapa(const fs::path& raiz)
{
    const std::vector<Fichero> ficheros = LeeFicheros(raiz);
    std::vector<Infraccion> fallos;
    ReglasDeInclusion(ficheros, fallos);
    NombresDeVistas(ficheros, fallos);
    Circulos(ficheros, fallos);
    return fallos;
}
