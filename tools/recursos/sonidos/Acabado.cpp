#include "tools/recursos/sonidos/Acabado.h"

#include <algorithm>
#include <cmath>

#include "tools/recursos/sonidos/Procesos.h"
#include "tools/recursos/sonidos/Sintesis.h"

namespace {

// Room for the reverberation to die away.
constexpr double kCola = 0.2;
// Below this length the 44-byte header makes the estimate miss by over 10 %.
constexpr double kDuracionMinima = 0.62;

}  // namespace

void RecortaSilencios(Senal& s, float umbral)
{
    auto& m = s.muestras;
    const auto alto = [umbral](float x) { return std::abs(x) > umbral; };
    const auto primero = std::find_if(m.begin(), m.end(), alto);
    if (primero == m.end()) return;
    const auto ultimo = std::find_if(m.rbegin(), m.rend(), alto).base();
    const long margen = s.frecuencia / 100;
    const auto desde = std::max(m.begin(), primero - std::min<long>(margen, primero - m.begin()));
    const auto hasta = ultimo + std::min<long>(margen, m.end() - ultimo);
    m = std::vector<float>(desde, hasta);
}

void AcabaClip(const Senal& senal, const std::vector<std::string>& efectos,
               const std::filesystem::path& salida, const std::filesystem::path& temporales)
{
    Senal rellena = senal;
    // Recipes add layers freely; headroom here keeps the 16-bit step from clipping
    // and leaves the room effect space before sox scales the result.
    Normaliza(rellena, 0.5);
    const double total = std::max(senal.Segundos() + kCola, kDuracionMinima);
    rellena.muestras.resize(static_cast<std::size_t>(std::ceil(total * senal.frecuencia)), 0.0f);

    const std::string base = (temporales / salida.stem()).string();
    const std::filesystem::path entrada = base + ".entrada.wav";
    const std::filesystem::path acabado = base + ".acabado.wav";
    EscribeWav16(entrada, rellena);
    std::vector<std::string> orden = {"sox",
                                      "-R",
                                      "-D",
                                      "-V1",
                                      entrada.string(),
                                      "-r",
                                      "22050",
                                      "-c",
                                      "1",
                                      "-b",
                                      "8",
                                      "-e",
                                      "unsigned-integer",
                                      acabado.string()};
    orden.insert(orden.end(), efectos.begin(), efectos.end());
    // Quiet edges: a clip never starts or stops in the middle of a wave. The
    // end is given in samples: after reverb, sox's "-0" lands halfway.
    const std::string fin = std::to_string(rellena.muestras.size()) + "s";
    orden.insert(orden.end(), {"fade", "q", "0.002", fin, "0.04", "norm", "-1"});
    Ejecuta(orden);
    std::filesystem::remove(entrada);
    std::filesystem::rename(acabado, salida);
}
