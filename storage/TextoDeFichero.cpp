/*
 * Turns the raw bytes of a kept file into Windows-1252 text and judges whether that text can be
 * real. TextoDeBytes picks the encoding from the first bytes, or from the whole content when there
 * is no mark, and converts by way of UTF-8. DanoDelTexto then inspects the converted text, so its
 * line lengths and control characters are those the key readers will meet. Nothing is shared
 * between calls, and damage is reported as words in the result, next to the text.
 */
#include "storage/TextoDeFichero.h"

#include <cstdio>

#include "storage/FicheroAnsi.h"

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool EsUtf8(std::string_view b)
{
    // The loop header has no step: each turn advances i by a whole character or returns.
    for (std::size_t i = 0; i < b.size();) {
        const auto c = static_cast<unsigned char>(b[i]);
        std::size_t largo = 0;
        char32_t punto = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 are left out because they could only begin overlong forms, so two-byte
        // characters need no check further down.
        if (c >= 0xC2 && c <= 0xDF) {
            largo = 2;
            punto = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            largo = 3;
            punto = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            largo = 4;
            punto = c & 0x07;
        } else {
            return false;
        }
        // Must come before the continuation bytes are read, or a character cut off by the end
        // would index past b.
        if (i + largo > b.size()) return false;
        for (std::size_t k = 1; k < largo; ++k) {
            const auto sig = static_cast<unsigned char>(b[i + k]);
            if ((sig & 0xC0) != 0x80) return false;
            punto = (punto << 6) | (sig & 0x3F);
        }
        // E0 80 80 passes the bit tests but gives punto 0, below 0x800, and is refused here as
        // overlong.
        if ((largo == 3 && punto < 0x800) || (largo == 4 && punto < 0x10000) ||
            (punto >= 0xD800 && punto <= 0xDFFF) || punto > 0x10FFFF) {
            return false;
        }
        i += largo;
    }
    return true;
}

bool TieneAltos(std::string_view b)
{
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// UTF-16 after its mark; a unit without its pair becomes U+FFFD.
std::string Utf16AUtf8(std::string_view b, bool altoPrimero)
{
    std::string utf8;
    auto unidad = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(b[i]);
        const auto z = static_cast<unsigned char>(b[i + 1]);
        return altoPrimero ? (a << 8 | z) : (z << 8 | a);
    };
    // An odd last byte is dropped, since it makes no unit.
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        char32_t c = unidad(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < b.size()) {
            const char32_t bajo = unidad(i + 2);
            if (bajo >= 0xDC00 && bajo <= 0xDFFF) {
                // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (bajo - 0xDC00);
                i += 2;
            }
        }
        // Reached by a high half without its low one and by a low half alone.
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        AnadeUtf8(utf8, c);
    }
    return utf8;
}

std::string DanoDelTexto(std::string_view t)
{
    if (t.find_first_not_of(" \t\r\n") == std::string_view::npos) return "está vacío";
    std::size_t linea = 1;
    std::size_t inicioLinea = 0;
    // Runs one past the last byte so that a final line without a line end is measured too.
    for (std::size_t i = 0; i <= t.size(); ++i) {
        const bool fin = i == t.size() || t[i] == '\r' || t[i] == '\n';
        if (fin) {
            if (i - inicioLinea > kTopeLineaFichero) {
                return "su línea " + std::to_string(linea) + " tiene " +
                       std::to_string(i - inicioLinea) + " caracteres";
            }
            // CR LF counts as one line end; otherwise the reported line numbers would double.
            if (i < t.size() && t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            ++linea;
            inicioLinea = i + 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x20 && c != '\t') {
            char texto[96];
            std::snprintf(texto, sizeof texto,
                          "no es texto: tiene un carácter de control (0x%02X) en su línea %zu", c,
                          linea);
            return texto;
        }
    }
    return {};
}

}  // namespace

TextoDeFichero TextoDeBytes(std::string_view bytes)
{
    TextoDeFichero t;
    const auto empieza = [&](std::string_view marca) { return bytes.starts_with(marca); };
    if (empieza("\xFF\xFE") || empieza("\xFE\xFF")) {
        t.codificacion = Codificacion::Utf16;
        t.ansi = Utf8ACp1252(Utf16AUtf8(bytes.substr(2), empieza("\xFE\xFF")));
    } else if (empieza("\xEF\xBB\xBF")) {
        t.codificacion = Codificacion::Utf8;
        t.ansi = Utf8ACp1252(bytes.substr(3));
    } else if (TieneAltos(bytes) && EsUtf8(bytes)) {
        t.codificacion = Codificacion::Utf8;
        t.ansi = Utf8ACp1252(bytes);
    } else {
        t.ansi = std::string(bytes);
    }
    t.dano = DanoDelTexto(t.ansi);
    return t;
}

const char* NombreCodificacion(Codificacion codificacion)
{
    switch (codificacion) {
        case Codificacion::Utf8:
            return "UTF-8";
        case Codificacion::Utf16:
            return "UTF-16";
        case Codificacion::Windows1252:
            break;
    }
    return "Windows-1252";
}
