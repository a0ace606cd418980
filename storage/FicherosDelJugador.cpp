/*
 * Reads a player's file while telling its possible troubles apart, sets damaged files aside, and
 * gathers the notices about them. Damage travels as a Spanish phrase in the result, and
 * ApartaDanado returns a full sentence, so that callers can build one text for AvisaRecuperacion.
 * Those texts queue in juego.carpetas.recuperaciones until MuestraRecuperaciones empties it.
 */
#include "storage/FicherosDelJugador.h"

#include <filesystem>

#include "base/EsperaCajas.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "storage/Carpetas.h"
#include "storage/FicheroAnsi.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarcaDanado = ".dañado-";

std::string EnMegas(std::uintmax_t bytes)
{
    // Adding half a megabyte rounds to the nearest: 1,600,000 + 524,288 = 2,124,288, which divided
    // by 1,048,576 gives 2.
    return std::to_string((bytes + 512 * 1024) / (1024 * 1024)) + " MB";
}

// The system's reason in the player's language, for the usual ones.
std::string Motivo(const std::error_code& ec)
{
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return " (sin permiso)";
    if (ec == std::errc::read_only_file_system) return " (el disco es de solo lectura)";
    return "";
}

FicheroDelJugador Danado(std::string dano)
{
    // The text stays empty, so parsing it later finds nothing to apply.
    FicheroDelJugador f;
    f.estado = FicheroDelJugador::Estado::Danado;
    f.dano = std::move(dano);
    return f;
}

}  // namespace

FicheroDelJugador LeeFicheroDelJugador(Juego& juego, const std::string& ruta)
{
    std::error_code ec;
    const fs::file_status estado = fs::symlink_status(ruta, ec);
    // Tested before ec, because a missing path can set that too. Links are not followed here, so a
    // broken link is not taken as missing; it fails the regular-file check below.
    if (estado.type() == fs::file_type::not_found) return {};
    if (ec) return Danado("no se puede ver" + Motivo(ec));
    if (fs::is_directory(estado)) return Danado("en su lugar hay una carpeta");
    if (!fs::is_regular_file(fs::status(ruta, ec))) return Danado("no es un fichero normal");
    const std::uintmax_t tamano = fs::file_size(ruta, ec);
    // Checked before loading, so an oversized file is not brought into memory. If the size cannot
    // be had, LeeBytes decides.
    if (!ec && tamano > kTopeFicheroDelJugador) {
        return Danado("ocupa " + EnMegas(tamano) + ", mucho más de lo que el programa escribe");
    }
    const auto bytes = LeeBytes(ruta);
    if (!bytes) return Danado("no se puede leer");
    FicheroDelJugador f;
    f.texto = TextoDeBytes(*bytes);
    if (!f.texto.dano.empty()) return Danado(f.texto.dano);
    f.estado = FicheroDelJugador::Estado::Leido;
    if (f.texto.codificacion != Codificacion::Windows1252) {
        RegistroEventos(juego, std::string(kEvento) + NombreDeFichero(ruta) + " está en " +
                                   NombreCodificacion(f.texto.codificacion) +
                                   ": se lee como tal y se volverá a escribir en Windows-1252");
    }
    return f;
}

std::string ApartaDanado(Juego& juego, const std::string& ruta)
{
    const fs::path camino(ruta);
    const std::string nombre = camino.filename().string();
    const std::string nuevo = nombre + std::string(kMarcaDanado) + TextoFecha(juego, 2);
    std::error_code ec;
    // One damaged copy per file is enough to see what went wrong.
    for (const auto& e : fs::directory_iterator(camino.parent_path(), ec)) {
        const std::string otro = e.path().filename().string();
        if (otro != nuevo && otro.starts_with(nombre + std::string(kMarcaDanado))) {
            std::error_code borrado;
            fs::remove_all(e.path(), borrado);
        }
    }
    // Today's name may be taken by an earlier copy, perhaps a folder, which rename could not
    // replace with a file. The rename then overwrites ec, so a failed removal matters only if the
    // rename fails as well.
    fs::remove_all(camino.parent_path() / nuevo, ec);
    fs::rename(camino, camino.parent_path() / nuevo, ec);
    if (ec)
        return "No se ha podido apartar el fichero dañado" + Motivo(ec) + ": sigue como " + nombre +
               ".";
    return "El fichero dañado se ha guardado como " + nuevo + ".";
}

std::string NombreDeFichero(const std::string& ruta)
{
    return fs::path(ruta).filename().string();
}

void AvisaRecuperacion(Juego& juego, const std::string& texto)
{
    RegistroEventos(juego, "!!! AVISO !!! " + texto);
    juego.carpetas.recuperaciones.push_back(texto);
}

void MuestraRecuperaciones(Juego& juego)
{
    std::vector<std::string>& avisos = juego.carpetas.recuperaciones;
    if (avisos.empty()) return;
    std::string texto;
    for (const std::string& aviso : avisos)
        texto += (texto.empty() ? "" : "\r\n\r\n") + aviso;
    // Emptied before the box opens, so a notice that arrives while it waits is kept for the next
    // call.
    avisos.clear();
    EsperaAviso(juego, TipoMensaje::Atencion, texto);
}
