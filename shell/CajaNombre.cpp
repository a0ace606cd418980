#include "shell/CajaNombre.h"

#include <string_view>

#include "base/Errores.h"
#include "base/Juego.h"
#include "shell/VistaMenu.h"
#include "shell/VistaOpciones.h"
#include "storage/FicheroAnsi.h"

namespace {

// Bytes of the UTF-8 character that starts at i (1 for a stray byte).
std::size_t LargoCaracter(std::string_view texto, std::size_t i)
{
    const auto b = static_cast<unsigned char>(texto[i]);
    std::size_t largo = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return i + largo <= texto.size() ? largo : 1;
}

// The name is written as a key's value in a line of the options file: a line
// break would start a key of its own, and a character the file's code page
// lacks would come back as "?".
bool Admitido(std::string_view caracter)
{
    const auto b = static_cast<unsigned char>(caracter[0]);
    if (caracter.size() == 1 && (b < 0x20 || b == 0x7F)) return false;
    return Cp1252AUtf8(Utf8ACp1252(caracter)) == caracter;
}

}  // namespace

std::string NombreAdmitido(const std::string& texto)
{
    std::string nombre;
    int caracteres = 0;
    for (std::size_t i = 0; i < texto.size() && caracteres < kLargoNombre;) {
        const std::size_t largo = LargoCaracter(texto, i);
        const std::string_view caracter(texto.data() + i, largo);
        if (Admitido(caracter)) {
            nombre += caracter;
            ++caracteres;
        }
        i += largo;
    }
    return nombre;
}

std::string CambiaNombreJugador(Juego& juego, const std::string& texto)
{
    return Protegido(
        juego, "INJ",
        [&] {
            juego.opciones.NombreJugador = NombreAdmitido(texto);
            const std::string& nombre = juego.opciones.NombreJugador;
            if (juego.programa.menu) juego.programa.menu->PonCajaNombre(nombre);
            if (juego.programa.opciones) juego.programa.opciones->PonCajaNombre(nombre);
            return nombre;
        },
        juego.opciones.NombreJugador);
}
