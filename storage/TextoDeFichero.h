// The text of a file a player keeps, before its keys are read: in the
// program's own encoding (Windows-1252) whatever the file was written in, or
// why the bytes cannot be the text the program wrote.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class Codificacion { Windows1252, Utf8, Utf16 };

struct TextoDeFichero {
    std::string ansi;  // Windows-1252, as the key readers take it
    Codificacion codificacion = Codificacion::Windows1252;
    std::string dano;  // empty when the bytes are text
};

// No line the program writes comes near this; a longer one is damage.
inline constexpr std::size_t kTopeLineaFichero = 4096;

// A file that begins with a byte-order mark is read in that encoding, and a
// file that is valid UTF-8 and not plain ASCII as UTF-8; anything else is
// Windows-1252. Empty text, a control character other than tab and line ends,
// and a line longer than kTopeLineaFichero are damage.
TextoDeFichero TextoDeBytes(std::string_view bytes);

// "Windows-1252", "UTF-8", "UTF-16".
const char* NombreCodificacion(Codificacion codificacion);
