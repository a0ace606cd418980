/*
 * Runs the load window as a wait: AbreVentanaCarga shows the list and pauses in a loop, while the
 * window's commands leave their choice and a close flag in juego.partidasSalvadas. Once the flag
 * ends the loop, the opener reads that choice and starts the match itself. The functions that
 * list, load and delete the saved files share the same state, so a command and the opener must
 * agree on which flags each one clears.
 */
#include "shell/VentanaCarga.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Partida.h"
#include "shell/AspectoVentanaCarga.h"
#include "storage/Carpetas.h"
#include "storage/SalvarYCargar.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMsAlFrente = 250;

std::string Minusculas(std::string texto)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for the bytes of an accented letter.
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texto;
}

// "*.sav" in any letter case, as the list shows them.
std::vector<fs::path> FicherosSav(const std::string& carpeta)
{
    std::vector<fs::path> ficheros;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty range, so the caller sees no files
    // instead of an exception.
    for (const auto& e : fs::directory_iterator(carpeta, ec))
        if (e.is_regular_file() && Minusculas(e.path().extension().string()) == ".sav")
            ficheros.push_back(e.path());
    return ficheros;
}

}  // namespace

void AbreVentanaCarga(Juego& juego, VistaVentanaCarga& vista)
{
    PartidasSalvadas& s = juego.partidasSalvadas;
    if (s.VentanaCargaAbierta || juego.programa.arrancando) return;
    s.VentanaCargaAbierta = true;
    Protegido(juego, "AFCP", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        // The close flag and the choice may be left over from an earlier opening: an old flag
        // would skip the wait, and an old choice would start a match nobody asked for.
        s.CierraVentanaCarga = false;
        s.eleccion = PartidasSalvadas::Eleccion::Ninguna;
        const ContenidoVentanaCarga contenido = ContenidoCarga(juego);
        vista.Muestra(contenido);
        // An empty list does not end the opening: after the notice the window still waits for a
        // new match or a cancel.
        if (contenido.partidas.empty()) MuestraInformacion(juego, kSinPartidasSalvadas);
        EfectoSonido(juego, Efecto::NuevaPartida);
        while (!s.CierraVentanaCarga) {
            Pausa(juego, kMsAlFrente);
            // A command may have run during the pause, so the flag is tested again before raising
            // a window that may already be closed.
            if (!s.CierraVentanaCarga) vista.AlFrente();
        }
        // The match starts here and not in the command, which can then return to the window at
        // once. The closing calls below wait until the load or the new match returns.
        if (s.eleccion == PartidasSalvadas::Eleccion::Cargar)
            CargaPartidaSeleccionada(juego, s.elegida);
        if (s.eleccion == PartidasSalvadas::Eleccion::Nueva) NuevaPartida(juego);
        vista.Cierra();
        CierraVentanasDe(juego, "cargapartida");
    });
}

// Leaves VentanaCargaAbierta set; CargaPartidaSeleccionada clears it when the opener reaches the
// load.
void OrdenCargarPartida(Juego& juego, VistaVentanaCarga& vista, const std::string& nombre)
{
    PartidasSalvadas& s = juego.partidasSalvadas;
    vista.Cierra();
    s.eleccion = PartidasSalvadas::Eleccion::Cargar;
    s.elegida = nombre;
    s.CierraVentanaCarga = true;
}

// The choice is stored after the close flag, which works because this runs to its end inside the
// opener's pause, before the loop tests the flag again.
void OrdenPartidaNueva(Juego& juego, VistaVentanaCarga& vista)
{
    PartidasSalvadas& s = juego.partidasSalvadas;
    s.CierraVentanaCarga = true;
    s.VentanaCargaAbierta = false;
    vista.Cierra();
    s.eleccion = PartidasSalvadas::Eleccion::Nueva;
}

// The choice stays at Ninguna from the opening, so the opener starts no match and only closes the
// view, which this function is not given.
void OrdenCancelarCarga(Juego& juego)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    juego.partidasSalvadas.CierraVentanaCarga = true;
    juego.partidasSalvadas.VentanaCargaAbierta = false;
}

ContenidoVentanaCarga ContenidoCarga(Juego& juego)
{
    // The values fill the fields in declaration order: swapping carpeta and version in the struct
    // would still compile and show each in the other's place.
    return {ListaPartidas(juego), juego.carpetas.partidas, TextoVersion(juego)};
}

void CargaPartidaSeleccionada(Juego& juego, const std::string& nombre)
{
    Protegido(juego, "CPSFCP", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        PartidasSalvadas& s = juego.partidasSalvadas;
        s.CierraVentanaCarga = true;
        s.VentanaCargaAbierta = false;
        if (nombre.empty()) {
            MuestraInformacion(juego,
                               "No ha seleccionado ninguna partida, seleccionela de la lista y "
                               "vuelva a hacer click en 'Cargar partida seleccionada' o bien haga "
                               "doble click en la partida elegida.");
            Historial(juego, std::string(kEvento) + "Cargada partida = Ninguna");
            return;
        }
        ReiniciaPartida(juego);
        // The name is stored after the reset and before LeePartida, which receives only juego and
        // so has to find it there.
        s.PartidaCargada = nombre;
        if (!LeePartida(juego)) return;
        // The field is read again instead of nombre, which is not empty here: the flag is false
        // only if the read emptied the field. SalirPrograma relies on both when it decides whether
        // to delete the file.
        juego.partida.PartidaCargada = !s.PartidaCargada.empty();
        MuestraInformacion(juego, "Cargando la partida " + s.PartidaCargada);
        CierraVentanasDe(juego, "inicio");
        Historial(juego, std::string(kEvento) + "Cargada partida = " + s.PartidaCargada);
        BucleDePartida(juego);
    });
}

void BorraTodasLasPartidas(Juego& juego)
{
    Protegido(juego, "BPS", [&] {
        const bool acepta =
            Pregunta(juego, TipoMensaje::Pregunta,
                     "Se van a eliminar todas las partidas salvada, ¿desea continuar?");
        EfectoSonido(juego, Efecto::Pulsacion);
        PartidasSalvadas& s = juego.partidasSalvadas;
        if (acepta) {
            const std::string patron = juego.carpetas.partidas + "*.sav";
            // The files are gathered before the first removal, so the folder is not being walked
            // while its entries disappear.
            if (const auto ficheros = FicherosSav(juego.carpetas.partidas); !ficheros.empty()) {
                Protegido(juego, "BTLF", [&] {
                    for (const fs::path& fichero : ficheros)
                        fs::remove(fichero);
                });
                RegistroEventos(juego,
                                std::string(kEvento) + "Borrados todos los ficheros de " + patron);
                MuestraInformacion(juego, "Se han eliminado todas las partidas salvadas.");
            } else {
                MuestraInformacion(juego, "No hay partidas que eliminar.");
            }
            // After a yes the opener's wait ends even if there was nothing to delete; after a no
            // it goes on.
            s.CierraVentanaCarga = true;
        } else {
            MuestraInformacion(juego, "Operación cancelada, se conservan las partidas salvadas.");
        }
        s.VentanaCargaAbierta = false;
    });
}

std::vector<std::string> ListaPartidas(Juego& juego)
{
    std::vector<std::string> nombres;
    std::error_code ec;
    for (const auto& entrada : fs::directory_iterator(juego.carpetas.partidas, ec)) {
        if (!entrada.is_regular_file()) continue;
        const std::string nombre = entrada.path().filename().string();
        const std::string minusculas = Minusculas(nombre);
        // Seven is the length of "mus.sav", the shortest name accepted. The lower-case copy serves
        // only the comparison: "MUS01.SAV" passes and is listed in its own spelling, which the
        // load needs where file names are case-sensitive.
        if (minusculas.size() >= 7 && minusculas.starts_with("mus") &&
            minusculas.ends_with(".sav")) {
            nombres.push_back(nombre);
        }
    }
    // A directory comes in no fixed order, hence the sort. It compares characters, not numbers:
    // "mus10.sav" comes before "mus2.sav", and capitals come before small letters.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}
