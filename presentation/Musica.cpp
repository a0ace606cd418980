/*
 * Turns requests for music into media-control commands and sends them to the platform, each piece
 * known by its alias. TocaMusica ties the steps together, and the introduction is one such piece
 * under an alias of its own.
 */
#include "presentation/Musica.h"

#include <exception>
#include <filesystem>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/OrdenesMCI.h"
#include "presentation/TablaEfectos.h"

namespace {

constexpr int kMsSondeoMusica = 100;

void Envia(Juego& juego, const std::string& orden)
{
    if (!orden.empty()) juego.plataforma.sonido.EnviaMCI(orden);
}

}  // namespace

void AbreMCI(Juego& juego, const std::string& ruta, const std::string& alias)
{
    Envia(juego, OrdenAbreMCI(ruta, alias));
}

void CierraMCI(Juego& juego, const std::string& alias)
{
    Envia(juego, OrdenCierraMCI(alias));
}

void TocaMCI(Juego& juego, const std::string& alias, bool espera)
{
    Envia(juego, OrdenTocaMCI(alias, espera));
    // An empty alias sent no Play, so there is nothing to wait for.
    if (!espera || alias.empty()) return;
    while (juego.plataforma.sonido.SonandoMCI(alias))
        Pausa(juego, kMsSondeoMusica);
}

void TocaMusica(Juego& juego, const std::string& fichero, const std::string& alias, bool espera)
{
    const std::string ruta = juego.carpetas.instalacion + kCarpetaMusica + fichero;
    std::error_code ec;
    if (ruta.size() < 3 || !std::filesystem::is_regular_file(ruta, ec)) return;
    // Close comes first because an alias still open refuses a second Open. It comes after the file
    // test, so a missing file leaves the current piece playing.
    CierraMCI(juego, alias);
    AbreMCI(juego, ruta, alias);
    TocaMCI(juego, alias, espera);
}

void TocaIntro(Juego& juego)
{
    try {
        if (juego.opciones.VocesActivadas) TocaMusica(juego, kMusicaIntro, kAliasIntro, false);
    } catch (const std::exception&) {
    }
}

void ParaIntro(Juego& juego)
{
    try {
        CierraMCI(juego, kAliasIntro);
    } catch (const std::exception&) {
    }
}
