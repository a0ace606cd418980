// The program's help pages: shortcut files of "Ayuda/" whose "URL=" line
// names a page of that same folder, opened by the desktop's browser or, when
// it cannot, in a window of the program. Nothing outside "Ayuda/" is opened
// and no shell is involved.
#pragma once

#include <optional>
#include <string>

struct Juego;

inline constexpr const char* kCarpetaAyuda = "Ayuda/";
inline constexpr const char* kAyudaPrincipal = "Menu_ayuda_principal_Borinda.url";
inline constexpr const char* kAyudaDescarte = "Ayuda_descarte_Borinda.url";
inline constexpr const char* kPaginaWeb = "Web_Borinda.url";

class VistaAyuda {
  public:
    virtual ~VistaAyuda() = default;
    // The desktop's browser opens the page at a full path; false when it could not.
    virtual bool AbreEnNavegador(const std::string& pagina) = 0;
    // The page in a window of the program; returns at once.
    virtual void MuestraPagina(const std::string& pagina) = 0;
};

// The full path of the page a shortcut of carpetaAyuda points to: its "URL="
// line, a name relative to the folder or a "file://" address. None when the
// shortcut cannot be read, has no such line, names another kind of address, or
// leads to no file inside the folder.
std::optional<std::string> PaginaDelAcceso(const std::string& carpetaAyuda,
                                           const std::string& acceso);

// Opens the page of shortcut `acceso` of the help folder; a second request
// meanwhile does nothing. Holds the match while a table is up.
void AbreAyuda(Juego& juego, VistaAyuda& vista, const std::string& acceso);
// The page's window of ours closes: a match its opening paused goes on. (A
// page in the desktop's browser tells nothing: the pause box waits for the
// human.)
void CierraPaginaAyuda(Juego& juego);
