// borinda-recursos --destino DIR [--solo NOMBRE]... [--hoja FICHERO.png] [--hilos N]
// Makes every picture, clip and tune of the game into DIR, then the manifest
// that the installation check reads. Same input, same bytes.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "storage/Instalacion.h"
#include "tools/recursos/Generador.h"

namespace {

std::map<std::string, FuncionGeneradora>& Generadores()
{
    // Registrations run during static initialisation, whose order across source files is not
    // fixed. A static inside the function is built on first use, so the map exists whichever
    // registration comes first.
    static std::map<std::string, FuncionGeneradora> generadores;
    return generadores;
}

constexpr const char* kUso =
    "uso: borinda-recursos --destino CARPETA [--solo GENERADOR]... "
    "[--hoja FICHERO.png] [--hilos N]\n";

[[noreturn]] void Uso(const std::string& error)
{
    // Usage errors exit with 2, while a failed generation returns 1, so scripts can tell them
    // apart.
    std::fprintf(stderr, "borinda-recursos: %s\n", error.c_str());
    std::fputs(kUso, stderr);
    std::exit(2);
}

}  // namespace

RegistroGenerador::RegistroGenerador(const char* nombre, FuncionGeneradora generar)
{
    // Runs before main for registrations at namespace scope. A repeated name replaces the earlier
    // function.
    Generadores()[nombre] = generar;
}

int main(int argc, char* argv[])
{
    // Drawing needs fonts and images only, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder; without one it would make a shared one in
    // /tmp. A private one lives as long as the run.
    std::optional<QTemporaryDir> ejecucion;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && ejecucion.emplace().isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ejecucion->path()));
    QGuiApplication aplicacion(argc, argv);

    OpcionesGeneracion opciones;
    opciones.hilos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::set<std::string> solo;
    for (int i = 1; i < argc; ++i) {
        const std::string opcion = argv[i];
        if (opcion == "--help" || opcion == "-h") {
            std::fputs(kUso, stdout);
            std::printf("generadores:");
            for (const auto& [nombre, generar] : Generadores())
                std::printf(" %s", nombre.c_str());
            std::printf("\n");
            return 0;
        }
        if (i + 1 >= argc) Uso("falta el valor de " + opcion);
        const std::string valor = argv[++i];
        if (opcion == "--destino") {
            opciones.destino = valor;
        } else if (opcion == "--solo") {
            if (!Generadores().contains(valor)) Uso("no hay generador llamado " + valor);
            solo.insert(valor);
        } else if (opcion == "--hoja") {
            opciones.hoja = valor;
        } else if (opcion == "--hilos") {
            opciones.hilos = std::atoi(valor.c_str());
            if (opciones.hilos < 1) Uso("--hilos necesita un número mayor que cero");
        } else {
            Uso("opción desconocida " + opcion);
        }
    }
    if (opciones.destino.empty()) Uso("falta --destino");
    std::filesystem::create_directories(opciones.destino);

    try {
        for (const auto& [nombre, generar] : Generadores()) {
            if (!solo.empty() && !solo.contains(nombre)) continue;
            const auto inicio = std::chrono::steady_clock::now();
            generar(opciones);
            const std::chrono::duration<double> tiempo = std::chrono::steady_clock::now() - inicio;
            std::printf("borinda-recursos: %s en %.1f s\n", nombre.c_str(), tiempo.count());
        }
        EscribeManifiesto(opciones.destino.string() + "/");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borinda-recursos: %s\n", e.what());
        return 1;
    }
    return 0;
}
