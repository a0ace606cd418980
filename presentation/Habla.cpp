/*
 * Says a numbered line by picking a variant of its row and, for each piece, showing the text in
 * the bubble and playing the clip while the mouth moves. Habla and ReproduceSonido communicate
 * through juego.habla: the first sets speaker, vowels and wait flag, and the second reads them to
 * tell a spoken piece from an effect. Speaker and vowels must therefore be in place before a clip
 * starts, and the speaker goes back to -1 once the line is over. Clip sizes come from a cache and
 * set the pace.
 */
#include "presentation/Habla.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/Clips.h"
#include "presentation/TablaFrases.h"

namespace {

constexpr const char* kError = "*** ERROR ***  ";

// The pause that closes every clip of a spoken line, by level.
int PausaDeNivel(int nivel)
{
    // From level 0 to level 3; a level outside that range pauses 400 ms, as level 2 does.
    static constexpr int kPausas[] = {1600, 800, 400, 200};
    return nivel >= 0 && nivel <= 3 ? kPausas[nivel] : kPausas[2];
}

// Whole milliseconds as the pauses take them: to the nearest, halves to even.
int Redondea(double ms)
{
    // Halves go to even under the default rounding mode: 62.5 gives 62 and 63.5 gives 64.
    return static_cast<int>(std::nearbyint(ms));
}

SituacionFrase Situacion(const Juego& juego, int jugador, int parametro)
{
    SituacionFrase s;
    s.hablante = jugador;
    s.parametro = parametro;
    s.nivel = juego.opciones.NivelJuego;
    s.taberna = juego.opciones.LenguajeTaberna;
    s.hablanteEsMano = juego.orden.Mano == jugador;
    s.musCorrido = juego.mus.MusCorrido;
    s.enviteActual = juego.apuestas.EnviteActual;
    s.ultimaFrase = juego.habla.UltimaFrase;
    // The character is looked up by place, not by seat. A seat outside 0..3 keeps the default
    // character instead of indexing out of range.
    if (jugador >= 0 && jugador < 4)
        s.personaje =
            juego.opciones
                .JugadorGlobalQueJuega[static_cast<std::size_t>(LugarDeAsiento(juego, jugador))];
    return s;
}

}  // namespace

void Habla(Juego& juego, int jugador, int frase, int parametro)
{
    juego.plataforma.sonido.FraseNumerada(jugador, frase, parametro);
    Protegido(juego, "H", [&] {
        EstadoHabla& h = juego.habla;
        h.EsperarSonido = true;
        // Runs from the oldest row down, so each row is copied before it is overwritten; upwards,
        // row 0 would fill them all.
        for (int i = 6; i >= 0; --i)
            h.HistorialFrases[static_cast<std::size_t>(i + 1)] =
                h.HistorialFrases[static_cast<std::size_t>(i)];
        h.HistorialFrases[0] = {static_cast<std::int16_t>(jugador),
                                static_cast<std::int16_t>(frase)};
        h.HablanteActual = static_cast<std::int16_t>(jugador);
        h.VocalesFrase.assign(1, '-');  // GCC 12 warns wrongly on = "-"

        const FilaFrase* fila = BuscaFrase(frase);
        // An unknown line is only logged: the closing steps below still run and it still becomes
        // UltimaFrase.
        if (fila == nullptr) {
            RegistroEventos(
                juego, std::string(kError) +
                           "H: No se ha encontrado la frase a hablar num=" + std::to_string(frase));
        } else {
            if (fila->cara != 0) PonExpresion(juego, jugador, fila->cara);
            // UltimaFrase is not updated until the end, so the choice of variant still sees the
            // line before this one.
            const VarianteFrase* variante =
                EligeVariante(*fila, Situacion(juego, jugador, parametro),
                              [&](int n) { return Aleatorio(juego, n); });
            if (variante != nullptr) {
                for (const PiezaFrase& pieza : variante->piezas) {
                    MuestraBocadillo(juego, jugador, TextoBocadillo(pieza, parametro));
                    // Set before the call below, which takes its mouth positions from here.
                    h.VocalesFrase = pieza.vocales;
                    ReproduceSonido(juego, NombreClip(pieza, jugador, parametro));
                }
            }
        }

        juego.plataforma.sistema.ProcesaEventos();
        Pausa(juego, 100);
        QuitaBocadillo(juego, jugador);
        h.UltimaFrase = static_cast<std::int16_t>(frase);
        // From here on a clip counts as an effect again.
        h.HablanteActual = -1;
    });
}

void MuestraBocadillo(Juego& juego, int jugador, const std::string& texto)
{
    Protegido(juego, "HB",
              [&] { juego.plataforma.mesa.MuestraBurbuja(LugarDeAsiento(juego, jugador), texto); });
}

void QuitaBocadillo(Juego& juego, int jugador)
{
    Protegido(juego, "QB",
              [&] { juego.plataforma.mesa.QuitaBurbuja(LugarDeAsiento(juego, jugador)); });
}

const ClipConocido& BuscaClip(Juego& juego, const std::string& nombre)
{
    auto& cache = juego.habla.clips;
    const auto it = cache.find(nombre);
    if (it != cache.end()) return it->second;
    ClipConocido clip;
    clip.ruta = juego.carpetas.instalacion + kCarpetaSonidos + FicheroClip(nombre);
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing. The -1 is
    // cached too, so a file added later in the run is not noticed.
    const auto bytes = std::filesystem::file_size(clip.ruta, ec);
    clip.bytes = ec ? -1 : static_cast<std::int64_t>(bytes);
    return cache.emplace(nombre, std::move(clip)).first->second;
}

void ReproduceSonido(Juego& juego, const std::string& nombre)
{
    EstadoHabla& h = juego.habla;
    // A dropped clip also skips its wait, so the caller goes on at once.
    if (h.SonidoEnCurso) return;
    h.SonidoEnCurso = true;
    const double inicio = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
    // References into an unordered_map survive later insertions, so clip stays valid through the
    // pauses below even if other clips are added.
    const ClipConocido& clip = BuscaClip(juego, nombre);
    const std::string& ruta = clip.ruta;
    const std::int64_t bytes = clip.bytes;

    // Every step goes on whatever failed before it.
    const auto paso = [&](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (const ProgramaTerminado&) {
            // The end of the program must keep unwinding; any other failure stops here, so that
            // SonidoEnCurso is still cleared at the end.
            throw;
        } catch (...) {
        }
    };
    if (juego.opciones.VocesActivadas) {
        paso([&] {
            if (!h.VocalesFrase.empty() && h.HablanteActual > 0)
                PonBocaVocal(juego, h.HablanteActual, h.VocalesFrase.front());
        });
        paso([&] {
            if (bytes < 0) {
                RegistroEventos(juego,
                                std::string(kError) + "No existe el fichero de sonido = " + ruta);
                return;
            }
            const bool iniciado = juego.plataforma.sonido.ReproduceClip(ruta);
            juego.plataforma.sistema.ProcesaEventos();
            if (!iniciado)
                RegistroEventos(juego, std::string(kError) + "Sonido Defectuoso = " + ruta);
        });
    }
    // Outside the voices test, so with voices off the mouth and the pauses still pace the line.
    if (h.EsperarSonido) {
        paso([&] {
            const double estimado = DuracionEstimadaMs(bytes);
            double transcurrido =
                (juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche() - inicio) * 1000;
            // From 86399.5 s to 0.2 s the difference is negative; taken as 0, the full estimate is
            // waited.
            if (transcurrido < 0) transcurrido = 0;  // midnight passed
            const double restante = std::max(0.0, estimado - transcurrido);
            const int hablante = h.HablanteActual;
            if (hablante < 0) {
                Pausa(juego, Redondea(restante));
                return;
            }
            // A copy keeps the text and n consistent even if VocalesFrase is reassigned during a
            // pause.
            const std::string vocales = h.VocalesFrase;
            const std::size_t n = vocales.size();
            if (n >= 2) {
                // With 1200 ms left and 4 vowels, three changes follow the first mouth, 400 ms
                // each.
                const int intervalo = Redondea(IntervaloVocales(restante, static_cast<int>(n)));
                for (std::size_t k = 1; k < n; ++k) {
                    // The cast is needed because tolower is undefined for negative char values.
                    PonBocaVocal(
                        juego, hablante,
                        static_cast<char>(std::tolower(static_cast<unsigned char>(vocales[k]))));
                    Pausa(juego, intervalo);
                }
            }
            PonExpresion(juego, hablante, 13);
            Pausa(juego, PausaDeNivel(juego.opciones.NivelJuego));
        });
    }
    h.SonidoEnCurso = false;
}

double IntervaloVocales(double restanteMs, int vocales)
{
    // Fewer than two vowels leave no gap to fill, and one would divide by zero.
    if (vocales < 2) return 0;
    return std::max(50.0, restanteMs / (vocales - 1));
}

void PonBocaVocal(Juego& juego, int jugador, char vocal)
{
    // Only lower-case vowels match; anything else, such as the "-" of a line without vowels yet,
    // keeps the resting code 13.
    Protegido(juego, "PBFL", [&] {
        int codigo = 13;
        switch (vocal) {
            case 'a':
                codigo = 14;
                break;
            case 'e':
            case 'i':
                codigo = 17;
                break;
            case 'o':
                codigo = 19;
                break;
            case 'u':
                codigo = 20;
                break;
            default:
                break;
        }
        PonExpresion(juego, jugador, codigo);
    });
}
