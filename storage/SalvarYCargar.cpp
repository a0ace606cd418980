#include "storage/SalvarYCargar.h"

#include <exception>
#include <filesystem>
#include <vector>

#include "base/Errores.h"
#include "base/EsperaCajas.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/Efectos.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Asientos.h"
#include "rules/Tanteo.h"
#include "storage/Carpetas.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicherosDelJugador.h"
#include "storage/PartidaSalvada.h"

namespace fs = std::filesystem;

namespace {

std::string HoraActual(Juego& juego)
{
    const MomentoLocal ahora = juego.plataforma.sistema.Ahora();
    char texto[16];
    // Two digits each, so 9:05:03 gives "09:05:03".
    std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", ahora.hora, ahora.minuto, ahora.segundo);
    return texto;
}

}  // namespace

// Takes a full copy by value, so later play does not alter it. A field added to DatosPartida has
// to be copied both here and in PonDatosEnElJuego, or it is lost between saving and loading.
DatosPartida DatosDelJuego(const Juego& juego)
{
    DatosPartida d;
    const Tanteo& t = juego.tanteo;
    d.vacas = t.Vacas;
    d.juegos = t.Juegos;
    d.piedras = t.Piedras;
    d.mano = juego.orden.Mano;
    const EstadisticasPartida& e = juego.estadisticas;
    d.NumeroGrande = e.NumeroGrande;
    d.NumeroChica = e.NumeroChica;
    d.NumeroMedias = e.NumeroMedias;
    d.NumeroDuples = e.NumeroDuples;
    d.Numero31 = e.Numero31;
    d.NumeroJuego = e.NumeroJuego;
    d.opciones = juego.opciones;
    const GraficasPartida& g = juego.graficas;
    d.PunteroGraficaPiedras = g.PunteroGraficaPiedras;
    d.PunteroGraficaJuegos = g.PunteroGraficaJuegos;
    d.PunteroGraficaVacas = g.PunteroGraficaVacas;
    d.PunteroGraficaPuntos = g.PunteroGraficaPuntos;
    for (int i = 0; i < kPuntosGuardados; ++i) {
        // The game keeps stones and points in separate arrays; the file joins them by index into
        // one point.
        d.grafica[i] = {g.GraficaPiedras[i][0], g.GraficaPiedras[i][1], g.GraficaPuntos[i]};
    }
    return d;
}

void PonDatosEnElJuego(Juego& juego, const DatosPartida& d)
{
    Tanteo& t = juego.tanteo;
    t.Vacas = d.vacas;
    t.Juegos = d.juegos;
    t.Piedras = d.piedras;
    juego.orden.Mano = d.mano;
    AsignaOrden(juego, 0);
    EstadisticasPartida& e = juego.estadisticas;
    e.NumeroGrande = d.NumeroGrande;
    e.NumeroChica = d.NumeroChica;
    e.NumeroMedias = d.NumeroMedias;
    e.NumeroDuples = d.NumeroDuples;
    e.Numero31 = d.Numero31;
    e.NumeroJuego = d.NumeroJuego;
    // Replaces all the options, so the name, sound and language settings of the saved match take
    // over from the current ones.
    juego.opciones = d.opciones;
    GraficasPartida& g = juego.graficas;
    g.PunteroGraficaPiedras = d.PunteroGraficaPiedras;
    g.PunteroGraficaJuegos = d.PunteroGraficaJuegos;
    g.PunteroGraficaVacas = d.PunteroGraficaVacas;
    g.PunteroGraficaPuntos = d.PunteroGraficaPuntos;
    for (int i = 0; i < kPuntosGuardados; ++i) {
        g.GraficaPiedras[i][0] = d.grafica[i].piedrasNosotros;
        g.GraficaPiedras[i][1] = d.grafica[i].piedrasEllos;
        g.GraficaPuntos[i] = d.grafica[i].puntos;
    }
}

void GuardaPartida(Juego& juego)
{
    PunteroRaton(juego, PunteroReloj);
    try {
        const std::string& carpeta = juego.carpetas.partidas;
        std::error_code ec;
        fs::create_directories(carpeta, ec);
        const std::string ruta = carpeta + NombreNuevaPartida(juego);
        EscribeFicheroAnsi(
            ruta, LineasPartida(DatosDelJuego(juego), TextoFecha(juego, 0), HoraActual(juego)),
            juego.carpetas.escritura);
        PunteroRaton(juego, PunteroFlecha);
        MuestraInformacion(juego, "Se ha salvado la partida como " + ruta);
    } catch (const std::exception&) {
        PunteroRaton(juego, PunteroFlecha);
        EsperaAviso(juego, TipoMensaje::Atencion, "La partida no se ha posido salvar");
        Historial(juego, "*** ERROR ***  No pudo abrirse el fichero para SP");
    }
}

bool LeePartida(Juego& juego)
{
    using Estado = FicheroDelJugador::Estado;
    PunteroRaton(juego, PunteroReloj);
    juego.mus.MusCorrido = true;
    std::string& cargada = juego.partidasSalvadas.PartidaCargada;
    const std::string ruta = juego.carpetas.partidas + cargada;
    FicheroDelJugador f = cargada.empty() ? FicheroDelJugador{} : LeeFicheroDelJugador(juego, ruta);
    if (f.estado == Estado::Falta) {
        EsperaAviso(juego, TipoMensaje::Cruz,
                    "No se ha podido cargar la partida, se inicia una nueva");
        Historial(juego, "*** ERROR ***   No pudo abrir el fichero = " + ruta);
        cargada.clear();
        PunteroRaton(juego, PunteroFlecha);
        return true;
    }
    // Keys the file lacks keep the values the game holds now.
    DatosPartida datos = DatosDelJuego(juego);
    if (f.estado == Estado::Leido) {
        const Lectura lectura = LeePartidaDeBytes(f.texto.ansi, datos);
        if (!lectura.Entera()) {
            f.estado = Estado::Danado;
            f.dano = lectura.dano;
        }
    }
    PunteroRaton(juego, PunteroFlecha);
    if (f.estado == Estado::Danado) {
        const std::string aviso = "La partida salvada " + cargada + " está dañada: " + f.dano +
                                  ". No se puede continuar, y el fichero se conserva tal cual.";
        RegistroEventos(juego, "!!! AVISO !!! " + aviso);
        EsperaAviso(juego, TipoMensaje::Atencion, aviso);
        cargada.clear();
        return false;
    }
    juego.mus.MusCorrido = false;
    // The name is the player's own now, whoever played the saved match.
    datos.opciones.NombreJugador = juego.opciones.NombreJugador;
    PonDatosEnElJuego(juego, datos);
    return true;
}

void RecuperaPartidasInterrumpidas(Juego& juego)
{
    const std::string evento(kEvento);
    // Gathered first: the folder changes as they are renamed or removed.
    std::vector<fs::path> temporales;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(juego.carpetas.partidas, ec)) {
        if (e.path().filename().string().ends_with(".sav.tmp") && e.is_regular_file(ec))
            temporales.push_back(e.path());
    }
    for (const fs::path& temporal : temporales) {
        const std::string nombre = temporal.filename().string();
        const fs::path destino = temporal.parent_path() / temporal.stem();
        const std::string nombreDestino = destino.filename().string();
        const FicheroDelJugador f = LeeFicheroDelJugador(juego, temporal.string());
        DatosPartida d;
        const Lectura lectura = f.estado == FicheroDelJugador::Estado::Leido
                                    ? LeePartidaDeBytes(f.texto.ansi, d)
                                    : Lectura{f.dano};
        std::error_code fecha;
        const bool masNueva =
            !fs::exists(destino, fecha) ||
            fs::last_write_time(temporal, fecha) > fs::last_write_time(destino, fecha);
        std::error_code cambio;
        if (lectura.Entera() && masNueva) {
            fs::rename(temporal, destino, cambio);
            RegistroEventos(
                juego, cambio
                           ? evento + "No se ha podido recuperar " + nombreDestino + " de " + nombre
                           : evento + "Recuperada la partida salvada " + nombreDestino +
                                 ": el programa se cortó antes de darle su nombre");
            continue;
        }
        fs::remove(temporal, cambio);
        const std::string porque = lectura.Entera()
                                       ? "más antiguo que " + nombreDestino
                                       : "una partida a medio salvar (" + lectura.dano + ")";
        RegistroEventos(juego, (cambio ? evento + "No se ha podido borrar " : evento + "Borrado ") +
                                   nombre + ", " + porque);
    }
}

void PideSalvarAlTerminar(Juego& juego)
{
    Protegido(juego, "TSP", [&] {
        EstadoPartida& p = juego.partida;
        // Once the user has agreed, further requests do nothing. A refusal sets no flag, so the
        // question can be asked again.
        if (p.SalvarAlTerminar) return;
        if (!Pregunta(juego, TipoMensaje::Pregunta,
                      "¿Deseas salvar la partida al terminar el recuento y salir del Borinda?")) {
            MuestraInformacion(juego, "Operación cancelada, se continua la partida sin salvar.");
            return;
        }
        p.SalvarAlTerminar = true;
        p.PartidaTerminada = true;
        EfectoSonido(juego, Efecto::Pulsacion);
        MuestraInformacion(juego, "Se salvará la partida al finalizar el recuento");
        MuestraBotonSalvar(juego, false);
    });
}

std::string NombreNuevaPartida(Juego& juego)
{
    const std::string dia = "Mus-" + TextoFecha(juego, 2) + "_";
    // Takes the lowest free number: with _0 and _1 present it returns _2, and if _0 has been
    // deleted it returns _0 again.
    for (int n = 0;; ++n) {
        const std::string nombre = dia + std::to_string(n) + ".sav";
        if (!ExisteFichero(juego, juego.carpetas.partidas + nombre)) return nombre;
    }
}

bool BorraPartidaCargada(Juego& juego)
{
    std::string& cargada = juego.partidasSalvadas.PartidaCargada;
    // With an empty name the path below would be the saved-games folder itself, so short names are
    // turned away first.
    if (cargada.size() <= 2) {
        Historial(juego, "!!! AVISO !!! No hay partida cargada que borrar");
        return false;
    }
    std::error_code ec;
    // A failed delete is ignored: the name is forgotten and true returned all the same, so true
    // means that a match was loaded, not that its file is gone.
    fs::remove(juego.carpetas.partidas + cargada, ec);
    // Forgotten once deleted: a later save of the same day may take the same
    // name, and must not be deleted in its turn when its match ends.
    cargada.clear();
    return true;
}

void PideSalvarYSalir(Juego& juego)
{
    Protegido(juego, "TSP", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        PideSalvarAlTerminar(juego);
    });
}
