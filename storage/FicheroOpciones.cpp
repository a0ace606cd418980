/*
 * Formats the options and the machine's facts as text, saves them under two names, and restores
 * the options from what can be read. LeeSobre reads a file straight into the options held in
 * juego, so CargaOpciones keeps a snapshot and puts it back before trying another source.
 * ValidaOpciones then mends the result before the notices summarise it, drawing new characters
 * when the seats are unusable. The Maestro settings travel with both operations, saved and loaded
 * after the options.
 */
#include "storage/FicheroOpciones.h"

#include <cstdio>

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "rules/Tanteo.h"
#include "storage/AjustesMaestro.h"
#include "storage/Carpetas.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicherosDelJugador.h"
#include "storage/NumeroImpreso.h"

namespace {

// Settles the overload: passed directly, a 16-bit option would convert equally well to the 64-bit
// integer and to the double, and the call would be ambiguous. The blanks come with the text, so 2
// gives " 2 ".
std::string N(std::int64_t valor)
{
    return NumeroImpreso(valor);
}
std::string B(bool valor)
{
    return BooleanoImpreso(valor);
}
// A float holds about seven significant digits. Widened to double, 1.1f is 1.10000002384..., and
// the default 15 digits would print that tail instead of " 1,1 ".
std::string Escala(float valor)
{
    return NumeroImpreso(static_cast<double>(valor), 7);
}

std::string HoraActual(Juego& juego)
{
    const MomentoLocal ahora = juego.plataforma.sistema.Ahora();
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", ahora.hora, ahora.minuto, ahora.segundo);
    return texto;
}

}  // namespace

std::vector<std::string> LineasOpciones(Juego& juego)
{
    const OpcionesPartida& o = juego.opciones;
    const InfoSistema& s = juego.sistema;
    const Carpetas& c = juego.carpetas;
    const std::string guiones(94, '-');
    // An option added here also needs an entry in ClavesOpciones to be read back, and one in
    // kOrdenEscrito for its absence to count as damage. The key must be spelled the same in all
    // three. Headings and machine facts match no key there and are skipped on reading.
    return {
        guiones,
        kCabeceraFicheroOpciones,
        guiones,
        " ",
        "Versión 2025-01 Enero 2025",
        guiones,
        "Fecha=" + TextoFecha(juego, 0),
        "Hora=" + HoraActual(juego),
        " ",
        "--- Carpetas ---",
        c.aplicacion,
        c.instalacion,
        c.trabajo,
        " ",
        "--- Datos del sistema ---",
        "ResoluciónPantalla=" + N(s.anchoPantalla) + " x " + N(s.altoPantalla),
        "EscalaObjetosX=" + Escala(s.escalaObjetosX),
        "EscalaObjetosY=" + Escala(s.escalaObjetosY),
        "TipopPantalla=" + s.tipoPantalla,
        "NombreSistema=" + s.nombreSistema,
        "TipoSistema=" + s.tipoSistema,
        "FabricantePC=" + s.fabricantePC,
        "ModeloPC=" + s.modeloPC,
        "DescripcionProcesador=" + s.descripcionProcesador,
        "FabricanteProcesador=" + s.fabricanteProcesador,
        "VelocidadProcesadorMHz=" + N(s.velocidadProcesadorMHz),
        "TamañoDiscoC_Gb=" + FormatoNumero(juego, s.tamanoDiscoMB / 1024, 1),
        "EspacioLibreDiscoC_Gb=" + FormatoNumero(juego, s.espacioLibreMB / 1024, 1),
        " ",
        "--- Datos de la partida ---",
        "LugarDeLaPartida=" + N(o.LugarDeLaPartida),
        "PiedrasPorJuego=" + N(o.PiedrasPorJuego),
        "VacasPorPartida= " + N(o.VacasPorPartida),
        "ReyesPitos4=" + B(o.ReyesPitos4),
        "TreintaYUnaReal=" + B(o.TreintaYUnaReal),
        "NivelJuego=" + N(o.NivelJuego),
        "VocesActivadas=" + B(o.VocesActivadas),
        "MusicaActivada=" + B(o.MusicaActivada),
        "LenguajeTaberna=" + B(o.LenguajeTaberna),
        "VecesJugadoAlMus=" + N(o.VecesJugadoAlMus),
        "NombreJugador=" + o.NombreJugador,
        "JugadorGlobalQueJuega(1)=" + N(o.JugadorGlobalQueJuega[1]),
        "JugadorGlobalQueJuega(2)=" + N(o.JugadorGlobalQueJuega[2]),
        "JugadorGlobalQueJuega(3)=" + N(o.JugadorGlobalQueJuega[3]),
    };
}

void GuardaOpciones(Juego& juego)
{
    if (juego.carpetas.datos.empty()) return;  // folders not settled: nowhere to write
    PunteroRaton(juego, PunteroReloj);
    const auto lineas = LineasOpciones(juego);
    // Each file is written to a temporary name and renamed over the old one, so
    // an interrupted write leaves the previous file whole. A file that cannot
    // be written is not reported: the next write tries again.
    for (const char* nombre : {kFicheroOpciones, kFicheroOpcionesCopia}) {
        // The try sits inside the loop so that a failure on the main file does not keep the backup
        // from being written. Only ErrorBorinda is swallowed.
        try {
            EscribeFicheroAnsi(juego.carpetas.datos + nombre, lineas, juego.carpetas.escritura);
        } catch (const ErrorBorinda&) {
        }
    }
    GuardaAjustesMaestro(juego.carpetas.datos, juego.maestro, juego.carpetas.escritura);
    PunteroRaton(juego, PunteroFlecha);
}

namespace {

// One options file read over the given options; a file whose keys could not
// all be read is damaged, and keeps its text for what can be taken from it.
FicheroDelJugador LeeSobre(Juego& juego, const std::string& ruta, OpcionesPartida& opciones)
{
    FicheroDelJugador f = LeeFicheroDelJugador(juego, ruta);
    if (f.estado == FicheroDelJugador::Estado::Falta) {
        RegistroEventos(juego, "!!! AVISO !!! " + ruta + " fichero NO encontrado.");
    } else if (f.estado == FicheroDelJugador::Estado::Leido) {
        // Values land in opciones as they are read, so a file that turns out damaged has already
        // changed some of them; the caller must restore its own snapshot.
        const Lectura lectura = LeeOpciones(f.texto.ansi, opciones);
        if (!lectura.Entera()) {
            f.estado = FicheroDelJugador::Estado::Danado;
            f.dano = lectura.dano;
        }
    }
    return f;
}

std::string Resumen(const OpcionesPartida& o)
{
    const int veces = o.VecesJugadoAlMus;
    return "jugador «" + o.NombreJugador + "», " + std::to_string(veces) +
           (veces == 1 ? " partida empezada" : " partidas empezadas");
}

constexpr const char* kLoDemas = " y las demás vuelven a sus valores de siempre.";

}  // namespace

void CargaOpciones(Juego& juego)
{
    using Estado = FicheroDelJugador::Estado;
    Protegido(juego, "RP", [&] {
        PunteroRaton(juego, PunteroReloj);
        const std::string principal = juego.carpetas.datos + kFicheroOpciones;
        const std::string copia = juego.carpetas.datos + kFicheroOpcionesCopia;
        const OpcionesPartida antes = juego.opciones;
        OpcionesPartida& o = juego.opciones;
        const FicheroDelJugador p = LeeSobre(juego, principal, o);
        // Stays Falta when the main file is read whole, which keeps every notice branch below from
        // running.
        FicheroDelJugador c;
        if (p.estado != Estado::Leido) {
            // Drops whatever a damaged main file managed to set, which would otherwise show
            // through wherever the backup lacks a key.
            o = antes;
            c = LeeSobre(juego, copia, o);
            if (p.estado == Estado::Danado && c.estado != Estado::Leido) {
                // Neither is whole: what each still holds, the main file's last.
                o = antes;
                if (c.estado == Estado::Danado) LeeOpciones(c.texto.ansi, o);
                // Parsed again because the first results were discarded. If the backup gives
                // PiedrasPorJuego 30 and NivelJuego 1, and the main file broke off after
                // PiedrasPorJuego 40, the result is 40 with level 1. A file rejected before its
                // keys were parsed has an empty text and adds nothing.
                LeeOpciones(p.texto.ansi, o);
            }
        }
        // Has to precede the summaries, so that they quote corrected values. It also runs when
        // both files are missing, a case that is logged but raises no notice.
        ValidaOpciones(juego);
        PunteroRaton(juego, PunteroFlecha);
        const std::string nP = NombreDeFichero(principal);
        const std::string nC = NombreDeFichero(copia);
        const std::string tomadas =
            ". Se han tomado las opciones que se pudieron leer (" + Resumen(o) + ")" + kLoDemas;
        if (p.estado == Estado::Danado && c.estado == Estado::Leido) {
            AvisaRecuperacion(juego, "El fichero de opciones " + nP + " estaba dañado: " + p.dano +
                                         ". Se han recuperado las opciones de su copia, " + nC +
                                         ": " + Resumen(o) + ". " + ApartaDanado(juego, principal));
        } else if (p.estado == Estado::Danado) {
            const std::string deLaCopia = c.estado == Estado::Falta
                                              ? " y no hay copia"
                                              : " y su copia, " + nC + ", también: " + c.dano;
            std::string aviso = "El fichero de opciones " + nP + " estaba dañado: " + p.dano +
                                deLaCopia + tomadas + " " + ApartaDanado(juego, principal);
            if (c.estado == Estado::Danado) aviso += " " + ApartaDanado(juego, copia);
            AvisaRecuperacion(juego, aviso);
        } else if (c.estado == Estado::Danado) {
            // Here o already holds what LeeSobre took from the backup, so no second parse is
            // needed.
            AvisaRecuperacion(juego, "No hay fichero de opciones y su copia, " + nC +
                                         ", estaba dañada: " + c.dano + tomadas + " " +
                                         ApartaDanado(juego, copia));
        }
        CargaAjustesMaestro(juego);
    });
}

void ValidaOpciones(Juego& juego)
{
    OpcionesPartida& o = juego.opciones;
    // Values between the two go down and larger ones to 40: 35 becomes 30, 41 becomes 40. Settled
    // before the score, whose limit depends on it.
    if (o.PiedrasPorJuego != 30 && o.PiedrasPorJuego != 40) {
        o.PiedrasPorJuego = o.PiedrasPorJuego > 40 ? 40 : 30;
    }
    if (o.VacasPorPartida >= 4) o.VacasPorPartida = 3;
    if (o.VacasPorPartida < 0) o.VacasPorPartida = 0;
    // An unknown scene falls back to the first one, not to the nearest: 23 becomes 0, not 22.
    if (o.LugarDeLaPartida >= kNumeroEscenarios || o.LugarDeLaPartida < 0) o.LugarDeLaPartida = 0;
    if (o.NivelJuego > 3) o.NivelJuego = 3;
    if (o.NivelJuego < 0) o.NivelJuego = 0;
    if (o.VecesJugadoAlMus > kTopeVecesJugado) o.VecesJugadoAlMus = kTopeVecesJugado;
    if (o.VecesJugadoAlMus < 0) o.VecesJugadoAlMus = 0;
    if (o.NombreJugador.empty()) o.NombreJugador = "Jugador de mus";
    std::int16_t& mano = juego.orden.Mano;
    if (mano >= 4) mano = 3;
    if (mano < 0) mano = 0;
    // The seats are judged as a set: one bad index redraws all three.
    if (!AsientosValidos(o)) SorteaPersonajes(juego);
    o.JugadorGlobalQueJuega[0] = 0;
    Tanteo& t = juego.tanteo;
    for (int p = 0; p < 2; ++p) {
        if (t.Vacas[p] > 3) t.Vacas[p] = 3;
        if (t.Juegos[p] > 2) t.Juegos[p] = 2;
        // Mends a score carried over from a longer game: 38 with a limit of 30 becomes 29, one
        // below the limit.
        if (t.Piedras[p] > o.PiedrasPorJuego)
            t.Piedras[p] = static_cast<std::int16_t>(o.PiedrasPorJuego - 1);
    }
}

void SorteaPersonajes(Juego& juego)
{
    auto& asientos = juego.opciones.JugadorGlobalQueJuega;
    // Adding a multiple of 3 keeps the remainder of k, so the draw satisfies AsientosValidos and
    // no two seats can share a character. Seat 2 with a draw of 3 gets 2 + 9 = 11.
    for (int k = 1; k <= 3; ++k)
        asientos[k] = static_cast<std::int16_t>(k + 3 * Aleatorio(juego, 4));
    asientos[0] = 0;
}
