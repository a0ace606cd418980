// The media-control command strings the music goes by: how the game writes
// them, and how a player reads them back. Pure text, no player.
#pragma once

#include <optional>
#include <string>

// The device type an Open names for a path's last four characters (upper
// case): "Waveaudio", "AviVideo", "Sequencer", "MPEGVideo"; empty for any
// other ending, which opens nothing.
std::string TipoDispositivoMCI(const std::string& ruta);

// "Open <path> ALIAS <alias> Type <type> WAIT", the path in double quotes when
// it holds a blank; empty when the ending names no device.
std::string OrdenAbreMCI(const std::string& ruta, const std::string& alias);
// "Close <alias>"; empty for an empty alias.
std::string OrdenCierraMCI(const std::string& alias);
// "Play <alias>" or "Play <alias> wait"; empty for an empty alias.
std::string OrdenTocaMCI(const std::string& alias, bool espera);

enum class VerboMCI { Abre, Cierra, Toca };

struct OrdenMCI {
    VerboMCI verbo = VerboMCI::Toca;
    std::string alias;
    std::string ruta;  // Open only, without the quotes
    std::string tipo;  // Open only
    bool espera = false;
    bool operator==(const OrdenMCI&) const = default;
};

// Reads a command string as the three writers above make them (verbs and
// keywords in any letter case); nothing for anything else.
std::optional<OrdenMCI> LeeOrdenMCI(const std::string& orden);
