// Closing the program's windows by group, the way the flow names the groups:
// the main menu, the table window and every other window.
#pragma once

#include <optional>
#include <string>

struct Juego;

struct GruposVentanas {
    bool menu = false;
    bool mesa = false;
    bool otras = false;
    bool operator==(const GruposVentanas&) const = default;
};

// The groups a key closes, compared in lower case; none for a key it does
// not know.
std::optional<GruposVentanas> GruposDeClave(std::string clave);

// The windows as the desktop keeps them. Each group closes window by window;
// a window that is not open, or fails, is skipped.
class CierreVentanas {
  public:
    virtual ~CierreVentanas() = default;
    virtual void CierraMenu() = 0;
    virtual void CierraMesa() = 0;
    // About, help, load match, statistics, scene thumbnails, the message
    // windows, records, match options, exit dialog, system information.
    virtual void CierraOtras() = 0;
};

// Closes the key's groups; an unknown key closes nothing and writes its
// history line. With the other windows go the information box and the
// floating message; a question or an alert waits for its answer.
void CierraVentanas(Juego& juego, CierreVentanas& ventanas, const std::string& clave);
