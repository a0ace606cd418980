/*
 * Checks the client-to-server messages in both directions: what `EscribeMensaje` writes,
 * `LeeMensajeCliente` must read back equal, and text that breaks the format must yield no message
 * but a code and a reason. The reading is strict about size, encoding, JSON types, unknown or
 * repeated fields and ranges. Two rules stand apart: a foreign version is reported before other
 * errors in the greeting, and table codes are brought to capitals.
 */
#include <gtest/gtest.h>

#include <string>

#include "red/MensajesCliente.h"

using namespace Red;

namespace {

// Every message reads back as what was written.
TEST(MensajesCliente, CadaMensajeSeLeeComoSeEscribio)
{
    // A play fills only the fields its kind uses: stones for `Envido`, cards for `Descarta`, a
    // declaration for `Declara`. The rest keep the values shown here, and the reader must restore
    // those same values or the comparison fails. Cards 0 and 39 are the two ends of the valid
    // range; 40 is refused further down.
    const std::vector<MensajeCliente> mensajes = {
        Hola{},
        CreaMesa{"Ana"},
        EntraEnMesa{"ABC234", "José Mª"},
        Sienta{3},
        ReclamaAsiento{"ZZ9ZZ9", std::string(32, 'a')},
        Jugada{TipoJugada::Paso, 0, {}, kSinSena},
        Jugada{TipoJugada::Envido, 5, {}, kSinSena},
        Jugada{TipoJugada::Descarta, 0, {0, 39, 17}, kSinSena},
        Jugada{TipoJugada::Declara, 0, {}, kDeclaraParesYJuego},
        Jugada{TipoJugada::Declara, 0, {}, kSenaCiego},
        Jugada{TipoJugada::CortaMus, 0, {}, kSinSena},
        PasaSena{kSenaSolomillo},
        HeVistoSena{1, kSena3Reyes},
        Mira{-1},
        FraseRapida{23},
        SaleDeMesa{},
    };
    for (const MensajeCliente& m : mensajes) {
        const std::string texto = EscribeMensaje(m);
        const LecturaCliente l = LeeMensajeCliente(texto);
        // The assertion must stop the test here, because the next line dereferences the optional.
        ASSERT_TRUE(l.mensaje.has_value()) << texto << ": " << l.rechazo.motivo;
        EXPECT_EQ(*l.mensaje, m) << texto;
    }
}

// One text to refuse, with the code and reason expected. Checking the reason as well shows that it
// was refused for the intended fault and not for some other one.
struct Caso {
    std::string texto;
    CodigoRechazo codigo;
    std::string motivo;  // a piece the reason must hold
};

TEST(MensajesCliente, LoMalFormadoSeRechazaConSuMotivo)
{
    // The reasons also fix the order of the checks. An empty text is "no es JSON", but blanks one
    // byte over the limit give `Tamano`, so size is looked at before parsing. Numbers must be JSON
    // integers: 1.0 and "1" fail. 18446744073709551615 is 2^64-1 and must get the range reason
    // rather than wrap round to a small seat, while a 23-digit number no longer counts as an
    // integer. Sign 4 lies within 1 to 9 yet is no sign; 100 is already out of range.
    const std::vector<Caso> casos = {
        {"", CodigoRechazo::Formato, "no es JSON"},
        {"{\"tipo\":\"hola\",\"version\":1", CodigoRechazo::Formato, "no es JSON"},
        {"\xff\xfe{}", CodigoRechazo::Formato, "UTF-8"},
        {"{\"tipo\":\"crea\",\"nombre\":\"A\xc3\"}", CodigoRechazo::Formato, "UTF-8"},
        {"[1,2]", CodigoRechazo::Formato, "objeto"},
        {"\"hola\"", CodigoRechazo::Formato, "objeto"},
        {"{}", CodigoRechazo::Formato, "«tipo»"},
        {"{\"tipo\":7}", CodigoRechazo::Formato, "«tipo»"},
        {"{\"tipo\":\"hola\",\"version\":1,\"version\":2}", CodigoRechazo::Formato, "repite"},
        {"{\"tipo\":\"crea\",\"nombre\":\"A\",\"x\":{\"a\":1,\"a\":2}}", CodigoRechazo::Formato,
         "repite"},
        {"{\"tipo\":\"borra\"}", CodigoRechazo::Desconocido, "«borra»"},
        // A reason never echoes a client's control bytes.
        {"{\"tipo\":\"bo\\u007fra\"}", CodigoRechazo::Desconocido, "mensajes de ese tipo"},
        {"{\"tipo\":\"hola\"}", CodigoRechazo::Formato, "el campo «version»"},
        {"{\"tipo\":\"hola\",\"version\":\"1\"}", CodigoRechazo::Formato, "entero"},
        {"{\"tipo\":\"hola\",\"version\":1.0}", CodigoRechazo::Formato, "entero"},
        {"{\"tipo\":\"hola\",\"version\":true}", CodigoRechazo::Formato, "entero"},
        {"{\"tipo\":\"hola\",\"version\":1,\"sobra\":0}", CodigoRechazo::Formato, "«sobra»"},
        {"{\"tipo\":\"sienta\",\"asiento\":4}", CodigoRechazo::Formato, "entre 0 y 3"},
        {"{\"tipo\":\"sienta\",\"asiento\":-1}", CodigoRechazo::Formato, "entre 0 y 3"},
        {"{\"tipo\":\"sienta\",\"asiento\":18446744073709551615}", CodigoRechazo::Formato,
         "entre 0 y 3"},
        {"{\"tipo\":\"sienta\",\"asiento\":99999999999999999999999}", CodigoRechazo::Formato,
         "entero"},
        {"{\"tipo\":\"crea\",\"nombre\":\"\"}", CodigoRechazo::Formato, "de 1 a 24"},
        {"{\"tipo\":\"crea\",\"nombre\":\"   \"}", CodigoRechazo::Formato, "de 1 a 24"},
        {"{\"tipo\":\"crea\",\"nombre\":\"Ana\\u0000\"}", CodigoRechazo::Formato, "control"},
        {"{\"tipo\":\"crea\",\"nombre\":\"Ana\\nLuis\"}", CodigoRechazo::Formato, "control"},
        {"{\"tipo\":\"crea\",\"nombre\":\"\\u202eanA\"}", CodigoRechazo::Formato, "control"},
        {"{\"tipo\":\"crea\",\"nombre\":\"" + std::string(25, 'n') + "\"}", CodigoRechazo::Formato,
         "de 1 a 24"},
        {"{\"tipo\":\"crea\",\"nombre\":[\"Ana\"]}", CodigoRechazo::Formato, "texto"},
        {"{\"tipo\":\"entra\",\"mesa\":\"ABC23\",\"nombre\":\"Ana\"}", CodigoRechazo::Formato,
         "código de mesa"},
        {"{\"tipo\":\"entra\",\"mesa\":\"ABC2O4\",\"nombre\":\"Ana\"}", CodigoRechazo::Formato,
         "código de mesa"},
        {"{\"tipo\":\"reclama\",\"mesa\":\"ABC234\",\"ficha\":\"XYZ\"}", CodigoRechazo::Formato,
         "hexadecimales"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"farol\"}", CodigoRechazo::Formato, "«paso»"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"envido\"}", CodigoRechazo::Formato, "«piedras»"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"envido\",\"piedras\":1}", CodigoRechazo::Formato,
         "entre 2 y 40"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"paso\",\"piedras\":2}", CodigoRechazo::Formato,
         "«piedras»"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"descarta\",\"cartas\":[]}", CodigoRechazo::Formato,
         "distintos"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"descarta\",\"cartas\":[3,3]}", CodigoRechazo::Formato,
         "distintos"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"descarta\",\"cartas\":[1,2,3,4,5]}",
         CodigoRechazo::Formato, "distintos"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"descarta\",\"cartas\":[40]}", CodigoRechazo::Formato,
         "distintos"},
        {"{\"tipo\":\"jugada\",\"jugada\":\"declara\",\"declaracion\":\"reyes\"}",
         CodigoRechazo::Formato, "«pares_y_juego»"},
        {"{\"tipo\":\"sena\",\"sena\":4}", CodigoRechazo::Formato, "no es una seña"},
        {"{\"tipo\":\"sena\",\"sena\":100}", CodigoRechazo::Formato, "entre 1 y 9"},
        {"{\"tipo\":\"visto\",\"asiento\":1}", CodigoRechazo::Formato, "«sena»"},
        {"{\"tipo\":\"frase\",\"linea\":0}", CodigoRechazo::Formato, "entre 1 y 999"},
        {"{\"tipo\":\"sal\",\"ya\":true}", CodigoRechazo::Formato, "«ya»"},
        {std::string(kTamanoMaximoMensaje + 1, ' '), CodigoRechazo::Tamano, "4096"},
    };
    for (const Caso& c : casos) {
        const LecturaCliente l = LeeMensajeCliente(c.texto);
        // Failure output shows only the first 80 bytes, since the last case is over four thousand
        // blanks.
        EXPECT_FALSE(l.mensaje.has_value()) << c.texto.substr(0, 80);
        EXPECT_EQ(l.rechazo.codigo, c.codigo) << c.texto.substr(0, 80) << ": " << l.rechazo.motivo;
        // The reason is searched for a piece, so its wording may change around that piece without
        // breaking the case.
        EXPECT_NE(l.rechazo.motivo.find(c.motivo), std::string::npos)
            << c.texto.substr(0, 80) << ": " << l.rechazo.motivo;
    }
}

// A client of another version hears of the versions, even when the rest of
// its greeting would not read in this one.
TEST(MensajesCliente, OtraVersionSeDiceAntesQueLoDemas)
{
    // The second text carries a field that version 1 does not know. It would be refused with
    // `Formato` if the fields were checked first, and the person would never learn that the
    // versions differ.
    for (const std::string texto : {"{\"tipo\":\"hola\",\"version\":2}",
                                    "{\"tipo\":\"hola\",\"version\":2,\"programa\":\"x\"}"}) {
        const LecturaCliente l = LeeMensajeCliente(texto);
        ASSERT_FALSE(l.mensaje.has_value());
        EXPECT_EQ(l.rechazo.codigo, CodigoRechazo::Version);
        // The reason must name both versions, the 1 spoken here and the 2 the client sent.
        EXPECT_NE(l.rechazo.motivo.find("versión 1"), std::string::npos) << l.rechazo.motivo;
        EXPECT_NE(l.rechazo.motivo.find("la 2"), std::string::npos) << l.rechazo.motivo;
    }
}

// A lowercase code is the same table; a name of 24 characters (not bytes)
// is whole.
TEST(MensajesCliente, CodigoEnMinusculasYNombreDeVeinticuatroCaracteres)
{
    // Each Ñ takes two bytes in UTF-8, so this name is 24 characters but 48 bytes. A limit counted
    // in bytes would refuse it; the list above shows 25 plain letters being refused.
    const std::string nombre = "ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ";
    const LecturaCliente l =
        LeeMensajeCliente("{\"tipo\":\"entra\",\"mesa\":\"abc234\",\"nombre\":\"" + nombre + "\"}");
    ASSERT_TRUE(l.mensaje.has_value()) << l.rechazo.motivo;
    // Only the table code changes case, from "abc234" to "ABC234"; the name must come back exactly
    // as sent.
    EXPECT_EQ(std::get<EntraEnMesa>(*l.mensaje), (EntraEnMesa{"ABC234", nombre}));
}

}  // namespace
