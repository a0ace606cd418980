/*
 * Turns the program's arguments and a few environment variables into one OrdenPrograma: play,
 * print a text, or end with an error. LeeLineaDeOrdenes walks the arguments once, and the first
 * one that asks for help, asks for the version or is wrong ends the reading. Qt's options are only
 * checked and stepped over, except the two that bear on the screen. After the loop it decides
 * whether there is a display to open. TextoPantallaFallida words the failure of a platform that
 * did not start. The environment comes in as a function, so the reading itself touches no global
 * state.
 */
#include "shell/LineaDeOrdenes.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "shell/AcercaDe.h"

namespace {

// Qt's own options a user may pass, which Qt takes out of the command line
// itself; one dash or two, as Qt reads them.
constexpr std::string_view kQtConValor[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "qwindowtitle",
                                            "qwindowicon",
                                            "display",
                                            "geometry",
                                            "title",
                                            "icon",
                                            "name",
                                            "style",
                                            "stylesheet",
                                            "session"};
constexpr std::string_view kQtSinValor[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
// The ones Qt also reads as "-style=fusion".
constexpr std::string_view kQtConIgual[] = {"style", "stylesheet"};

// Compares whole names, without dashes; N is deduced from the array, so a list can grow without
// touching this.
template <std::size_t N>
bool Entre(const std::string_view (&lista)[N], std::string_view nombre)
{
    return std::find(std::begin(lista), std::end(lista), nombre) != std::end(lista);
}

constexpr const char* kAyuda =
    "uso: borinda [--help | --version] [--asiento N] [opciones de Qt]\n"
    "Borinda, el mus de parejas: juegas en el asiento de abajo con un compañero de la\n"
    "máquina enfrente, contra dos rivales de la máquina. Todo se elige en sus ventanas.\n"
    "  --help, -h       esta ayuda\n"
    "  --version        la versión del programa\n"
    "  --asiento N      juegas en el asiento N, de 0 a 3 (0); la mesa se ve desde él\n"
    "Opciones de Qt que se admiten: -platform NOMBRE (xcb, wayland), -display PANTALLA,\n"
    "  -style ESTILO, -stylesheet FICHERO, -platformtheme, -platformpluginpath, -plugin,\n"
    "  -geometry, -qwindowgeometry, -title, -qwindowtitle, -icon, -qwindowicon, -name,\n"
    "  -session (cada una con su valor), -reverse, -widgetcount, -nograb, -dograb, -sync.\n"
    "Necesita una pantalla gráfica: DISPLAY (X11) o WAYLAND_DISPLAY (Wayland).\n";

OrdenPrograma Falla(std::string linea)
{
    return {
        OrdenPrograma::Error, "borinda: " + linea + " (borinda --help da las opciones)\n", 2, {}};
}

std::string Valor(const LeeEntorno& entorno, const char* nombre)
{
    // An unset variable and an empty one give the same empty string; building a std::string from a
    // null pointer would be undefined.
    const char* valor = entorno(nombre);
    return valor != nullptr ? valor : "";
}

}  // namespace

OrdenPrograma LeeLineaDeOrdenes(const std::vector<std::string>& argumentos,
                                const LeeEntorno& entorno)
{
    OrdenPrograma orden;
    // The environment gives the starting value; each -platform on the command line replaces it, so
    // the last one wins.
    std::string plataforma = Valor(entorno, "QT_QPA_PLATFORM");
    bool displayDado = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        // Order matters: "--help --nada" prints the help, while "--nada --help" stops at the
        // unknown option.
        if (argumento == "--help" || argumento == "-h")
            return {OrdenPrograma::Ayuda, kAyuda, 0, {}};
        if (argumento == "--version")
            return {OrdenPrograma::Version,
                    std::string("Borinda ") + kVersionAcercaDe + ". " + kFechaAcercaDe + "\n",
                    0,
                    {}};
        if (!argumento.starts_with("-") || argumento == "-" || argumento == "--")
            return Falla("argumento no reconocido: " + argumento);
        if (argumento == "--asiento" || argumento.starts_with("--asiento=")) {
            // "--asiento" has 9 characters, so a longer argument carries "=" at index 9 and its
            // value from index 10. "--asiento=" gives an empty value, which the length test below
            // turns down.
            const bool conIgual = argumento.size() > 9;
            if (!conIgual && i + 1 == argumentos.size())
                return Falla("falta el valor de " + argumento);
            // Without "=", the value is the next argument, and ++i keeps the loop from reading it
            // again as an option.
            const std::string valor = conIgual ? argumento.substr(10) : argumentos[++i];
            // Exactly one digit from 0 to 3, so "03", "4" and "-1" are refused and the subtraction
            // below stays within the seats.
            if (valor.size() != 1 || valor[0] < '0' || valor[0] > '3')
                return Falla("valor no válido para --asiento: \"" + valor + "\" (de 0 a 3)");
            orden.asientoHumano = valor[0] - '0';
            continue;
        }
        std::string_view nombre(argumento);
        // Drops one dash or two, so "-sync" and "--sync" both become "sync". The view points into
        // argumentos, which outlives it.
        nombre.remove_prefix(nombre.starts_with("--") ? 2 : 1);
        if (Entre(kQtSinValor, nombre)) continue;
        const auto igual = nombre.find('=');
        // For "-style=fusion" the sign is at index 5 and "style" is looked up. "-platform=xcb" is
        // not in this short list and ends as an unknown option.
        if (igual != std::string_view::npos && Entre(kQtConIgual, nombre.substr(0, igual)))
            continue;
        if (!Entre(kQtConValor, nombre)) return Falla("opción desconocida: " + argumento);
        if (i + 1 == argumentos.size()) return Falla("falta el valor de " + argumento);
        // The value is taken as it comes, even with a dash in front: after -title, "--help" is the
        // title and prints no help.
        const std::string& valor = argumentos[++i];
        if (nombre == "platform") plataforma = valor;
        if (nombre == "display") displayDado = true;
    }
    orden.plataforma = plataforma;
    const bool hayX = displayDado || !Valor(entorno, "DISPLAY").empty();
    const bool hayWayland = !Valor(entorno, "WAYLAND_DISPLAY").empty();
    // The first platform of the list, without its parameters: "xcb:x;wayland" gives "xcb". With
    // neither sign, find_first_of returns npos and substr keeps the whole text.
    const std::string primera = plataforma.substr(0, plataforma.find_first_of(";:"));
    if (plataforma.empty() && !hayX && !hayWayland) {
        orden = {OrdenPrograma::Error,
                 "borinda: no hay pantalla gráfica: no están definidas ni DISPLAY ni "
                 "WAYLAND_DISPLAY\n",
                 1, plataforma};
    } else if (primera == "xcb" && plataforma.find(';') == std::string::npos && !hayX) {
        // Reached only when xcb is the sole choice: with a ";" Qt has another platform to try, so
        // the lack of DISPLAY is not final.
        orden = {OrdenPrograma::Error,
                 "borinda: no hay pantalla gráfica: la plataforma xcb necesita DISPLAY, que no "
                 "está definida\n",
                 1, plataforma};
    }
    return orden;
}

std::string TextoPantallaFallida(const std::string& plataforma, const LeeEntorno& entorno)
{
    const auto variable = [&](const char* nombre) {
        const std::string valor = Valor(entorno, nombre);
        return std::string(nombre) + (valor.empty() ? " sin definir" : "=" + valor);
    };
    // Qt tries each platform of a list "wayland;xcb" in turn.
    std::vector<std::string> variables;
    // An empty name leaves the choice to Qt, so both variables are told. For "wayland;xcb" both
    // are told too, and for a name with neither word the brackets are left out.
    if (plataforma.empty() || plataforma.find("xcb") != std::string::npos)
        variables.push_back(variable("DISPLAY"));
    if (plataforma.empty() || plataforma.find("wayland") != std::string::npos)
        variables.push_back(variable("WAYLAND_DISPLAY"));
    // Being empty marks the first variable, which opens the bracket; later ones follow a comma, as
    // in " (DISPLAY=:1, WAYLAND_DISPLAY sin definir)".
    std::string donde;
    for (const std::string& v : variables)
        donde += (donde.empty() ? " (" : ", ") + v;
    if (!donde.empty()) donde += ")";
    const std::string cual =
        plataforma.empty() ? "la plataforma gráfica" : "la plataforma gráfica «" + plataforma + "»";
    return "borinda: no se puede abrir la pantalla: " + cual + " no arranca" + donde + "\n";
}
