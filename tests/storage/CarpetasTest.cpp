/*
 * Checks, on real temporary folders, how the game finds and prepares its folders at startup, the
 * small file helpers it uses for that, and the comparison of installed files with a manifest.
 * Failures that end the program arrive as a ProgramaTerminado exception, with the reason left in
 * the list of critical messages of the test table. One fixture sets up a first start and changes
 * the current folder of the process, so it also puts that folder back. The other writes a manifest
 * for a small installation, which its tests then alter.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ComunPruebas.h"
#include "base/Registro.h"
#include "shell/Arranque.h"
#include "storage/Carpetas.h"
#include "storage/CarpetasSistema.h"
#include "storage/Instalacion.h"

namespace fs = std::filesystem;

namespace {

// Creates the missing parent folders and replaces any earlier file, so calling it again with
// another size resizes the file. The content is filler; the tests depend on name and size.
void Fichero(const std::string& ruta, std::size_t bytes)
{
    fs::create_directories(fs::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << std::string(bytes, 'x');
}

// Restores the current folder that PreparaCarpetas changes.
class ConservaCarpetaActual {
  public:
    ConservaCarpetaActual() : carpeta_(fs::current_path()) {}
    // Done in the destructor so that later tests in the same process start from the original
    // folder even when a check fails or an exception leaves the test early.
    ~ConservaCarpetaActual() { fs::current_path(carpeta_); }

  private:
    fs::path carpeta_;
};

// A first start: the installation has its two folders, still empty, while the application folder
// is only named and does not exist yet.
struct Arranque : ::testing::Test {
    Arranque()
    {
        fs::create_directories(instalacion.Ruta() + "Sonidos");
        fs::create_directories(instalacion.Ruta() + "Imagenes");
        mesa.juego.carpetas = Carpetas{};
        mesa.juego.carpetas.instalacionElegida = instalacion.Ruta();
        mesa.juego.carpetas.aplicacionElegida = usuario.Ruta() + "Borinda_v2025";
    }
    // Gives the latest critical message, or an empty text when there is none, so a search in it
    // fails cleanly instead of calling back() on an empty list.
    std::string Critico() const
    {
        const auto& c = mesa.plataforma.Cajas().MensajesCriticos();
        return c.empty() ? std::string() : c.back();
    }

    // Declared first, so it notes the current folder before the other members are built and
    // restores it after they are destroyed.
    ConservaCarpetaActual conserva;
    CarpetaTemporal instalacion;
    CarpetaTemporal usuario;
    MesaDePrueba mesa;
};

}  // namespace

TEST_F(Arranque, PrimeraVezCreaLasCarpetasYEscribeLasCabeceras)
{
    mesa.plataforma.sistema.Duerme(90'000);  // the start time is taken now, not when the test began
    MarcaInicioPrograma(mesa.juego);
    IniciaVariables(mesa.juego);
    const Carpetas& c = mesa.juego.carpetas;
    const std::string app = usuario.Ruta() + "Borinda_v2025/";
    // The installation path can be just "./" because startup moves the current folder there. Both
    // sides of the next check are made canonical, since a temporary path may go through symbolic
    // links.
    EXPECT_EQ(c.instalacion, "./");
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(instalacion.Ruta()));
    EXPECT_EQ(c.trabajo, app);
    EXPECT_EQ(c.datos, app + "Datos/");
    EXPECT_TRUE(fs::is_directory(app + "Partidas"));
    EXPECT_FALSE(fs::exists(app + "Datos/Borinda_test.txt"));

    EXPECT_EQ(mesa.Lineas(kFicheroHistorial),
              (std::vector<std::string>{std::string(55, '='),
                                        "BORINDA. (Borinda_v2025). Versión 2025-01 de Enero 2025",
                                        "Fecha: 5-Ene-2025, hora:  12:01:30", std::string(35, '-'),
                                        "--- Evento ---  Resolución pantalla =1024x768",
                                        "--- Evento ---  Ratio de pantalla 4:3"}));
    const auto eventos = mesa.Lineas(kFicheroEventos);
    ASSERT_EQ(eventos.size(), 9u);
    EXPECT_EQ(eventos[0], " 0  ->          " + std::string(55, '='));
    EXPECT_EQ(eventos[4].substr(16), "--- Evento ---  Carpeta Instalación = ./");
    EXPECT_EQ(eventos[5].substr(16), "--- Evento ---  Carpeta Trabajo = " + app);
    EXPECT_EQ(eventos[6].substr(16), "--- Evento ---  Se puede escribir en carpeta de trabajo");
    EXPECT_EQ(eventos[7].substr(16), "--- Evento ---  Iniciando variables");
    EXPECT_EQ(eventos[8].substr(16), "--- Evento ---  Variables iniciadas");

    const auto& o = mesa.juego.opciones;
    EXPECT_GE(o.LugarDeLaPartida, 0);
    EXPECT_LT(o.LugarDeLaPartida, 23);
    for (int k = 1; k <= 3; ++k) {
        // The remainder ties each seat to its own set of players: seat 1 can get 1, 4, 7 or 10,
        // and seat 2 can get 2, 5, 8 or 11.
        EXPECT_EQ(o.JugadorGlobalQueJuega[k] % 3, k % 3);
        EXPECT_LE(o.JugadorGlobalQueJuega[k], 12);
    }
}

TEST_F(Arranque, SinSonidosOImagenesOSinPoderEscribirTerminaConSuMensaje)
{
    // Each part puts back what the previous one removed, so that a single cause is present at a
    // time. The plain remove works because the folders are empty.
    fs::remove(instalacion.Ruta() + "Sonidos");
    EXPECT_THROW(PreparaCarpetas(mesa.juego), ProgramaTerminado);
    EXPECT_NE(Critico().find("por faltar ficheros necesarios"), std::string::npos);

    fs::create_directories(instalacion.Ruta() + "Sonidos");
    fs::remove(instalacion.Ruta() + "Imagenes");
    EXPECT_THROW(PreparaCarpetas(mesa.juego), ProgramaTerminado);
    EXPECT_NE(Critico().find("por no estar presentes ficheros necesarios"), std::string::npos);

    // /proc refuses new files even to root.
    fs::create_directories(instalacion.Ruta() + "Imagenes");
    mesa.juego.carpetas.aplicacionElegida = "/proc/Borinda_v2025";
    EXPECT_THROW(PreparaCarpetas(mesa.juego), ProgramaTerminado);
    EXPECT_NE(
        Critico().find(" Crítico. DCAR:  No se puede guardar la información del Borinda.. #0."),
        std::string::npos);
    // A work folder that cannot be written must not stay set, or later code could take it as
    // usable.
    EXPECT_TRUE(mesa.juego.carpetas.trabajo.empty());
}

TEST(PruebaEscritura, FallaEnUnaCarpetaDeSoloLectura)
{
    MesaDePrueba mesa;
    CarpetaTemporal carpeta;
    EXPECT_TRUE(PruebaEscritura(mesa.juego, carpeta.Ruta()));
    EXPECT_FALSE(PruebaEscritura(mesa.juego, "/proc/"));
    // The probe does not create a missing folder; it just reports failure.
    EXPECT_FALSE(PruebaEscritura(mesa.juego, carpeta.Ruta() + "no-existe/"));
    if (::geteuid() != 0) {  // root writes through permission bits
        fs::permissions(carpeta.Ruta(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(PruebaEscritura(mesa.juego, carpeta.Ruta()));
    }
}

TEST(Ficheros, ExisteCreaYBorra)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    CarpetaTemporal c;
    // A path without any dot is not accepted as a file, even when the file exists. The dot may be
    // anywhere in the path, so this check is left out when the temporary folder has one in its own
    // name.
    const std::string sinPunto = c.Ruta().find('.') == std::string::npos ? c.Ruta() + "LEEME" : "";
    Fichero(c.Ruta() + "LEEME", 3);
    Fichero(c.Ruta() + "uno.wav", 3);
    fs::create_directories(c.Ruta() + "carpeta.d");

    if (!sinPunto.empty()) {
        EXPECT_FALSE(ExisteFichero(j, sinPunto));
    }
    EXPECT_FALSE(ExisteFichero(j, ""));
    EXPECT_TRUE(ExisteFichero(j, c.Ruta() + "uno.wav"));
    // A name may carry a wildcard, and one match is enough.
    EXPECT_TRUE(ExisteFichero(j, c.Ruta() + "*.wav"));
    EXPECT_FALSE(ExisteFichero(j, c.Ruta() + "*.jpg"));
    // A folder does not count as a file, although its name has a dot.
    EXPECT_FALSE(ExisteFichero(j, c.Ruta() + "carpeta.d"));
    EXPECT_TRUE(ExisteCarpeta(j, c.Ruta() + "carpeta.d"));
    EXPECT_FALSE(ExisteCarpeta(j, c.Ruta() + "nada"));

    // The second call fails because the folder is already there, the third because its parent is
    // missing. Together they leave a single non-critical entry in the event log.
    EXPECT_TRUE(CreaCarpeta(j, c.Ruta() + "Datos/"));
    EXPECT_FALSE(CreaCarpeta(j, c.Ruta() + "Datos/"));
    EXPECT_FALSE(CreaCarpeta(j, c.Ruta() + "no/hay/padre/"));
    const auto eventos = mesa.Lineas(kFicheroEventos);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].substr(16, 37), "*** ERROR ***   No crítico. CreaC. #");

    // A read-only file must still be deleted. Deleting it again returns false and logs nothing.
    fs::permissions(c.Ruta() + "uno.wav", fs::perms::owner_read);
    EXPECT_TRUE(BorraFichero(j, c.Ruta() + "uno.wav"));
    EXPECT_FALSE(fs::exists(c.Ruta() + "uno.wav"));
    EXPECT_FALSE(BorraFichero(j, c.Ruta() + "uno.wav"));
    EXPECT_EQ(mesa.Lineas(kFicheroEventos).size(), 1u);  // nothing was pending
}

TEST(CarpetaEspecial, LaQueNoHayQuedaEnUnaBarraSola)
{
    MesaDePrueba mesa;
    mesa.plataforma.Reloj().PonCarpetaDelSistema(kCarpetaEscritorio, "/home/ana/Escritorio");
    // The closing slash is added here, so callers can append a file name directly. A folder the
    // system does not know has an empty path and ends up as the slash alone.
    EXPECT_EQ(CarpetaEspecial(mesa.juego, kCarpetaEscritorio), "/home/ana/Escritorio/");
    EXPECT_EQ(CarpetaEspecial(mesa.juego, kCarpetaWindows), "/");
}

// A small valid installation. Each test starts from a manifest that matches the files and then
// changes the files under it.
struct Instalacion : ::testing::Test {
    Instalacion()
    {
        Fichero(carpeta.Ruta() + "Imagenes/a.jpg", 5000);
        Fichero(carpeta.Ruta() + "Imagenes/b.jpg", 7000);
        Fichero(carpeta.Ruta() + "Imagenes/icono.png", 100);
        Fichero(carpeta.Ruta() + "Sonidos/uno.wav", 3000);
        Fichero(carpeta.Ruta() + "Musica/Borinda.mp3", 9000);
        // Must come after the files are written, since the manifest records their number and size
        // as they are at this moment.
        EscribeManifiesto(carpeta.Ruta());
        mesa.juego.carpetas.instalacion = carpeta.Ruta();
    }
    // Turns the exception that ends the program into false. Other exceptions are not caught and
    // fail the test.
    bool Pasa()
    {
        try {
            CompruebaInstalacion(mesa.juego);
            return true;
        } catch (const ProgramaTerminado&) {
            return false;
        }
    }
    CarpetaTemporal carpeta;
    MesaDePrueba mesa;
};

TEST_F(Instalacion, PasaConElMismoNumeroYHasta1024BytesDeDiferencia)
{
    // Two files and 5000 + 7000 = 12000 bytes: the 100-byte PNG in the same folder is not counted.
    EXPECT_EQ(LeeManifiesto(carpeta.Ruta())->at(0), (CifrasGrupo{2, 12000}));
    EXPECT_TRUE(Pasa());
    // The group grows by 1000 bytes, within the 1024 allowed. With 6025 below it grows by 1025,
    // one byte too many.
    Fichero(carpeta.Ruta() + "Imagenes/a.jpg", 6000);
    EXPECT_TRUE(Pasa());
    Fichero(carpeta.Ruta() + "Imagenes/a.jpg", 6025);
    EXPECT_FALSE(Pasa());
    EXPECT_EQ(
        mesa.plataforma.Cajas().MensajesCriticos().back().substr(0, 150),
        "*** ERROR ***   Crítico. Ha ocurrido un problema con los ficheros de instalación del "
        "Borinda. Borre esta instalación y reinstale el Borinda. - Los ");
    EXPECT_NE(mesa.plataforma.Cajas().MensajesCriticos().back().find("imágenes están corruptos"),
              std::string::npos);
}

TEST_F(Instalacion, FallaConUnFicheroDeMasODeMenos)
{
    // Ten bytes are well within the size tolerance, so it is the number of files that makes this
    // fail.
    Fichero(carpeta.Ruta() + "Sonidos/dos.wav", 10);
    EXPECT_FALSE(Pasa());
    EXPECT_NE(mesa.plataforma.Cajas().MensajesCriticos().back().find("sonidos están corruptos"),
              std::string::npos);
    fs::remove(carpeta.Ruta() + "Sonidos/dos.wav");
    EXPECT_TRUE(Pasa());
    fs::remove(carpeta.Ruta() + "Musica/Borinda.mp3");
    EXPECT_FALSE(Pasa());
    EXPECT_NE(mesa.plataforma.Cajas().MensajesCriticos().back().find("música están corruptos"),
              std::string::npos);
    fs::remove(carpeta.Ruta() + kFicheroManifiesto);
    // The music file is put back so that the missing manifest is the only reason left to fail.
    Fichero(carpeta.Ruta() + "Musica/Borinda.mp3", 9000);
    EXPECT_FALSE(Pasa());
}

TEST(CarpetaEspecial, UnaCuentaNuevaTieneCarpetaDeDatosDondeCrearLaDelJuego)
{
    CarpetaTemporal casa;
    const char* antes = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may stop being valid when setenv changes the
    // variable.
    const std::string guardado = antes ? antes : "";
    ::setenv("XDG_DATA_HOME", (casa.Ruta() + "nueva/.local/share").c_str(), 1);
    // The folder and its parents do not exist yet, so asking for the path must also create them.
    // This path comes without a closing slash.
    EXPECT_EQ(CarpetaXdg(kCarpetaAplicaciones), casa.Ruta() + "nueva/.local/share");
    EXPECT_TRUE(fs::is_directory(casa.Ruta() + "nueva/.local/share"));
    // The variable belongs to the whole process, so it is put back for later tests, or removed if
    // it was not set. The checks above use EXPECT so that a failure does not skip this.
    if (antes) {
        ::setenv("XDG_DATA_HOME", guardado.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}
