// The "sonidos" generator: every clip the speech routine and the effect
// routine can ask for, into <destino>/Sonidos/. Walks the line table and the
// effect table themselves, so a clip added there is recorded on the next
// build. Incremental: a clip whose key (text, voice, version) is unchanged is
// kept. Every clip, new or kept, is checked before the generator succeeds.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "presentation/Clips.h"
#include "presentation/Frases.h"
#include "presentation/TablaEfectos.h"
#include "presentation/TablaFrases.h"
#include "tools/recursos/Generador.h"
#include "tools/recursos/sonidos/Acabado.h"
#include "tools/recursos/sonidos/Claves.h"
#include "tools/recursos/sonidos/Efectos.h"
#include "tools/recursos/sonidos/Procesos.h"
#include "tools/recursos/sonidos/Voces.h"

namespace fs = std::filesystem;

namespace {

// Raised whenever the way voices are recorded changes.
constexpr const char* kVersionVoces = "voces-3";

struct Trabajo {
    std::string clave;
    std::string origen;  // what asked for the clip, for the error messages
    std::function<void(const fs::path& salida, const fs::path& temporales)> hacer;
};

using Trabajos = std::map<std::string, Trabajo>;  // by file name

// A clip asked for twice must be the same clip both times.
void Anade(Trabajos& trabajos, const std::string& fichero, Trabajo trabajo)
{
    const auto [it, nuevo] = trabajos.try_emplace(fichero, std::move(trabajo));
    if (!nuevo && it->second.clave != trabajo.clave) {
        throw std::runtime_error("el clip " + fichero + " se pide con dos contenidos distintos (" +
                                 it->second.origen + "; " + trabajo.origen + ")");
    }
}

void AnadeDicho(Trabajos& trabajos, const std::string& nombre, const Voz& voz,
                const std::string& texto, const std::string& origen)
{
    Anade(trabajos, FicheroClip(nombre),
          {Huella(std::string(kVersionVoces) + "|" + DescribeVoz(voz) + "|" + texto), origen,
           [voz, texto](const fs::path& salida, const fs::path& temporales) {
               Graba(voz, texto, salida, temporales);
           }});
}

void AnadeFrases(Trabajos& trabajos)
{
    for (const FilaFrase& fila : TablaFrases()) {
        for (std::size_t v = 0; v < fila.variantes.size(); ++v) {
            const VarianteFrase& variante = fila.variantes[v];
            const std::string origen = "frase " + std::to_string(fila.linea);
            for (const PiezaFrase& pieza : variante.piezas) {
                if (pieza.tipo == TipoPieza::Numero) continue;  // all numbers are made below
                const std::string texto = TextoParaHablar(pieza.texto);
                if (pieza.tipo == TipoPieza::Fija) {
                    // Introductions are said once by each character; other fixed
                    // clips by the pair that may say them.
                    const Voz voz = fila.linea == Frase::Presentacion
                                        ? VozDePresentacion(static_cast<int>(v) + 1)
                                        : VozDePareja(DigitoPareja(variante.pareja));
                    AnadeDicho(trabajos, pieza.nombre, voz, texto, origen);
                    continue;
                }
                for (const int asiento : {0, 1}) {
                    if (variante.pareja >= 0 && variante.pareja != asiento) continue;
                    AnadeDicho(trabajos, NombreClip(pieza, asiento, 0),
                               VozDePareja(DigitoPareja(asiento)), texto, origen);
                }
            }
        }
    }
    for (int numero = 0; numero <= kMayorNumeroHablado; ++numero) {
        for (const char digito : {'0', '1'}) {
            AnadeDicho(trabajos, NombreClipNumero(numero, digito), VozDePareja(digito),
                       std::to_string(numero), "números");
        }
    }
}

void AnadeEfectos(Trabajos& trabajos)
{
    const auto& recetas = RecetasEfectos();
    for (const FilaEfecto& fila : TablaEfectos()) {
        for (const auto* lista : {&fila.clips, &fila.segundos}) {
            for (const std::string& nombre : *lista) {
                const std::string fichero = FicheroClip(nombre);
                const std::string receta = fichero.substr(0, fichero.size() - 4);
                const auto it = recetas.find(receta);
                if (it == recetas.end()) {
                    throw std::runtime_error("no hay receta para el efecto " + nombre);
                }
                Anade(trabajos, fichero,
                      {Huella(std::string(kVersionEfectos) + "|" + receta),
                       "efecto " + std::to_string(fila.numero),
                       [hacer = it->second](const fs::path& salida, const fs::path& temporales) {
                           const SonidoEfecto sonido = hacer(temporales);
                           AcabaClip(sonido.senal, sonido.efectos, salida, temporales);
                       }});
            }
        }
    }
}

// Clips no table asks for any more would only be shipped and counted.
void BorraSobrantes(const fs::path& carpeta, const Trabajos& trabajos)
{
    std::vector<fs::path> sobrantes;
    for (const auto& entrada : fs::directory_iterator(carpeta)) {
        if (entrada.path().extension() == ".wav" &&
            !trabajos.contains(entrada.path().filename().string())) {
            sobrantes.push_back(entrada.path());
        }
    }
    for (const fs::path& fichero : sobrantes)
        fs::remove(fichero);
}

void GeneraSonidos(const OpcionesGeneracion& opciones)
{
    const fs::path carpeta = opciones.destino / "Sonidos";
    const fs::path temporales = opciones.destino / ".temporal-sonidos";
    fs::create_directories(carpeta);
    fs::create_directories(temporales);

    Trabajos trabajos;
    AnadeFrases(trabajos);
    AnadeEfectos(trabajos);
    BorraSobrantes(carpeta, trabajos);

    std::vector<const Trabajos::value_type*> lista;
    for (const auto& par : trabajos)
        lista.push_back(&par);
    ClavesGeneradas claves(opciones.destino / ".claves-sonidos");
    std::atomic<int> hechos = 0;
    std::mutex cerrojo;
    std::string defectuosos;
    try {
        EnParalelo(static_cast<int>(lista.size()), opciones.hilos, [&](int i) {
            const auto& [fichero, trabajo] = *lista[static_cast<std::size_t>(i)];
            const fs::path salida = carpeta / fichero;
            // A clip kept from an earlier run is checked again like a new one.
            std::string defectos = claves.Vigente(salida, trabajo.clave)
                                       ? DefectosClip(AnalizaClip(salida))
                                       : "sin hacer";
            if (!defectos.empty()) {
                trabajo.hacer(salida, temporales);
                ++hechos;
                defectos = DefectosClip(AnalizaClip(salida));
            }
            if (defectos.empty()) {
                claves.Anota(salida, trabajo.clave);
            } else {
                const std::lock_guard guarda(cerrojo);
                defectuosos += "\n  " + fichero + " (" + trabajo.origen + "): " + defectos;
            }
        });
    } catch (...) {
        claves.Guarda();
        throw;
    }
    claves.Guarda();
    fs::remove_all(temporales);
    if (!defectuosos.empty()) throw std::runtime_error("clips defectuosos:" + defectuosos);
    std::printf("borinda-recursos: sonidos: %zu clips, %d hechos de nuevo, todos comprobados\n",
                lista.size(), hechos.load());
}

const RegistroGenerador registro("sonidos", &GeneraSonidos);

}  // namespace
