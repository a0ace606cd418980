/*
 * Tests the event log, the history and the file layer under them: line layout, Windows-1252
 * output, whole-file replacement, error reports, rotation and the copy to the desktop. Most tests
 * build a MesaDePrueba, whose clock they move with Duerme and whose message boxes are recorded for
 * inspection, then read the logs back from carpetas.datos. An event line carries a 16-character
 * time prefix, which the tests strip with substr(16) before comparing text; a history line has
 * none. Fatal errors surface as a ProgramaTerminado exception, so the tests can go on after the
 * program's end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ComunPruebas.h"
#include "base/Errores.h"
#include "base/Registro.h"
#include "storage/FicheroAnsi.h"
#include "storage/RegistrosDelUsuario.h"

namespace fs = std::filesystem;

// Time is cut to hundredths, not rounded: 3599.999 gives 3599,99 and 12.509 gives 12,5 with its
// trailing zero dropped. The prefix is padded to 16 characters: " 0  ->" takes 6 and gets 10
// blanks, " 123456,78  ->" takes 14 and gets 2.
TEST(LineaEventos, ElTextoEmpiezaEnLaColumna16YElTiempoSeTruncaACentesimas)
{
    const struct {
        double transcurrido;
        const char* esperada;
    } casos[] = {
        {0.0009, " 0  ->          Hola"},   {0.07, " 0,07  ->       Hola"},
        {12.5, " 12,5  ->       Hola"},     {12.509, " 12,5  ->       Hola"},
        {3599.999, " 3599,99  ->    Hola"}, {123456.78, " 123456,78  ->  Hola"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LineaEventos(c.transcurrido, "Hola"), c.esperada) << c.transcurrido;
    }
}

TEST(RegistroEventos, PasadaLaMedianocheSigueContandoHaciaArriba)
{
    // Half a second before midnight. A plain count of seconds since midnight would go from 86399.5
    // to 0.5 and give a negative time; the log must read 0, 1 and 3.
    MesaDePrueba mesa({2025, 3, 9, 23, 59, 59, 500});
    RegistroEventos(mesa.juego, "antes");
    mesa.plataforma.sistema.Duerme(1000);  // now 00:00:00.500 of the next day
    RegistroEventos(mesa.juego, "después");
    mesa.plataforma.sistema.Duerme(2000);
    RegistroEventos(mesa.juego, "más tarde");
    const auto lineas = mesa.Lineas(kFicheroEventos);
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0], " 0  ->          antes");
    EXPECT_EQ(lineas[1], " 1  ->          después");
    EXPECT_EQ(lineas[2], " 3  ->          más tarde");
}

TEST(FicheroAnsi, EscribeWindows1252ConCrLf)
{
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.Ruta() + "f.txt";
    FicheroAbierto fichero;
    ASSERT_TRUE(fichero.AnadeLinea(ruta, "Descripción €"));
    ASSERT_TRUE(fichero.AnadeLinea(ruta, "日"));
    // In Windows-1252 ó is F3 and € is 80; a character outside that set becomes a question mark.
    EXPECT_EQ(*LeeBytes(ruta), "Descripci\xF3n \x80\r\n?\r\n");
    EXPECT_EQ(LineasAnsi(*LeeBytes(ruta)), (std::vector<std::string>{"Descripción €", "?"}));
    // A lone \n or a lone \r also ends a line, so \r\r leaves an empty one between, and final text
    // without a line end still counts.
    EXPECT_EQ(LineasAnsi("a\nb\r\rc"), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(FicheroAnsi, ElFicheroAbiertoSigueASuRutaYVuelveSiLoBorran)
{
    CarpetaTemporal carpeta;
    const std::string a = carpeta.Ruta() + "a.txt";
    const std::string b = carpeta.Ruta() + "b.txt";
    FicheroAbierto fichero;
    fichero.AnadeLinea(a, "uno");
    // On POSIX systems a deleted file can still be written through an open handle, so "dos" would
    // vanish unless the writer noticed the loss and created the file again.
    fs::remove(a);
    fichero.AnadeLinea(a, "dos");
    fichero.AnadeLinea(b, "tres");
    EXPECT_EQ(*LeeBytes(a), "dos\r\n");
    EXPECT_EQ(*LeeBytes(b), "tres\r\n");
    EXPECT_FALSE(fichero.AnadeLinea(carpeta.Ruta() + "no/existe.txt", "cuatro"));
    // A failed path must not spoil the object: the next line goes to b and is appended after
    // "tres".
    EXPECT_TRUE(fichero.AnadeLinea(b, "cinco"));
    EXPECT_EQ(*LeeBytes(b), "tres\r\ncinco\r\n");
}

TEST(FicheroAnsi, ReemplazaElFicheroEnteroSinDejarTemporales)
{
    for (const bool durable : {false, true}) {
        SCOPED_TRACE(durable ? "durable" : "sin esperar al disco");
        const ModoEscritura modo{.durable = durable};
        CarpetaTemporal carpeta;
        const std::string ruta = carpeta.Ruta() + "opciones.ini";
        // The first text is longer than the second, so any remainder left by overwriting in place
        // would show in the bytes.
        EscribeFicheroAnsi(ruta, {"viejo", "fichero", "largo"}, modo);
        EscribeFicheroAnsi(ruta, {"Año=1"}, modo);
        EXPECT_EQ(*LeeBytes(ruta), "A\xF1o=1\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.Ruta()), fs::directory_iterator()),
                  1);
        EXPECT_THROW(EscribeFicheroAnsi(carpeta.Ruta() + "no/existe.ini", {"x"}, modo),
                     ErrorBorinda);
        // A folder standing where the file goes stays, and the write fails.
        fs::create_directory(carpeta.Ruta() + "carpeta.ini");
        EXPECT_THROW(EscribeFicheroAnsi(carpeta.Ruta() + "carpeta.ini", {"x"}, modo), ErrorBorinda);
        EXPECT_TRUE(fs::is_directory(carpeta.Ruta() + "carpeta.ini"));
        // The two entries are opciones.ini and the folder, so the failed writes left no temporary
        // file either.
        EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.Ruta()), fs::directory_iterator()),
                  2);
    }
}

TEST(InformeDeError, NoCriticoSoloConErrorPendienteYConSusValoresPorDefecto)
{
    MesaDePrueba mesa;
    // With no error pending this writes nothing, so it can be called unconditionally.
    ErrorNoCritico(mesa.juego, "EF");
    EXPECT_TRUE(mesa.Lineas(kFicheroEventos).empty());

    // Protegido reports the exception as not critical and returns the fallback, here -7, in place
    // of the callable's result.
    const int r1 = Protegido(
        mesa.juego, "RP", []() -> int { throw ErrorBorinda(53, "Fichero", "No existe x.ini"); },
        -7);
    // A standard exception has no number or source of its own and this one has no text, so the
    // report uses #00, the program's name and "No disponible".
    Protegido(mesa.juego, "PAUSA", [] { throw std::runtime_error(""); });
    EXPECT_EQ(r1, -7);
    // The pending error is cleared once reported, so a later report does not repeat it.
    EXPECT_FALSE(mesa.juego.error.activo);
    const auto lineas = mesa.Lineas(kFicheroEventos);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].substr(16),
              "*** ERROR ***   No crítico. RP. #53. Error generado por  Fichero. Descripción: No "
              "existe x.ini");
    EXPECT_EQ(lineas[1].substr(16),
              "*** ERROR ***   No crítico. PAUSA. #00. Error generado por  Programa Borinda. "
              "Descripción: No disponible.");
    EXPECT_TRUE(mesa.Lineas(kFicheroHistorial).empty());
}

TEST(InformeDeError, CriticoEscribeAmbosRegistrosAvisaYTerminaElPrograma)
{
    MesaDePrueba mesa;
    // Unlike ErrorNoCritico, this reports even with no error pending, using number 0.
    EXPECT_THROW(ErrorCritico(mesa.juego, "DCAR:  No se puede guardar la información del Borinda."),
                 ProgramaTerminado);
    // The double full stop is expected: one belongs to the caller's text and the other to the
    // report's format.
    const std::string esperada =
        "*** ERROR ***   Crítico. DCAR:  No se puede guardar la información del Borinda.. #0. "
        "Error generado por  Programa Borinda. Descripción: No disponible.";
    ASSERT_EQ(mesa.Lineas(kFicheroEventos).size(), 1u);
    EXPECT_EQ(mesa.Lineas(kFicheroEventos)[0].substr(16), esperada);
    EXPECT_EQ(mesa.Lineas(kFicheroHistorial), std::vector<std::string>{esperada});
    EXPECT_EQ(mesa.plataforma.Cajas().MensajesCriticos(), std::vector<std::string>{esperada});

    // A pending error gives its own number; Protegido never swallows the end of the program.
    try {
        throw ErrorBorinda(76, "Disco", "Ruta no encontrada");
    } catch (...) {
        // Must run inside the catch block, where the current exception exists; it leaves the error
        // pending for the report below.
        AnotaExcepcionActual(mesa.juego);
    }
    EXPECT_THROW(Protegido(mesa.juego, "X", [&] { ErrorCritico(mesa.juego, "Y"); }),
                 ProgramaTerminado);
    EXPECT_EQ(mesa.plataforma.Cajas().MensajesCriticos().back(),
              "*** ERROR ***   Crítico. Y. #76. Error generado por  Disco. Descripción: Ruta no "
              "encontrada");
}

namespace {

// Makes a file of an exact size without writing its contents. It has to be created first, because
// resize_file needs an existing file.
void FicheroDeTamano(const std::string& ruta, std::uintmax_t bytes)
{
    std::ofstream(ruta, std::ios::binary).close();
    fs::resize_file(ruta, bytes);
}

}  // namespace

TEST(RotaHistorial, DiezMillonesDeBytesSeQuedanUnoMasRota)
{
    MesaDePrueba mesa;
    const std::string historial = mesa.juego.carpetas.datos + kFicheroHistorial;
    const std::string obsoleto = mesa.juego.carpetas.datos + kFicheroHistorialObsoleto;

    // The limit itself is allowed; only a larger size rotates.
    FicheroDeTamano(historial, 10'000'000);
    RotaHistorial(mesa.juego);
    EXPECT_EQ(fs::file_size(historial), 10'000'000u);
    EXPECT_FALSE(fs::exists(obsoleto));

    FicheroDeTamano(historial, 10'000'001);
    RotaHistorial(mesa.juego);
    EXPECT_FALSE(fs::exists(historial));
    const std::string aviso = "FicheroHistorial muy grande. Se crea nuevo Historial.";
    // The warning goes into the old history before it is moved: 14 characters of mark, 53 of text
    // and 2 of line end make 10,000,070 bytes.
    EXPECT_EQ(fs::file_size(obsoleto),
              10'000'001u + std::string("!!! AVISO !!! " + aviso).size() + 2);
    ASSERT_EQ(mesa.plataforma.Cajas().Avisos().size(), 1u);
    EXPECT_EQ(mesa.plataforma.Cajas().Avisos()[0].tipo, 1);
    EXPECT_EQ(mesa.plataforma.Cajas().Avisos()[0].texto, aviso);

    // A second rotation keeps only the newest obsolete history.
    FicheroDeTamano(historial, 10'000'500);
    RotaHistorial(mesa.juego);
    EXPECT_FALSE(fs::exists(historial));
    // The size is 10,000,500 plus the same 69, so the earlier obsolete file was replaced, not
    // extended.
    EXPECT_EQ(fs::file_size(obsoleto),
              10'000'500u + std::string("!!! AVISO !!! " + aviso).size() + 2);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(mesa.juego.carpetas.datos), fs::directory_iterator()),
        1);

    // The next line starts the new history.
    Historial(mesa.juego, "nueva");
    EXPECT_EQ(mesa.Lineas(kFicheroHistorial), std::vector<std::string>{"nueva"});
}

TEST(RotaEventos, ElRegistroDeLaVezAnteriorPasaAAnteriorYElViejoSeBorra)
{
    MesaDePrueba mesa;
    const std::string& datos = mesa.juego.carpetas.datos;
    // The temporary object closes its file at the end of the statement, so nothing here holds it
    // open during the rotation.
    FicheroAbierto().AnadeLinea(datos + kFicheroEventosAnterior, "muy viejo");
    RegistroEventos(mesa.juego, "vez anterior");
    RotaEventos(mesa.juego);
    EXPECT_FALSE(fs::exists(datos + kFicheroEventos));
    const auto anterior = mesa.Lineas(kFicheroEventosAnterior);
    ASSERT_EQ(anterior.size(), 1u);
    EXPECT_EQ(anterior[0].substr(16), "vez anterior");

    // The next line starts the new log.
    RegistroEventos(mesa.juego, "esta vez");
    // Still one line: the new text did not follow the renamed file through a handle left open.
    EXPECT_EQ(mesa.Lineas(kFicheroEventosAnterior).size(), 1u);
    ASSERT_EQ(mesa.Lineas(kFicheroEventos).size(), 1u);
    EXPECT_EQ(mesa.Lineas(kFicheroEventos)[0].substr(16), "esta vez");
}

TEST(CopiaLogsEscritorio, AvisaDeCadaFicheroQueFaltaYResumeSoloSiCopioAlguno)
{
    MesaDePrueba mesa;
    CarpetaTemporal escritorio;
    // Lists all notices shown so far, each with its type in front, so the counts below accumulate:
    // 1, then 3, then 5.
    const auto textos = [&] {
        std::vector<std::string> t;
        for (const auto& a : mesa.plataforma.Cajas().Avisos())
            t.push_back(std::to_string(a.tipo) + a.texto);
        return t;
    };

    CopiaLogsEscritorio(mesa.juego);  // desktop "/" : not available
    EXPECT_EQ(textos(), std::vector<std::string>{"3No se pueden determinar la ubicación del "
                                                 "escritorio.\r\nHistorial y eventos no copiados "
                                                 "al escritorio."});

    mesa.juego.carpetas.escritorio = escritorio.Ruta();
    FicheroAbierto().AnadeLinea(mesa.juego.carpetas.datos + kFicheroEventosAnterior, "anterior");
    CopiaLogsEscritorio(mesa.juego);
    // Two new warnings, for the missing history and event log. Copying the previous event log
    // alone brings no summary.
    EXPECT_EQ(textos().size(), 3u);
    EXPECT_EQ(textos()[1], "3\r\nFiicheros de Historial no copiado al escritorio.");
    EXPECT_EQ(textos()[2], "3\r\nFichero de eventos no copiado al escritorio.");
    EXPECT_TRUE(fs::exists(escritorio.Ruta() + kFicheroEventosAnterior));

    Historial(mesa.juego, "una mano");
    CopiaLogsEscritorio(mesa.juego);
    ASSERT_EQ(textos().size(), 5u);
    // Only the first 60 characters are compared: the type digit and 59 of text.
    EXPECT_EQ(textos()[4].substr(0, 60),
              "0Se han copiado en su escritorio los ficheros Borinda***.txt");
    EXPECT_TRUE(fs::exists(escritorio.Ruta() + kFicheroHistorial));
}
