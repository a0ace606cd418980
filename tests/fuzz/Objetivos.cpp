/*
 * Runs arbitrary bytes through the readers of options, records and saved matches, and checks the
 * values that come out. Each target first converts its input with Vista, then calls its reader,
 * and passes every condition to Exige, which ends the process at the first that fails. Only
 * FuzzOpciones needs a whole game, because ValidaOpciones also works on the score and the mano.
 */
#include "Objetivos.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/Juego.h"
#include "headless/PlataformaSinVentanas.h"
#include "rules/Tanteo.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicheroOpciones.h"
#include "storage/PartidaSalvada.h"
#include "storage/TablaRecords.h"
#include "storage/TextoDeFichero.h"

namespace {

// Aborting is what libFuzzer records as a crash, keeping the input that caused it.
void Exige(bool condicion, const char* que)
{
    if (condicion) return;
    std::fprintf(stderr, "valor fuera de rango: %s\n", que);
    std::abort();
}

// The bytes as the game hands them to a reader: turned into Windows-1252 text
// from whatever encoding they say they are in.
std::string Vista(const std::uint8_t* datos, std::size_t tamano)
{
    return TextoDeBytes({reinterpret_cast<const char*>(datos), tamano}).ansi;
}

// A game with no folders: nothing a target does touches the disk.
Juego& JuegoSinDisco()
{
    // Built once and shared by all inputs of a run, so whatever a target reads from the game must
    // be set anew each time. The platform comes first because the game is constructed on it and
    // must be destroyed before it.
    static PlataformaSinVentanas plataforma;
    static Juego juego(plataforma, 1);
    return juego;
}

// Each seat draws from its own four of the twelve players: seat 1 may have 1, 4, 7 or 10, and seat
// 3 may have 3, 6, 9 or 12.
bool AsientoValido(int asiento, int indice)
{
    return indice >= 1 && indice <= 12 && indice % 3 == asiento % 3;
}

}  // namespace

void FuzzOpciones(const std::uint8_t* datos, std::size_t tamano)
{
    Juego& juego = JuegoSinDisco();
    juego.opciones = OpcionesPartida{};
    // The first bytes also stand for the score and mano the validation mends.
    std::int16_t marcador[7] = {};
    // A short input fills only part of the 14 bytes, and the rest stay zero.
    const std::size_t usados = std::min(tamano, sizeof marcador);
    std::memcpy(marcador, datos, usados);
    Tanteo& t = juego.tanteo;
    t.Piedras = {marcador[0], marcador[1]};
    t.Juegos = {marcador[2], marcador[3]};
    t.Vacas = {marcador[4], marcador[5]};
    juego.orden.Mano = marcador[6];
    LeeOpciones(Vista(datos, tamano), juego.opciones);
    // Must follow the reading, since the limit for piedras checked below depends on the
    // PiedrasPorJuego just read.
    ValidaOpciones(juego);
    const OpcionesPartida& o = juego.opciones;
    Exige(juego.orden.Mano >= 0 && juego.orden.Mano <= 3, "Mano");
    for (int p = 0; p < 2; ++p) {
        Exige(t.Vacas[p] <= 3 && t.Juegos[p] <= 2, "vacas o juegos");
        Exige(t.Piedras[p] <= o.PiedrasPorJuego, "piedras");
    }
    Exige(o.PiedrasPorJuego == 30 || o.PiedrasPorJuego == 40, "PiedrasPorJuego");
    Exige(o.VacasPorPartida >= 0 && o.VacasPorPartida <= 3, "VacasPorPartida");
    Exige(o.LugarDeLaPartida >= 0 && o.LugarDeLaPartida < kNumeroEscenarios, "LugarDeLaPartida");
    Exige(o.NivelJuego >= 0 && o.NivelJuego <= 3, "NivelJuego");
    Exige(o.VecesJugadoAlMus >= 0 && o.VecesJugadoAlMus <= kTopeVecesJugado, "VecesJugadoAlMus");
    Exige(!o.NombreJugador.empty(), "NombreJugador vacío");
    // Measured in Windows-1252 bytes, not in those of the UTF-8 string, where a letter such as ñ
    // takes two instead of one.
    Exige(Utf8ACp1252(o.NombreJugador).size() <= kTopeValorOpciones, "NombreJugador largo");
    Exige(o.JugadorGlobalQueJuega[0] == 0, "JugadorGlobalQueJuega(0)");
    for (int k = 1; k <= 3; ++k)
        Exige(AsientoValido(k, o.JugadorGlobalQueJuega[k]), "JugadorGlobalQueJuega");
}

void FuzzRecords(const std::uint8_t* datos, std::size_t tamano)
{
    TablaDeRecords tabla = TablaRecordsPorDefecto();
    LeeRecordsDeBytes(Vista(datos, tamano), tabla);
    for (const FilaRecord& f : tabla) {
        for (const std::string* texto :
             {&f.nombre, &f.fecha, &f.tanteoNosotros, &f.tanteoEllos, &f.nivel}) {
            Exige(Utf8ACp1252(*texto).size() <= kTopeValorRecords, "texto de más de 16");
        }
    }
    // Whatever was read sorts into a table whose followed row stays inside it.
    const int fila = OrdenaRecords(tabla, 14);
    Exige(fila >= 0 && fila < kFilasVisibles, "FilaActual");
    // Compares neighbouring visible rows; equal scores are allowed.
    for (int i = 0; i + 1 < kFilasVisibles; ++i)
        Exige(tabla[i].puntos >= tabla[i + 1].puntos, "orden");
}

void FuzzPartida(const std::uint8_t* datos, std::size_t tamano)
{
    DatosPartida d;
    LeePartidaDeBytes(Vista(datos, tamano), d);
    for (int p = 0; p < 2; ++p) {
        // The limit here is 2, while FuzzOpciones accepts 3 vacas, so the two checks are not
        // interchangeable.
        Exige(d.vacas[p] >= 0 && d.vacas[p] <= 2, "vacas");
        Exige(d.juegos[p] >= 0 && d.juegos[p] <= 2, "juegos");
        Exige(d.piedras[p] >= 0, "piedras negativas");
        // The limit comes from the options in the same saved match, and a score of 0 passes
        // whatever that limit is.
        Exige(d.piedras[p] <= d.opciones.PiedrasPorJuego || d.piedras[p] == 0, "piedras");
    }
    Exige(d.mano >= 0 && d.mano <= 3, "mano");
    for (const std::int16_t puntero : {d.PunteroGraficaPiedras, d.PunteroGraficaJuegos,
                                       d.PunteroGraficaVacas, d.PunteroGraficaPuntos}) {
        // Zero is refused too: these pointers start at 1.
        Exige(puntero >= 1 && puntero <= 255, "puntero de gráfica");
    }
    Exige(Utf8ACp1252(d.opciones.NombreJugador).size() <= kTopeValorPartida, "NombreJugador");
}
