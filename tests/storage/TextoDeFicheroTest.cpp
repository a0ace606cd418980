// What a player's file becomes before its keys are read: the program's own
// Windows-1252 text whatever the file was written in, or why it is no text.
#include <gtest/gtest.h>

#include "storage/TextoDeFichero.h"

// Feeds a table of byte strings to TextoDeBytes and checks the damage message and encoding of
// each, and the converted text where the message is empty. Rows do not depend on one another.
// Rejected input still has an encoding to match: Windows1252 in all those rows, even for UTF-16
// bytes without a mark.
TEST(TextoDeFichero, SeLeeComoDiceElFicheroOSeDiceQueNoEsTexto)
{
    // Exactly at the limit, so the row that appends one "y" is the shortest line refused; its
    // message counts 4097, which puts the limit at 4096.
    const std::string linea(kTopeLineaFichero, 'x');
    const struct {
        const char* nombre;
        // A std::string because the UTF-16 rows hold zero bytes: they pass an explicit length, as
        // a plain literal would stop at the first zero.
        std::string bytes;
        std::string ansi;  // when it is text
        Codificacion codificacion;
        std::string dano;
    } casos[] = {
        {"Windows-1252", "N=\xD1o\xF1o\r\n", "N=\xD1o\xF1o\r\n", Codificacion::Windows1252, ""},
        {"ASCII", "N=Ana\r\n", "N=Ana\r\n", Codificacion::Windows1252, ""},
        {"UTF-8", "N=\xC3\x91o\xC3\xB1o \xE2\x82\xAC\r\n", "N=\xD1o\xF1o \x80\r\n",
         Codificacion::Utf8, ""},
        {"UTF-8 con marca", "\xEF\xBB\xBFN=Ana", "N=Ana", Codificacion::Utf8, ""},
        {"UTF-8 fuera de Windows-1252", "N=\xCE\xA9\xF0\x9F\x82\xA1", "N=??", Codificacion::Utf8,
         ""},
        {"UTF-8 con una forma larga es Windows-1252", "N=\xC0\x80", "N=\xC0\x80",
         Codificacion::Windows1252, ""},
        {"UTF-16 LE", std::string("\xFF\xFEN\0=\0\xD1\0\r\0\n\0", 12), "N=\xD1\r\n",
         Codificacion::Utf16, ""},
        {"UTF-16 BE", std::string("\xFE\xFF\0N\0=\x20\xAC", 8), "N=\x80", Codificacion::Utf16, ""},
        {"UTF-16 sin marca", std::string("N\0=\0", 4), "", Codificacion::Windows1252,
         "no es texto: tiene un carácter de control (0x00) en su línea 1"},
        {"vacío", "", "", Codificacion::Windows1252, "está vacío"},
        {"solo blancos", " \r\n\t\r\n", "", Codificacion::Windows1252, "está vacío"},
        {"fin de fichero de MS-DOS", "N=Ana\r\n\x1A", "", Codificacion::Windows1252,
         "no es texto: tiene un carácter de control (0x1A) en su línea 2"},
        {"la línea más larga admitida", linea + "\r\n" + linea, linea + "\r\n" + linea,
         Codificacion::Windows1252, ""},
        {"una línea más larga", "N=1\n" + linea + "y\n", "", Codificacion::Windows1252,
         "su línea 2 tiene 4097 caracteres"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TextoDeFichero t = TextoDeBytes(c.bytes);
        EXPECT_EQ(t.dano, c.dano);
        EXPECT_EQ(t.codificacion, c.codificacion);
        // A rejected row leaves ansi empty as a filler, not as an expectation, so the text is
        // compared only when no damage is expected.
        if (c.dano.empty()) EXPECT_EQ(t.ansi, c.ansi);
    }
}
