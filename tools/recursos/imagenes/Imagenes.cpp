// The "imagenes" generator: draws every picture of Imagenes/ with the families
// of this folder, skipping pictures whose key did not change since the last
// run, and on request lays the whole set out on a contact sheet.
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "HuellasImagenes.h"
#include "presentation/NombresImagenes.h"
#include "tools/recursos/Generador.h"
#include "tools/recursos/imagenes/Hoja.h"
#include "tools/recursos/imagenes/Pintura.h"

namespace {

// The file sits in destino itself, outside the picture folder, because the sweep at the end of
// GeneraImagenes removes whatever it does not expect in that folder.
constexpr const char* kFicheroClaves = ".claves-imagenes";

// The key covers the shared fingerprint, the picture's name and its parametros, where the families
// put the fingerprints of their own code. A change in one of them gives another key and so a
// redraw.
std::string Clave(const TrabajoImagen& t)
{
    // FNV-1a over what the picture depends on, the saving below included.
    std::uint64_t h = 1469598103934665603ull;
    const std::string texto = std::string(kHuellaImagenes) + "|" + t.nombre + "|" + t.parametros;
    for (unsigned char c : texto) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hexadecimal digits and the closing zero. The padding keeps every key a single
    // unbroken word, which LeeClaves needs to read it back.
    char cifras[17];
    std::snprintf(cifras, sizeof cifras, "%016llx", static_cast<unsigned long long>(h));
    return cifras;
}

// A missing file gives an empty map, so the first run finds no earlier key and draws everything.
// Name and key are split at white space, so a picture name cannot contain a space.
std::map<std::string, std::string> LeeClaves(const std::filesystem::path& fichero)
{
    std::map<std::string, std::string> claves;
    std::ifstream entrada(fichero);
    std::string nombre, clave;
    while (entrada >> nombre >> clave)
        claves[nombre] = clave;
    return claves;
}

// Writes beside the target and renames at the end, so a failed write throws with the former
// picture still intact. A leftover .tmp file is not an expected name, and the sweep of a later
// successful run removes it.
void Guarda(const QImage& imagen, const std::filesystem::path& ruta)
{
    const QString nombre = QString::fromStdString(ruta.string());
    const QString temporal = nombre + ".tmp";
    // The format comes from the final name and is handed to the writer, since the temporary name
    // ends in .tmp and says nothing about it.
    const QString extension = QFileInfo(nombre).suffix().toLower();
    QImageWriter escritor(temporal, extension.toLatin1());
    if (extension == "jpg") {
        escritor.setQuality(90);
        escritor.setOptimizedWrite(true);
    }
    // PNG keeps the transparency around the drawn shapes; the other formats are saved without an
    // alpha channel.
    const QImage guardada = extension == "png" ? imagen.convertToFormat(QImage::Format_ARGB32)
                                               : imagen.convertToFormat(QImage::Format_RGB32);
    if (!escritor.write(guardada))
        throw std::runtime_error("no se pudo escribir " + ruta.string() + ": " +
                                 escritor.errorString().toStdString());
    std::filesystem::rename(temporal.toStdString(), ruta);
}

ListaTrabajos TodosLosTrabajos()
{
    ListaTrabajos lista;
    AnadeCartas(lista);
    AnadePersonajes(lista);
    AnadeCaras(lista);
    AnadeEscenarios(lista);
    AnadeMuebles(lista);
    AnadeIconos(lista);
    AnadeObjetos(lista);
    return lista;
}

void GeneraImagenes(const OpcionesGeneracion& opciones)
{
    const std::filesystem::path carpeta = opciones.destino / kCarpetaImagenes;
    std::filesystem::create_directories(carpeta);
    const ListaTrabajos lista = TodosLosTrabajos();

    // The set must be exactly the names the game asks for.
    std::set<std::string> esperados;
    for (const auto& nombre : TodasLasImagenes())
        esperados.insert(nombre);
    std::set<std::string> hechos;
    for (const auto& t : lista)
        hechos.insert(t.nombre);
    // Comparing the sets finds missing and surplus names; comparing the sizes finds two jobs with
    // one name, which the set would merge. Such a pair would also write the same temporary file
    // from two threads.
    if (hechos != esperados || hechos.size() != lista.size())
        throw std::runtime_error("las imágenes dibujadas no son las que pide el juego");

    const auto ficheroClaves = opciones.destino / kFicheroClaves;
    const auto anteriores = LeeClaves(ficheroClaves);
    // These pointers refer to elements of lista, which is const and outlives the threads.
    std::vector<const TrabajoImagen*> pendientes;
    for (const auto& t : lista) {
        const auto anterior = anteriores.find(t.nombre);
        if (anterior == anteriores.end() || anterior->second != Clave(t) ||
            !std::filesystem::exists(carpeta / t.nombre))
            pendientes.push_back(&t);
    }

    std::atomic<std::size_t> siguiente{0};
    std::mutex cerrojo;
    std::string error;
    auto obrero = [&] {
        // Each increment hands out one index to one worker. With 3 pending pictures the workers
        // share 0, 1 and 2, and whoever gets 3 or more stops.
        for (std::size_t i = siguiente++; i < pendientes.size(); i = siguiente++) {
            // An exception that left a thread would end the program, so it is kept as text and the
            // remaining pictures are still drawn. If several fail, the last message stays.
            try {
                Guarda(pendientes[i]->dibuja(), carpeta / pendientes[i]->nombre);
            } catch (const std::exception& e) {
                std::lock_guard bloqueo(cerrojo);
                error = e.what();
            }
        }
    };
    std::vector<std::thread> hilos;
    // Counting starts at 1 because the calling thread works too: 4 hilos means 3 extra threads,
    // and 1 or less draws everything here.
    for (int h = 1; h < opciones.hilos; ++h)
        hilos.emplace_back(obrero);
    obrero();
    for (auto& h : hilos)
        h.join();
    // All threads are joined, so error is read without the lock. Throwing here leaves the old key
    // file in place, and the next run tries the changed pictures again.
    if (!error.empty()) throw std::runtime_error(error);

    // Pictures that are no longer made would break the installation count.
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
        const std::string nombre = entrada.path().filename().string();
        if (!esperados.contains(nombre)) std::filesystem::remove(entrada.path());
    }
    // The file is emptied first, so the keys of unchanged pictures are written again along with
    // the new ones.
    std::ofstream salida(ficheroClaves, std::ios::trunc);
    for (const auto& t : lista)
        salida << t.nombre << ' ' << Clave(t) << '\n';
    std::printf("borinda-recursos: %zu imágenes dibujadas, %zu sin cambios\n", pendientes.size(),
                lista.size() - pendientes.size());

    if (opciones.hoja) DibujaHoja(carpeta, TodasLasImagenes(), *opciones.hoja);
}

RegistroGenerador registro("imagenes", &GeneraImagenes);

}  // namespace
