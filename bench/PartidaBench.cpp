// The whole game on the headless platform, as the simulator plays it but
// without its checks: the three characters, seat 0 answering the panel as a
// sensible player, speech and the table's timer on virtual time, the options
// and records written at every match start, the history file off.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/Juego.h"
#include "headless/PlataformaSinVentanas.h"
#include "headless/PoliticasHumano.h"
#include "rules/Partida.h"
#include "shell/Arranque.h"
#include "shell/MesaDeJuego.h"

namespace fs = std::filesystem;

static void BM_PartidaConPersonajes(benchmark::State& estado)
{
    std::string carpeta = (fs::temp_directory_path() / "borinda-bench-XXXXXX").string();
    if (!::mkdtemp(carpeta.data())) {
        estado.SkipWithError("sin carpeta temporal");
        return;
    }
    carpeta += "/";
    fs::create_directories(carpeta + "Datos");
    fs::create_directories(carpeta + "Partidas");
    {
        PlataformaSinVentanas plataforma;
        plataforma.Traza().GrabaMesa(false);
        Juego juego(plataforma, 7);
        juego.carpetas.trabajo = juego.carpetas.instalacion = carpeta;
        juego.carpetas.datos = carpeta + "Datos/";
        juego.carpetas.partidas = carpeta + "Partidas/";
        juego.registro.historialEnFichero = false;
        IniciaEstado(juego);
        CargaDatosDeArranque(juego);
        juego.opciones.VocesActivadas = false;
        MesaDeJuego mesa(juego);
        PoliticaJugador humano(juego);
        plataforma.Mesa().PonPoliticaHumano(&humano);
        long long manos = 0;
        juego.servicios.AlTerminarMano = [&](Juego&) { ++manos; };
        for (auto _ : estado) {
            ReiniciaPartida(juego);
            BucleDePartida(juego);
        }
        estado.SetItemsProcessed(manos);
        estado.counters["manos_por_partida"] =
            static_cast<double>(manos) / static_cast<double>(estado.iterations());
    }
    fs::remove_all(carpeta);
}
BENCHMARK(BM_PartidaConPersonajes)->Unit(benchmark::kMicrosecond);
