// The "musica" generator: the introduction tune, played from its score by our
// own synthesiser, given a room with sox and encoded with lame into
// <destino>/Musica/. Neither sox (-R, -D) nor lame (-t: no tag) adds anything
// that changes from run to run, so the same score gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "presentation/TablaEfectos.h"
#include "tools/recursos/Generador.h"
#include "tools/recursos/musica/Interpreta.h"
#include "tools/recursos/musica/Partitura.h"
#include "tools/recursos/sonidos/Claves.h"
#include "tools/recursos/sonidos/Procesos.h"

namespace fs = std::filesystem;

namespace {

// Raised whenever the synthesiser or the encoding changes.
constexpr const char* kVersionMusica = "musica-4";

void GeneraMusica(const OpcionesGeneracion& opciones)
{
    const fs::path carpeta = opciones.destino / kCarpetaMusica;
    const fs::path salida = carpeta / kMusicaIntro;
    fs::create_directories(carpeta);
    const Partitura& partitura = PartituraIntro();
    const std::string clave =
        Huella(std::string(kVersionMusica) + "|" + DescribePartitura(partitura));
    ClavesGeneradas claves(opciones.destino / ".claves-musica");
    if (claves.Vigente(salida, clave)) {
        claves.Anota(salida, clave);
        claves.Guarda();
        return;
    }

    const Estereo musica = Interpreta(partitura);
    const double segundos = musica.izquierda.Segundos();
    if (segundos < 30 || segundos > 90) {
        throw std::runtime_error("la música dura " + std::to_string(segundos) +
                                 " s, fuera de 30 a 90 s");
    }
    const fs::path cruda = opciones.destino / ".musica-cruda.wav";
    const fs::path sala = opciones.destino / ".musica-sala.wav";
    const fs::path codificada = opciones.destino / ".musica.mp3";
    EscribeWav16Estereo(cruda, musica.izquierda, musica.derecha);
    Ejecuta({"sox", "-R", "-D", "-V1", cruda.string(), "-b", "16", sala.string(), "reverb", "35",
             "50", "70", "100", "10", "norm", "-1"});
    Ejecuta({"lame", "--quiet", "-t", "--noreplaygain", "-q", "2", "-b", "160", sala.string(),
             codificada.string()});
    fs::remove(cruda);
    fs::remove(sala);
    fs::rename(codificada, salida);
    claves.Anota(salida, clave);
    claves.Guarda();
    std::printf("borinda-recursos: musica: %s, %.1f s\n", kMusicaIntro, segundos);
}

const RegistroGenerador registro("musica", &GeneraMusica);

}  // namespace
