#include "storage/RegistrosDelUsuario.h"

#include <filesystem>

#include "base/Errores.h"
#include "base/EsperaCajas.h"
#include "base/Juego.h"
#include "base/Registro.h"

namespace fs = std::filesystem;

namespace {

// Deletes without reporting, for the steps that ignore their own failure.
void QuitaSiExiste(const std::string& ruta)
{
    std::error_code ec;
    if (!fs::exists(ruta, ec)) return;
    // Windows refuses to delete a read-only file, so write permission is added first.
    fs::permissions(ruta, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(ruta, ec);
}

}  // namespace

void RotaEventos(Juego& juego)
{
    Protegido(juego, "PFE", [&] {
        const std::string actual = RutaRegistro(juego, kFicheroEventos);
        if (actual.empty()) return;
        const std::string anterior = RutaRegistro(juego, kFicheroEventosAnterior);
        QuitaSiExiste(anterior);
        juego.registro.eventos.Cierra();
        if (!fs::exists(actual)) return;
        fs::permissions(actual, fs::perms::owner_write, fs::perm_options::add);
        fs::rename(actual, anterior);
    });
}

void RotaHistorial(Juego& juego)
{
    const std::string historial = RutaRegistro(juego, kFicheroHistorial);
    if (historial.empty()) return;
    std::error_code ec;
    const auto tamano = fs::file_size(historial, ec);
    if (ec || tamano <= static_cast<std::uintmax_t>(kTopeHistorial)) return;
    const std::string aviso = "FicheroHistorial muy grande. Se crea nuevo Historial.";
    Historial(juego, "!!! AVISO !!! " + aviso);
    EsperaAviso(juego, TipoMensaje::Atencion, aviso);
    const std::string obsoleto = RutaRegistro(juego, kFicheroHistorialObsoleto);
    QuitaSiExiste(obsoleto);
    juego.registro.historial.Cierra();
    if (fs::exists(historial, ec) && obsoleto.size() > 2) {
        fs::permissions(historial, fs::perms::owner_write, fs::perm_options::add, ec);
        fs::rename(historial, obsoleto, ec);
    }
    QuitaSiExiste(historial);
}

void CopiaLogsEscritorio(Juego& juego)
{
    Protegido(juego, "CHEAE", [&] {
        const std::string& escritorio = juego.carpetas.escritorio;
        // Two characters or fewer, such as "C:", cannot be a usable desktop folder.
        if (escritorio.size() <= 2) {
            EsperaAviso(juego, TipoMensaje::Cruz,
                        "No se pueden determinar la ubicación del escritorio.\r\n"
                        "Historial y eventos no copiados al escritorio.");
            return;
        }
        // Copies one log; false when the log does not exist.
        const auto copia = [&](const char* nombre) {
            const std::string origen = RutaRegistro(juego, nombre);
            if (origen.empty() || !fs::exists(origen)) return false;
            // The name is appended directly, so escritorio must end in a separator. An earlier
            // copy on the desktop is overwritten.
            fs::copy_file(origen, escritorio + nombre, fs::copy_options::overwrite_existing);
            return true;
        };
        // Each log is tried on its own: a missing one brings up a box and the next follows, but an
        // error thrown by copy_file leaves the whole routine.
        const bool historial = copia(kFicheroHistorial);
        if (!historial)
            EsperaAviso(juego, TipoMensaje::Cruz,
                        "\r\nFiicheros de Historial no copiado al escritorio.");
        const bool eventos = copia(kFicheroEventos);
        if (!eventos)
            EsperaAviso(juego, TipoMensaje::Cruz,
                        "\r\nFichero de eventos no copiado al escritorio.");
        if (!copia(kFicheroEventosAnterior)) {
            EsperaAviso(juego, TipoMensaje::Cruz,
                        "\r\nFichero de eventos anterior no copiado al escritorio.");
        }
        if (eventos || historial) {
            EsperaAviso(
                juego, TipoMensaje::Informacion,
                "Se han copiado en su escritorio los ficheros Borinda***.txt\r\n"
                "En caso de problemas puede enviarlos por e-mail al autor para la depuración del "
                "juego\r\n"
                "Puede borrar estos ficheros sin problemas cuando quiera.");
        }
    });
}
