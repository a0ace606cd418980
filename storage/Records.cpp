#include "storage/Records.h"

// The records table as the game keeps it: scored from the match, read at
// startup and at every match start, saved when a match is won.
#include <exception>
#include <string>

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "rules/Asientos.h"
#include "rules/Tanteo.h"
#include "storage/Carpetas.h"
#include "storage/FicheroAnsi.h"
#include "storage/FicherosDelJugador.h"
#include "storage/TablaRecords.h"

namespace {

const char* const kNombresNivel[] = {"Novato", "Principiante", "Avanzado", "Profesional"};

ResultadoPareja ResultadoDe(const Juego& juego, int pareja)
{
    const Tanteo& t = juego.tanteo;
    return {t.Vacas[pareja], t.Juegos[pareja], t.Piedras[pareja]};
}

std::string RutaRecords(const Juego& juego)
{
    return juego.carpetas.datos + kFicheroRecords;
}

void TablaNuevaGuardada(Juego& juego)
{
    juego.records.TablaRecords = TablaRecordsPorDefecto();
    GuardaRecords(juego);
}

}  // namespace

std::int32_t CalculaPuntos(Juego& juego)
{
    return Protegido(
        juego, "CP",
        [&] {
            Records& r = juego.records;
            const int nosotros = ParejaDe(AsientoHumano(juego));
            r.PuntosHumano = PuntosDelResultado(ResultadoDe(juego, nosotros),
                                                ResultadoDe(juego, 1 - nosotros), r.Dificultad);
            Historial(juego, "Puntuación del jugador humano = " + std::to_string(r.PuntosHumano));
            return r.PuntosHumano;
        },
        std::int32_t{0});
}

std::string NivelDeLaFila(const Juego& juego)
{
    const int nivel = juego.opciones.NivelJuego;
    // A level outside 0..3 gives an empty name and does not index past the four names. Level 2
    // against Maestro rivals gives "Avanzado (M)".
    const std::string nombre = nivel >= 0 && nivel <= 3 ? kNombresNivel[nivel] : "";
    return juego.maestro.RivalesMaestros ? nombre + kMarcaMaestro : nombre;
}

void PonFilaActual(Juego& juego)
{
    Records& r = juego.records;
    const int nosotros = ParejaDe(AsientoHumano(juego));
    r.TablaRecords[14] = FilaRecord{juego.opciones.NombreJugador,
                                    TextoFecha(juego, 0),
                                    TextoTanteoRecords(ResultadoDe(juego, nosotros)),
                                    TextoTanteoRecords(ResultadoDe(juego, 1 - nosotros)),
                                    NivelDeLaFila(juego),
                                    r.PuntosHumano};
    r.FilaActual = 14;
}

void LeeRecords(Juego& juego)
{
    const std::string ruta = RutaRecords(juego);
    FicheroDelJugador f;
    if (!juego.carpetas.datos.empty()) f = LeeFicheroDelJugador(juego, ruta);
    if (f.estado == FicheroDelJugador::Estado::Falta) {
        TablaNuevaGuardada(juego);
        return;
    }
    PunteroRaton(juego, PunteroReloj);
    if (f.estado == FicheroDelJugador::Estado::Leido) {
        TablaDeRecords leida = juego.records.TablaRecords;
        const Lectura lectura = LeeRecordsDeBytes(f.texto.ansi, leida);
        if (lectura.Entera()) juego.records.TablaRecords = leida;
        f.dano = lectura.dano;
    }
    juego.plataforma.sistema.ProcesaEventos();
    PunteroRaton(juego, PunteroFlecha);
    if (f.dano.empty()) return;
    RegistroEventos(juego, "*** ERROR ***  Se ha creado una nueva tabla de récords");
    // Kept aside before the new table takes its name.
    AvisaRecuperacion(juego, "Se ha creado una nueva tabla de récords: la que había, " +
                                 NombreDeFichero(ruta) + ", estaba dañada: " + f.dano + ". " +
                                 ApartaDanado(juego, ruta));
    TablaNuevaGuardada(juego);
}

void GuardaRecords(Juego& juego)
{
    PunteroRaton(juego, PunteroReloj);
    CalculaPuntos(juego);
    PonFilaActual(juego);
    Records& r = juego.records;
    r.FilaActual = OrdenaRecords(r.TablaRecords, r.FilaActual);
    // With the folders not settled there is nowhere to write.
    if (!juego.carpetas.datos.empty()) {
        try {
            EscribeFicheroAnsi(RutaRecords(juego), LineasRecords(r.TablaRecords),
                               juego.carpetas.escritura);
            Pausa(juego, 500);
        } catch (const std::exception&) {
            Historial(juego, "*** ERROR ***  Salva Los Mejores = No se ha salvado.");
        }
    }
    PunteroRaton(juego, PunteroFlecha);
}
