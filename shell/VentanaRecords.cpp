/*
 * Builds the rows of the records table and runs the window as a blocking wait: MuestraRecords
 * shows it, then polls until the time is up or CierraRecords raises the flag in the shared
 * EstadoRecords. The elapsed time comes from the game's own clock, in seconds since midnight.
 * Whichever of the two ends the wait, the same code closes the view and clears the open mark.
 */
#include "shell/VentanaRecords.h"

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Efectos.h"
#include "presentation/ServiciosMesa.h"
#include "storage/Records.h"

namespace {

constexpr int kMsSondeo = 250;

double Segundos(Juego& juego)
{
    return juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
}

// Seconds since `desde`, across midnight.
double Transcurrido(Juego& juego, double desde)
{
    const double ahora = Segundos(juego);
    // A smaller reading now means midnight has passed: opened at 86395 and read at 5, it gives 5 +
    // 86400 - 86395 = 10 seconds.
    return ahora >= desde ? ahora - desde : ahora + 86400 - desde;
}

}  // namespace

std::array<FilaRecordsMostrada, 15> FilasRecords(Juego& juego)
{
    const Records& r = juego.records;
    std::array<FilaRecordsMostrada, 15> filas;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const FilaRecord& f = r.TablaRecords[i];
        filas[i] = {
            std::to_string(i + 1) + "º",
            {f.nombre, f.fecha, f.tanteoNosotros, f.tanteoEllos, f.nivel, std::to_string(f.puntos)},
            static_cast<int>(i) == r.FilaActual};
    }
    return filas;
}

void MuestraRecords(Juego& juego, VistaRecords& vista, EstadoRecords& estado)
{
    if (estado.abierta) return;
    Protegido(juego, "MLM", [&] {
        estado.abierta = true;
        // Clears a close command left from the previous showing; otherwise the wait would end at
        // once.
        estado.cerrar = false;
        PunteroRaton(juego, PunteroFlecha);
        CalculaPuntos(juego);
        vista.Muestra(FilasRecords(juego), TextoVersion(juego));
        EfectoSonido(juego, Efecto::NuevaPartida);
        const double desde = Segundos(juego);
        while (!estado.cerrar && Transcurrido(juego, desde) * 1000 < kMsRecordsAbiertos)
            Pausa(juego, kMsSondeo);
    });
    vista.Cierra();
    estado.abierta = false;
}

void ExplicaColumnaRecords(Juego& juego)
{
    std::string texto = "P=Piedras    J=Juegos     V=Vacas";
    // One master-level row is enough for the extra line, so the search stops at the first.
    for (int i = 0; i < kFilasVisibles; ++i)
        if (juego.records.TablaRecords[static_cast<std::size_t>(i)].nivel.ends_with(
                kMarcaMaestro)) {
            texto += "\n(M)=Contra rivales maestros";
            break;
        }
    MuestraInformacion(juego, texto);
}

void CierraRecords(Juego& juego, EstadoRecords& estado)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    estado.cerrar = true;
}
