/*
 * Searches a folder tree for a file by its bare name and returns its bytes, which for logs are
 * then converted from Windows-1252 to UTF-8.
 */
#include "comun_qt/RegistrosCasa.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "storage/FicheroAnsi.h"

namespace fs = std::filesystem;

std::string Lee(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string FicheroEnCasa(const fs::path& casa, const std::string& nombre)
{
    // The program makes and removes files meanwhile: no throwing on the way.
    std::error_code ec;
    // A plain ++ could throw if a folder vanished mid-walk; here an error ends the search as if
    // nothing was found.
    for (auto e = fs::recursive_directory_iterator(casa, ec);
         !ec && e != fs::recursive_directory_iterator(); e.increment(ec))
        if (e->path().filename() == nombre) return Lee(e->path());
    return {};
}

std::string RegistroEnCasa(const fs::path& casa, const std::string& nombre)
{
    return Cp1252AUtf8(FicheroEnCasa(casa, nombre));
}

std::size_t Cuenta(const std::string& texto, const std::string& buscado)
{
    std::size_t n = 0;
    // Moving on by one counts overlaps too: "aa" is found twice in "aaa".
    for (auto i = texto.find(buscado); i != std::string::npos; i = texto.find(buscado, i + 1))
        ++n;
    return n;
}
