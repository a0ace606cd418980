// borinda-sim [--partidas N] [--semilla S] [--piedras 30|40] [--vacas 0|1|3]
//             [--reyes 4|8] [--treintayuna si|no] [--nivel 0..3]
//             [--personajes A,B,C] [--asientos personajes|azar] [--razones N]
//             [--historial FICHERO] [--carpeta CARPETA]
//             [--salvar-en-mano N] [--cargar PARTIDA.sav]
//             [--humano jugador|azar|legal|maestro|guion:FICHERO]
//             [--companero personaje|legal|jugador|maestro]
//             [--rivales personajes|legal|maestros] [--muestras N]
// Plays whole matches on the headless platform through the real match loop,
// seats 1..3 played by the computer characters (or, with --asientos azar, at
// random among the legal choices) and seat 0 answering the human's panel (or,
// with --humano legal, at random among the legal choices), checks the table
// after every hand and prints one "clave: valor" line per figure, then per
// pair what the players did and their most frequent reasons. The same seed
// and options always give the same "firma". The work folder (--carpeta, or a
// temporary one) holds Datos/ and Partidas/ as the game's does: the options,
// the records and the saved matches carry over from run to run.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "base/Juego.h"
#include "base/Registro.h"
#include "headless/AsientosDeCodigo.h"
#include "headless/PlataformaSinVentanas.h"
#include "headless/PoliticasHumano.h"
#include "human/PanelOpciones.h"
#include "players/BitacoraMano.h"
#include "players/Maestro.h"
#include "players/MesaDelMaestro.h"
#include "players/Personajes.h"
#include "rules/Invariantes.h"
#include "rules/Partida.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"
#include "shell/Arranque.h"
#include "shell/MesaDeJuego.h"
#include "shell/Salida.h"
#include "shell/VentanaCarga.h"
#include "storage/Carpetas.h"
#include "storage/FicheroAnsi.h"
#include "storage/PartidaSalvada.h"
#include "storage/RegistrosDelUsuario.h"
#include "storage/SalvarYCargar.h"
#include "tools/sim/AsientosSensatos.h"
#include "tools/sim/AsientosSim.h"
#include "tools/sim/InformeSim.h"
#include "tools/sim/OpcionesSim.h"
#include "tools/sim/RasgosSim.h"

namespace fs = std::filesystem;

namespace {

// The run's counts, taken from the history as it is written.
struct Cuentas {
    std::uint64_t firma = 1469598103934665603ULL;  // FNV-1a 64 of every line and its end
    long long lineas = 0;
    long long manos = 0;
    long long juegos = 0;
    long long ordagos = 0;
    long long piedras[2] = {0, 0};
    long long juegosGanados[2] = {0, 0};
    long long vacasGanadas[2] = {0, 0};
    // Per pair, from the history.
    long long ordagosGanados[2] = {0, 0};
    long long senasPasadas[2] = {0, 0};
    long long senasCazadas[2] = {0, 0};
    int razonador = -1;  // the seat whose betting reasons follow
    int humano = 0;      // the person's seat, which gives no reasons
    // The transparent std::less<> lets find take a string_view, so a string is built just when a
    // reason is seen for the first time.
    std::map<std::string, long long, std::less<>> razones[2];
};

void CuentaRazon(std::map<std::string, long long, std::less<>>& razones, std::string_view texto)
{
    const auto it = razones.find(texto);
    if (it != razones.end())
        ++it->second;
    else
        razones.emplace(texto, 1);
}

// Per pair, from the table after every hand.
struct CuentasMesa {
    // Counts lances taken by a refusal and those settled by the cards. A lance decided by an
    // órdago is left out here; its winner is counted from the history in ordagosGanados.
    long long lances[2] = {0, 0};
    long long aceptados[2] = {0, 0};
    long long rechazados[2] = {0, 0};
    long long cortes[2] = {0, 0};
};

// Reads the seat from the start of a history line: "Jug2: ..." gives 2, while "Jug7" or a line
// that opens with anything else gives -1. The length is tested first because linea[3] is read
// without a bounds check.
int Asiento(std::string_view linea)
{
    if (linea.size() < 4 || !linea.starts_with("Jug")) return -1;
    const int j = linea[3] - '0';
    return j >= 0 && j <= 3 ? j : -1;
}

// Who won each lance of the hand, who answered last, and who cut the mus.
void CuentaMano(CuentasMesa& c, CuentasApuestas& apuestas, Juego& juego)
{
    // A negative CortaMus means nobody cut in this hand, so no pair may be counted.
    if (juego.mus.CortaMus >= 0) ++c.cortes[ParejaDe(juego.mus.CortaMus)];
    for (int lance = 0; lance < 4; ++lance) {
        const int estado = juego.apuestas.EstadoLance[lance];
        const int respuesta = apuestas.ultimaRespuesta[lance];
        // A state of 0 or 1 is itself the number of the pair that took the lance because the other
        // one refused. State 1 adds a lance to pair 1 and a refusal to pair 0, and the cards need
        // not be compared.
        if (estado == 0 || estado == 1) {
            ++c.lances[estado];
            ++c.rechazados[1 - estado];
            continue;
        }
        // The state tells that a bet was accepted but not by whom, so the pair comes from
        // ultimaRespuesta, where -1 means that no answer was noted. Any state other than accepted,
        // órdago or passed is skipped.
        if (estado == kLanceQuerido || estado == kLanceOrdago) {
            if (respuesta >= 0) ++c.aceptados[respuesta];
        } else if (estado != kLanceEnPaso) {
            continue;
        }
        // Passed and accepted lances are settled by the cards. In pares there may be nobody
        // holding any, and then GanadorLance is not asked and no pair gets the lance.
        bool hayGanador = true;
        if (lance == kPares) {
            hayGanador = false;
            for (const auto& v : juego.valores.asiento)
                hayGanador = hayGanador || v.TipoPares > 0;
        }
        if (hayGanador && estado != kLanceOrdago) ++c.lances[ParejaDe(GanadorLance(juego, lance))];
    }
    // Cleared for the next hand; otherwise a lance without a noted answer would be credited to the
    // pair that answered in this one.
    apuestas.ultimaRespuesta = {-1, -1, -1, -1};
}

// Folds one line into the running hash, byte by byte. The bytes are taken as unsigned char because
// a signed one from 0x80 up, as in any accented letter, would be sign-extended and change the high
// bits too.
void Firma(std::uint64_t& firma, std::string_view texto)
{
    for (const unsigned char c : texto) {
        firma ^= c;
        firma *= 1099511628211ULL;
    }
    // The line end is hashed as well, so that "ab" followed by "c" does not give the same result
    // as "a" followed by "bc".
    firma ^= '\n';
    firma *= 1099511628211ULL;
}

void Cuenta(Cuentas& c, std::string_view linea)
{
    static constexpr std::string_view kAnota = "Anota piedras Pareja";
    if (linea.starts_with(kAnota) && linea.size() > kAnota.size() + 4) {
        const int pareja = linea[kAnota.size()] - '0';
        const long long n = std::atoll(std::string(linea.substr(kAnota.size() + 4)).c_str());
        if (n < 40 && (pareja == 0 || pareja == 1)) c.piedras[pareja] += n;
    } else if (linea.starts_with("Pareja") && linea.size() > 7) {
        const int pareja = linea[6] - '0';
        if (pareja != 0 && pareja != 1) return;
        if (linea.ends_with("se anota 1 JUEGO")) {
            ++c.juegosGanados[pareja];
            ++c.juegos;
        } else if (linea.ends_with("se anota 1 VACA")) {
            ++c.vacasGanadas[pareja];
        }
    } else if (linea == "Se juega un órdago.") {
        ++c.ordagos;
    }
    const int j = Asiento(linea);
    if (j < 0) {
        if (linea.starts_with("   -> ") && c.razonador >= 0 && c.razonador != c.humano)
            CuentaRazon(c.razones[c.razonador % 2], linea);
        return;
    }
    const std::string_view resto = linea.substr(4);
    if (resto.starts_with(": Farol=")) {
        c.razonador = j;
    } else if (resto.starts_with(" = ") && j != c.humano) {
        CuentaRazon(c.razones[j % 2], resto);
    } else if (resto.starts_with(": Gana órdago")) {
        ++c.ordagosGanados[j % 2];
    } else if (resto.starts_with(" pasada seña: ") || resto.starts_with(": pasada seña de")) {
        ++c.senasPasadas[j % 2];
    } else if (resto.starts_with(": VistaSeña de")) {
        ++c.senasCazadas[0];
    } else if (resto.starts_with(": le han visto seña de")) {
        ++c.senasCazadas[1];
    } else if (const auto vista = resto.starts_with(" seña de ") ? resto.find(" vista por Jug")
                                                                 : std::string_view::npos;
               vista != std::string_view::npos) {
        const int observador = Asiento(resto.substr(vista + 11));
        if (observador >= 0) ++c.senasCazadas[observador % 2];
    }
}

// Returns the new folder with its final slash, or an empty string if it cannot be made. mkdtemp
// writes the unique name over the X's, so it needs the string's own writable buffer.
std::string CarpetaTemporal()
{
    std::string plantilla = (fs::temp_directory_path() / "borinda-sim-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) return {};
    return plantilla + "/";
}

// Thrown and caught within main, between matches. A check that fails inside a hand can't use it,
// because the match loop would catch it; that one leaves its message in motivoFallo and ends the
// program.
struct Fallo {
    std::string mensaje;
};

// Gives pair 0 and then pair 1, for example "V0 J1 P25 / V0 J2 P10".
std::string TextoTanteo(const Tanteo& t)
{
    auto pareja = [&](int p) {
        return "V" + std::to_string(t.Vacas[p]) + " J" + std::to_string(t.Juegos[p]) + " P" +
               std::to_string(t.Piedras[p]);
    };
    return pareja(0) + " / " + pareja(1);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string error;
    const auto opciones = LeeOpcionesSim(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opciones) {
        std::fprintf(stderr, "borinda-sim: %s\n", error.c_str());
        return 2;
    }
    const OpcionesSim& o = *opciones;
    if (o.ayuda) {
        std::fputs(kUsoSim, stdout);
        return 0;
    }

    const bool carpetaPropia = o.carpeta.empty();
    std::string carpeta = carpetaPropia ? CarpetaTemporal() : o.carpeta;
    if (carpeta.empty()) {
        std::fprintf(stderr, "borinda-sim: no se puede crear una carpeta temporal\n");
        return 2;
    }
    if (!carpeta.ends_with("/")) carpeta += "/";
    std::error_code ec;
    fs::create_directories(carpeta + "Datos", ec);
    fs::create_directories(carpeta + "Partidas", ec);
    // A bad start leaves no folder of ours behind.
    const auto malComienzo = [&] {
        if (carpetaPropia) fs::remove_all(carpeta, ec);
        return 2;
    };

    PlataformaSinVentanas plataforma;
    plataforma.Traza().GrabaMesa(false);
    Juego juego(plataforma, o.semilla);
    juego.carpetas.trabajo = carpeta;
    juego.carpetas.datos = carpeta + "Datos/";
    juego.carpetas.partidas = carpeta + "Partidas/";
    // A bad start is one line, before anything is played or reported.
    for (const std::string& dentro : {juego.carpetas.datos, juego.carpetas.partidas}) {
        if (PruebaEscritura(juego, dentro)) continue;
        std::fprintf(stderr, "borinda-sim: no se puede escribir en %s (--carpeta %s)\n",
                     dentro.c_str(), carpeta.c_str());
        return malComienzo();
    }
    if (!o.cargar.empty() && !fs::is_regular_file(juego.carpetas.partidas + o.cargar, ec)) {
        if (carpetaPropia)
            std::fprintf(stderr,
                         "borinda-sim: no existe la partida salvada %s: sin --carpeta no hay "
                         "partidas salvadas (--cargar)\n",
                         o.cargar.c_str());
        else
            std::fprintf(stderr, "borinda-sim: no existe la partida salvada %s en %s (--cargar)\n",
                         o.cargar.c_str(), juego.carpetas.partidas.c_str());
        return malComienzo();
    }
    juego.registro.historialEnFichero = false;
    juego.registro.inicioPrograma = plataforma.sistema.Ahora().SegundosDesdeMedianoche() - 0.001;
    RotaEventos(juego);
    IniciaEstado(juego);
    CargaDatosDeArranque(juego);
    const std::int32_t vecesAlEmpezar = juego.opciones.VecesJugadoAlMus;
    juego.opciones.PiedrasPorJuego = static_cast<std::int16_t>(o.piedras);
    juego.opciones.VacasPorPartida = static_cast<std::int16_t>(o.vacas);
    juego.opciones.ReyesPitos4 = o.reyes == 4;
    juego.opciones.TreintaYUnaReal = o.treintaYUna;
    juego.opciones.NivelJuego = static_cast<std::int16_t>(o.nivel);
    // No clip plays: speech keeps its pace from the vowels alone, the same
    // whether the clips were generated or not, so a seed gives one signature.
    juego.opciones.VocesActivadas = false;
    juego.carpetas.instalacion = carpeta;
    juego.asientos.AsientoHumano = static_cast<std::int16_t>(o.asientoHumano);
    for (int asiento = 1; asiento <= 3; ++asiento)
        juego.opciones.JugadorGlobalQueJuega[asiento] =
            static_cast<std::int16_t>(o.personajes[asiento - 1]);
    // One random legal generator for every seat it plays, as in the bare
    // rules engine.
    AsientosAlAzar legal(o.semilla ^ 0x9E3779B97F4A7C15ULL);
    const bool hayPersonajes = !o.rivalesAlAzar || o.companero == "personaje";
    MesaDeJuego mesaDeJuego(juego, hayPersonajes ? nullptr : &legal);
    PonRasgosSim(juego, o);
    AsientosSensatos sensato;
    DecisionesAsientos& otros = mesaDeJuego.Otros();
    // The Maestro searches on a table of its own, which nothing shows, and
    // reads the hand's decisions from the log between the flow and the seats.
    MesaDelMaestro plataformaMaestro;
    BitacoraMano bitacora;
    Maestro maestro(plataformaMaestro, bitacora, otros,
                    o.muestras > 0 ? o.muestras : kMuestrasMaestro,
                    o.semilla ^ 0xD1B54A32D192ED03ULL);
    DecisionesAsientos& rivales = o.rivalesAlAzar     ? legal
                                  : o.rivalesMaestros ? static_cast<DecisionesAsientos&>(maestro)
                                                      : otros;
    DecisionesAsientos& companero =
        o.companero == "personaje" ? otros
        : o.companero == "legal"   ? static_cast<DecisionesAsientos&>(legal)
        : o.companero == "maestro" ? static_cast<DecisionesAsientos&>(maestro)
                                   : sensato;
    std::unique_ptr<PoliticaHumano> humano;
    DecisionesAsientos* asiento0 = &legal;
    if (o.humano == "maestro") asiento0 = &maestro;
    if (o.humano != "legal" && o.humano != "maestro") {
        asiento0 = &mesaDeJuego.Asientos();
        if (o.humano == "jugador") {
            humano = std::make_unique<PoliticaJugador>(juego);
        } else if (o.humano == "azar") {
            humano = std::make_unique<PoliticaAzar>(o.semilla ^ 0x5851F42D4C957F2DULL);
        } else {
            std::ifstream fichero(o.guion, std::ios::binary);
            std::ostringstream texto;
            texto << fichero.rdbuf();
            if (!fichero) {
                std::fprintf(stderr, "borinda-sim: no se puede leer --humano guion:%s\n",
                             o.guion.c_str());
                return malComienzo();
            }
            humano = std::make_unique<PoliticaGuion>(PoliticaGuion::LeeGuion(texto.str()));
        }
        plataforma.Mesa().PonPoliticaHumano(humano.get());
    }
    CuentasApuestas apuestas;
    CuentasMesa mesa;
    // The seats counted from the person's, as the table places them.
    std::array<DecisionesAsientos*, 4> porAsiento{};
    const std::array<DecisionesAsientos*, 4> porLugar = {asiento0, &rivales, &companero, &rivales};
    for (int lugar = 0; lugar < 4; ++lugar)
        porAsiento[static_cast<std::size_t>(MasAsientos(lugar, o.asientoHumano))] =
            porLugar[static_cast<std::size_t>(lugar)];
    AsientosSim asientos(porAsiento, otros, legal, apuestas, o);
    bitacora.Envuelve(asientos);
    juego.decisiones = o.HayMaestro() ? static_cast<DecisionesAsientos*>(&bitacora) : &asientos;

    Cuentas cuentas;
    cuentas.humano = o.asientoHumano;
    InformeSim informe(o.piedras);
    std::ofstream transcripcion;
    if (!o.historial.empty()) {
        transcripcion.open(o.historial, std::ios::binary | std::ios::trunc);
        if (!transcripcion) {
            std::fprintf(stderr, "borinda-sim: no se puede escribir --historial %s\n",
                         o.historial.c_str());
            return malComienzo();
        }
    }
    // The hand's lines; the strings are reused from hand to hand.
    std::vector<std::string> lineasMano;
    std::size_t lineasUsadas = 0;
    juego.registro.espiaHistorial = [&](std::string_view linea) {
        Firma(cuentas.firma, linea);
        ++cuentas.lineas;
        Cuenta(cuentas, linea);
        informe.Linea(linea);
        if (lineasUsadas == lineasMano.size())
            lineasMano.emplace_back(linea);
        else
            lineasMano[lineasUsadas].assign(linea);
        ++lineasUsadas;
        // The history file's own form: Windows-1252, CR LF.
        if (transcripcion.is_open()) transcripcion << Utf8ACp1252(linea) << "\r\n";
    };
    const std::string eventos = juego.carpetas.datos + kFicheroEventos;
    bool errorInformado = false;  // set from here on: startup's reports are not the matches'
    juego.registro.espiaEventos = [&](std::string_view linea) {
        errorInformado = errorInformado || linea.find("*** ERROR") != std::string_view::npos;
    };
    int partida = 0;
    long long manosPartida = 0;
    std::string motivoFallo;
    juego.servicios.AlTerminarMano = [&](Juego& j) {
        ++cuentas.manos;
        ++manosPartida;
        CuentaMano(mesa, apuestas, j);
        informe.FinDeMano(j);
        std::string fallo = CompruebaMesaYTanteo(j);
        const std::span<const std::string> lineas(lineasMano.data(), lineasUsadas);
        if (fallo.empty()) fallo = CompruebaHistorialMano(lineas);
        if (fallo.empty() && errorInformado)
            fallo = "se ha informado de un error (" + eventos + ")";
        if (!fallo.empty()) {
            motivoFallo = "invariante roto en la mano " + std::to_string(cuentas.manos) +
                          " (partida " + std::to_string(partida + 1) + "): " + fallo;
            // Any other exception would be caught and logged by the match
            // loop's guards, which let only the end of the program through.
            j.plataforma.sistema.TerminaPrograma(1);
        }
        lineasUsadas = 0;
    };

    // The table's save button, pressed while hand N of the first match is played.
    bool salvarPedido = false;
    std::string tanteoAlSalvar;
    if (o.salvarEnMano > 0) {
        plataforma.sistema.CreaTemporizador(100, [&] {
            if (salvarPedido || partida != 0 || !juego.partida.MesaActiva ||
                juego.partida.JuegoTerminado || manosPartida != o.salvarEnMano - 1)
                return;
            salvarPedido = true;
            PideSalvarYSalir(juego);
        });
    }
    // The score as the loaded match starts, before anything is played.
    std::string tanteoAlCargar;
    bool cargada = false;
    juego.servicios.PreparaVentanaMesa = [&](Juego& j) {
        if (o.cargar.empty() || partida != 0) return;
        cargada = !j.partidasSalvadas.PartidaCargada.empty();
        tanteoAlCargar = TextoTanteo(j.tanteo);
    };
    juego.servicios.SalvaPartida = [&](Juego& j) {
        GuardaPartida(j);
        tanteoAlSalvar = TextoTanteo(j.tanteo);
    };
    const auto salvadasAntes = ListaPartidas(juego);

    int estado = 0;
    const auto inicio = std::chrono::steady_clock::now();
    const std::clock_t inicioCpu = std::clock();
    try {
        for (partida = 0; partida < o.partidas; ++partida) {
            manosPartida = 0;
            if (partida == 0 && !o.cargar.empty()) {
                CargaPartidaSeleccionada(juego, o.cargar);
                if (!cargada) throw Fallo{"no se ha podido cargar " + o.cargar};
                continue;
            }
            ReiniciaPartida(juego);
            BucleDePartida(juego);
            if (juego.partida.PartidaEnMarcha)
                throw Fallo{"la partida " + std::to_string(partida + 1) + " no ha terminado"};
        }
    } catch (const Fallo& f) {
        motivoFallo = f.mensaje;
        estado = 1;
    } catch (const ProgramaTerminado&) {
        // Unless a check failed, the script of seat 0 has already said why.
        estado = 1;
    }
    if (!motivoFallo.empty()) {
        std::fprintf(stderr, "borinda-sim: %s\n", motivoFallo.c_str());
        for (std::size_t i = 0; i < lineasUsadas; ++i)
            std::fprintf(stderr, "  | %s\n", lineasMano[i].c_str());
    }
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    const double segundosCpu = static_cast<double>(std::clock() - inicioCpu) / CLOCKS_PER_SEC;

    if (transcripcion.is_open()) {
        transcripcion.close();
        if (!transcripcion) {
            std::fprintf(stderr, "borinda-sim: error al escribir %s\n", o.historial.c_str());
            estado = estado ? estado : 2;
        }
    }
    const std::int32_t vecesAlTerminar = juego.opciones.VecesJugadoAlMus;
    const Records& r = juego.records;
    try {
        SalirPrograma(juego);
    } catch (const ProgramaTerminado&) {
    }
    std::vector<std::string> salvadas;
    for (const auto& nombre : ListaPartidas(juego)) {
        if (std::find(salvadasAntes.begin(), salvadasAntes.end(), nombre) == salvadasAntes.end())
            salvadas.push_back(nombre);
    }
    const bool cargadaSigue = !o.cargar.empty() && fs::exists(juego.carpetas.partidas + o.cargar);
    if (carpetaPropia) fs::remove_all(carpeta, ec);

    std::printf("partidas: %d\n", partida);
    std::printf("juegos: %lld\n", cuentas.juegos);
    std::printf("manos: %lld\n", cuentas.manos);
    std::printf("manos/s: %.0f\n", segundos.count() > 0 ? cuentas.manos / segundos.count() : 0.0);
    std::printf("piedras: %lld %lld\n", cuentas.piedras[0], cuentas.piedras[1]);
    std::printf("juegos ganados: %lld %lld\n", cuentas.juegosGanados[0], cuentas.juegosGanados[1]);
    std::printf("vacas ganadas: %lld %lld\n", cuentas.vacasGanadas[0], cuentas.vacasGanadas[1]);
    std::printf("ordagos: %lld\n", cuentas.ordagos);
    std::printf("lineas de historial: %lld\n", cuentas.lineas);
    std::printf("segundos: %.2f\n", segundos.count());
    // The machine may be shared: the processor time is the engine's own cost.
    std::printf("segundos de CPU: %.2f\n", segundosCpu);
    std::printf("manos/s de CPU: %.0f\n", segundosCpu > 0 ? cuentas.manos / segundosCpu : 0.0);
    const auto porPareja = [](const char* clave, const long long* n) {
        std::printf("%s: %lld %lld\n", clave, n[0], n[1]);
    };
    porPareja("lances ganados", mesa.lances);
    porPareja("envites", apuestas.envites.data());
    porPareja("envites aceptados", mesa.aceptados);
    porPareja("envites rechazados", mesa.rechazados);
    porPareja("ordagos ganados", cuentas.ordagosGanados);
    porPareja("senas pasadas", cuentas.senasPasadas);
    porPareja("senas cazadas", cuentas.senasCazadas);
    porPareja("cortes de mus", mesa.cortes);
    informe.Escribe(stdout);
    for (int pareja = 0; pareja < 2; ++pareja) {
        std::vector<std::pair<long long, std::string>> lista;
        for (const auto& [texto, n] : cuentas.razones[pareja])
            lista.emplace_back(-n, texto);
        std::sort(lista.begin(), lista.end());
        if (lista.size() > static_cast<std::size_t>(o.razones))
            lista.resize(static_cast<std::size_t>(o.razones));
        for (const auto& [n, texto] : lista)
            std::printf("razon pareja %d: %lld %s\n", pareja, -n, texto.c_str());
    }
    std::printf("firma: %016" PRIx64 "\n", cuentas.firma);
    std::printf("veces jugado al mus: %d -> %d\n", vecesAlEmpezar, vecesAlTerminar);
    std::printf("records: fila actual %d, puntos %d, primera fila %s %d\n", r.FilaActual,
                r.TablaRecords[r.FilaActual].puntos, r.TablaRecords[0].nombre.c_str(),
                r.TablaRecords[0].puntos);
    for (const auto& nombre : salvadas)
        std::printf("partida salvada: %s (tanteo %s)\n", nombre.c_str(), tanteoAlSalvar.c_str());
    if (cargada) {
        std::printf("partida cargada: %s (tanteo %s), fichero %s\n", o.cargar.c_str(),
                    tanteoAlCargar.c_str(), cargadaSigue ? "conservado" : "borrado");
    }
    return estado;
}
