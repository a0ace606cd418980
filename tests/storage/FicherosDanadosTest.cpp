// Every file a player keeps, damaged every way a disk or a curious player can:
// for each, what the player is told at startup, and that nothing good on disk
// is lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ComunPruebas.h"
#include "shell/Arranque.h"
#include "storage/AjustesMaestro.h"
#include "storage/FicheroOpciones.h"
#include "storage/FicherosDelJugador.h"
#include "storage/Records.h"
#include "storage/SalvarYCargar.h"
#include "storage/TablaRecords.h"

namespace fs = std::filesystem;

namespace {

// The same name in two encodings: UTF-8 for what the game holds in memory, Windows-1252 (Ñ is D1,
// ñ is F1) for what the files hold. The two accented letters make a wrong conversion show up,
// which a plain ASCII name would not.
const std::string kNombre = "Probador Ñoño";
const std::string kNombreAnsi = "Probador \xD1o\xF1o";
// The date is that of the test clock, and the constructor below saves the match under this name,
// so a change to the clock's start day must be made here and in kApartado too.
const std::string kPartida = "Mus-2025-01-05_0.sav";
const std::string kApartado = ".dañado-2025-01-05";

// An unreadable file gives a marker text instead of an exception, so a failed comparison prints
// what happened and the remaining cases still run.
std::string BytesEn(const std::string& ruta)
{
    return LeeBytes(ruta).value_or("<no se lee>");
}

// Binary mode keeps each "\r\n" and odd byte as given. The stream is a temporary that closes at
// the end of the statement, so the bytes can be read back straight away.
void PonBytes(const std::string& ruta, const std::string& bytes)
{
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

bool Contiene(const std::string& texto, const std::string& parte)
{
    return texto.find(parte) != std::string::npos;
}

// The mask drops the set-id and sticky bits, leaving a plain value such as 0444 to compare with.
unsigned Permisos(const std::string& ruta)
{
    return static_cast<unsigned>(fs::status(ruta).permissions()) & 0777;
}

// A player who has played before: every kept file written by the program.
struct JugadorConFicheros {
    JugadorConFicheros()
    {
        Juego& j = mesa.juego;
        fs::create_directories(j.carpetas.partidas);
        // Set before the first save, because both the options and the records must carry the
        // accented name for the later checks to find it.
        j.opciones.NombreJugador = kNombre;
        j.opciones.VecesJugadoAlMus = 5;
        j.maestro.RivalesMaestros = true;
        GuardaOpciones(j);  // with the Maestro settings
        // One cow won lifts this result to the top of the table, where the records check expects
        // the player's name in row 0. It goes back to zero before the match is saved.
        j.tanteo.Vacas = {1, 0};
        GuardaRecords(j);
        j.tanteo.Vacas = {0, 0};
        j.tanteo.Piedras = {12, 7};
        GuardaPartida(j);
    }
    // Startup's reading of the files, on a game back to its start values.
    void Arranca()
    {
        std::error_code ec;  // a read-only folder keeps it
        // The log is removed so that Eventos() shows what this startup wrote and not lines from
        // the constructor's saves or an earlier start. The error code overload keeps a failed
        // removal from throwing.
        fs::remove(mesa.juego.carpetas.datos + kFicheroEventos, ec);
        IniciaEstado(mesa.juego);
        CargaDatosDeArranque(mesa.juego);
    }
    std::vector<std::string> Cajas() const
    {
        std::vector<std::string> textos;
        for (const auto& a : mesa.plataforma.Cajas().Avisos())
            textos.push_back(a.texto);
        return textos;
    }
    // The log is kept in Windows-1252, so it is converted before being compared with the UTF-8
    // literals of this source.
    std::string Eventos() const
    {
        return Cp1252AUtf8(BytesEn(mesa.juego.carpetas.datos + kFicheroEventos));
    }

    MesaDePrueba mesa;
};

// One kept file: where it is, how its notice begins, why a half of it is
// damage, and what of it the game holds after a good read.
struct FicheroGuardado {
    // Besides naming the case in a failure, this text is compared in the test to pick out
    // "opciones" and "Maestro", so renaming a row means changing those conditions too.
    const char* nombre;
    std::function<std::string(const Juego&)> ruta;
    std::string aviso;
    std::string porCortado;
    // Empty for the files that startup reads by itself. A saved match is read on request, so its
    // row does the loading here.
    std::function<void(JugadorConFicheros&)> lee;  // after startup
    std::function<void(const Juego&)> compruebaLeido;
    // Null also selects what the test expects of a damaged file: with a writer it must be moved
    // aside, without one it must stay where it was.
    std::function<void(Juego&)> escribe;  // the program's next write of it, if any
};

struct Dano {
    // Compared by value in the test, and for the two encodings also searched for in the event log,
    // as in " está en UTF-8".
    const char* nombre;
    std::function<void(const std::string& ruta)> aplica;
    bool danado;
    std::string porque;  // empty: the file's own reason for a half of it
};

// A linear congruential generator with a fixed seed, so the 3000 bytes are the same on every run
// and a failure can be repeated. Unsigned arithmetic wraps at 32 bits by definition.
std::string Basura()
{
    std::string b;
    std::uint32_t x = 12345;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245 + 12345;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods. The first state is 3554416254, which gives the byte 0xD3.
        b += static_cast<char>(x >> 24);
    }
    return b;
}

// Goes through UTF-8 to get code points, then writes each as two bytes, low byte first, after the
// FF FE mark. Two bytes are enough, since the characters of Windows-1252 all lie below U+10000 and
// need no surrogate pairs.
std::string Utf16(const std::string& ansi)
{
    std::string b = "\xFF\xFE";
    const std::string utf8 = Cp1252AUtf8(ansi);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t p = c;
        std::size_t largo = 1;
        // The three-byte test must come first, because a lead byte of E0 or more would also pass
        // the two-byte test. The euro sign, E2 82 AC, takes this branch and becomes 20AC.
        if (c >= 0xE0) {
            p = c & 0x0F;
            largo = 3;
        } else if (c >= 0xC0) {
            p = c & 0x1F;
            largo = 2;
        }
        // Each continuation byte adds its low six bits. For Ñ, C3 91 starts with p = 3 and ends as
        // 3 * 64 + 17 = 0xD1, written as D1 00.
        for (std::size_t k = 1; k < largo; ++k)
            p = (p << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        b += static_cast<char>(p & 0xFF);
        b += static_cast<char>(p >> 8);
        i += largo;
    }
    return b;
}

const std::vector<Dano>& Danos()
{
    // The rows with danado false change the encoding or the permissions but leave the contents
    // readable, so they must give no notice. Where the old bytes are reused, they are read while
    // the call's arguments are evaluated, before PonBytes empties the file.
    static const std::vector<Dano> danos = {
        {"cortado",
         [](const std::string& r) { PonBytes(r, BytesEn(r).substr(0, BytesEn(r).size() / 2)); },
         true, ""},
        {"vacío", [](const std::string& r) { PonBytes(r, ""); }, true, "está vacío"},
        {"basura", [](const std::string& r) { PonBytes(r, Basura()); }, true, "no es texto"},
        {"UTF-16", [](const std::string& r) { PonBytes(r, Utf16(BytesEn(r))); }, false, ""},
        {"UTF-8", [](const std::string& r) { PonBytes(r, Cp1252AUtf8(BytesEn(r))); }, false, ""},
        {"50 MB", [](const std::string& r) { fs::resize_file(r, 50u << 20); }, true, "ocupa 50 MB"},
        {"una línea de 1 MB",
         [](const std::string& r) {
             // The good contents stay in front, so the long line alone is the damage. The notice
             // counts its million characters without the line break.
             PonBytes(r, BytesEn(r) + std::string(1'000'000, 'x') + "\r\n");
         },
         true, "tiene 1000000 caracteres"},
        {"una carpeta en su lugar",
         [](const std::string& r) {
             // The file has to go first, as a folder cannot be created over it. The note inside
             // shows later whether the folder was moved with its contents.
             fs::remove(r);
             fs::create_directory(r);
             PonBytes(r + "/nota.txt", "de la persona");
         },
         true, "en su lugar hay una carpeta"},
        {"de solo lectura", [](const std::string& r) { fs::permissions(r, fs::perms(0444)); },
         false, ""},
        // Run as root, the folder stays writable; either way nothing is told or lost.
        {"en una carpeta de solo lectura",
         [](const std::string& r) { fs::permissions(fs::path(r).parent_path(), fs::perms(0555)); },
         false, ""},
    };
    return danos;
}

const std::vector<FicheroGuardado>& Ficheros()
{
    // Each porCortado follows from where half the bytes fall. The table has 15 rows of 8 lines, so
    // the cut comes after the seventh whole row; a saved match is mostly graph points, so it ends
    // among them, and the text stops before the point's number.
    static const std::vector<FicheroGuardado> ficheros = {
        {"opciones", [](const Juego& j) { return j.carpetas.datos + kFicheroOpciones; },
         "El fichero de opciones Borinda_v2025_opciones.ini estaba dañado: ",
         "se acaba antes de LugarDeLaPartida", [](JugadorConFicheros&) {},
         [](const Juego& j) {
             EXPECT_EQ(j.opciones.NombreJugador, kNombre);
             EXPECT_EQ(j.opciones.VecesJugadoAlMus, 5);
         },
         [](Juego& j) { GuardaOpciones(j); }},
        {"récords", [](const Juego& j) { return j.carpetas.datos + kFicheroRecords; },
         "Se ha creado una nueva tabla de récords: la que había, Borinda_v2025_LosMejores.txt, "
         "estaba dañada: ",
         "se acaba tras 7 de sus 15 filas", [](JugadorConFicheros&) {},
         [](const Juego& j) { EXPECT_EQ(j.records.TablaRecords[0].nombre, kNombre); },
         [](Juego& j) { GuardaRecords(j); }},
        {"Maestro", [](const Juego& j) { return j.carpetas.datos + kFicheroMaestro; },
         "Los ajustes del Maestro, Borinda_maestro.ini, estaban dañados: ",
         "no dice si los rivales son maestros", [](JugadorConFicheros&) {},
         [](const Juego& j) { EXPECT_TRUE(j.maestro.RivalesMaestros); },
         [](Juego& j) { GuardaAjustesMaestro(j.carpetas.datos, j.maestro, j.carpetas.escritura); }},
        {"partida salvada", [](const Juego& j) { return j.carpetas.partidas + kPartida; },
         "La partida salvada " + kPartida + " está dañada: ", "sus gráficas se acaban en el punto ",
         [](JugadorConFicheros& p) {
             // The name must be set before LeePartida, which takes from it the match to read.
             // After a damaged read the test expects it to be empty again.
             p.mesa.juego.partidasSalvadas.PartidaCargada = kPartida;
             LeePartida(p.mesa.juego);
         },
         [](const Juego& j) {
             EXPECT_EQ(j.tanteo.Piedras, (std::array<std::int16_t, 2>{12, 7}));
         },
         nullptr},
    };
    return ficheros;
}

}  // namespace

// Crosses 4 files with 10 kinds of damage, 40 cases in all. Each case builds its own player, so
// one damage does not carry over into the next.
TEST(FicherosDanados, CadaFicheroDelJugadorDanadoDeCadaManera)
{
    for (const FicheroGuardado& f : Ficheros()) {
        for (const Dano& d : Danos()) {
            SCOPED_TRACE(std::string(f.nombre) + ", " + d.nombre);
            JugadorConFicheros p;
            Juego& j = p.mesa.juego;
            const std::string ruta = f.ruta(j);
            const std::string copia = j.carpetas.datos + kFicheroOpcionesCopia;
            // Taken before the damage, to show at the end that trouble with another file leaves
            // the options' backup untouched.
            const std::string buenaCopia = BytesEn(copia);
            d.aplica(ruta);
            const bool esCarpeta = fs::is_directory(ruta);
            // Read after the damage and before startup, since these exact bytes must turn up
            // later, either aside or in place.
            const std::string danado = esCarpeta ? "" : BytesEn(ruta);

            p.Arranca();
            f.lee(p);

            // What the player is told: once, in a box and in the event log.
            const auto cajas = p.Cajas();
            // Counted rather than just searched for, so that telling the player twice fails as
            // well.
            const auto conAviso = std::count_if(
                cajas.begin(), cajas.end(), [&](const auto& c) { return Contiene(c, f.aviso); });
            EXPECT_EQ(conAviso, d.danado ? 1 : 0);
            // The count is checked again because find_if below is dereferenced, which needs a
            // match to exist.
            if (d.danado && conAviso == 1) {
                const std::string caja =
                    *std::find_if(cajas.begin(), cajas.end(),
                                  [&](const auto& c) { return Contiene(c, f.aviso); });
                EXPECT_TRUE(Contiene(caja, d.porque.empty() ? f.porCortado : d.porque)) << caja;
                EXPECT_TRUE(Contiene(p.Eventos(), "!!! AVISO !!! " + f.aviso)) << p.Eventos();
                // A damaged file is present, so the log must not also report it as missing.
                EXPECT_FALSE(Contiene(p.Eventos(), "fichero NO encontrado"));
            }
            if (d.nombre == std::string("UTF-8") || d.nombre == std::string("UTF-16")) {
                EXPECT_TRUE(Contiene(p.Eventos(), std::string(" está en ") + d.nombre))
                    << p.Eventos();
            }

            // Nothing good is lost: a damaged file waits aside, byte for byte,
            // or in the saved match's case where it was; a good one is read.
            if (!d.danado) {
                f.compruebaLeido(j);
            } else if (f.escribe) {
                const std::string aparte = ruta + kApartado;
                EXPECT_EQ(fs::is_directory(aparte), esCarpeta);
                if (esCarpeta) EXPECT_EQ(BytesEn(aparte + "/nota.txt"), "de la persona");
                if (!esCarpeta) EXPECT_EQ(BytesEn(aparte), danado);
            } else {
                EXPECT_EQ(fs::is_directory(ruta), esCarpeta);
                if (!esCarpeta) EXPECT_EQ(BytesEn(ruta), danado);
                EXPECT_TRUE(j.partidasSalvadas.PartidaCargada.empty());
            }
            // Whatever was damaged, the options come back from their copy.
            if (f.nombre == std::string("opciones") && d.danado) {
                f.compruebaLeido(j);
                EXPECT_TRUE(Contiene(cajas.back(),
                                     "Se han recuperado las opciones de su copia, "
                                     "Borinda_v2025_opciones_bk.ini: jugador «Probador Ñoño», 5 "
                                     "partidas empezadas."));
            }

            // The program's next write keeps what it read, in its own encoding,
            // and a read-only file stays read-only.
            if (f.escribe) {
                f.escribe(j);
                // The Maestro settings hold no player name. For the UTF-8 and UTF-16 cases,
                // finding the Windows-1252 bytes here shows that the write went back to the
                // program's own encoding.
                if (!d.danado && f.nombre != std::string("Maestro"))
                    EXPECT_TRUE(Contiene(BytesEn(ruta), kNombreAnsi));
                if (d.nombre == std::string("de solo lectura")) EXPECT_EQ(Permisos(ruta), 0444u);
            }
            // The options' writer refreshes the backup too, so the backup must hold the values
            // read or recovered. The other writers must leave it byte for byte as it was.
            if (f.nombre == std::string("opciones")) {
                EXPECT_TRUE(Contiene(BytesEn(copia), "NombreJugador=" + kNombreAnsi + "\r\n"));
                EXPECT_TRUE(Contiene(BytesEn(copia), "VecesJugadoAlMus= 5 \r\n"));
            } else {
                EXPECT_EQ(BytesEn(copia), buenaCopia);
            }
            // Files cannot be removed from a folder without write permission, so the owner gets it
            // back before the player goes away. Adding the bits leaves the others as they are.
            fs::permissions(fs::path(ruta).parent_path(), fs::perms::owner_all,
                            fs::perm_options::add);
        }
    }
}

TEST(FicherosDanados, TodoLoRecuperadoSeDiceEnUnaSolaCaja)
{
    JugadorConFicheros p;
    Juego& j = p.mesa.juego;
    PonBytes(j.carpetas.datos + kFicheroOpciones, "");
    PonBytes(j.carpetas.datos + kFicheroRecords, "");
    p.Arranca();
    const auto cajas = p.Cajas();
    // An assertion that stops the test, because the next lines index the first box.
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(cajas[0].starts_with("El fichero de opciones Borinda_v2025_opciones.ini"));
    // The notices share one text, the options first, with a blank line between them.
    EXPECT_TRUE(Contiene(cajas[0], "\r\n\r\nSe ha creado una nueva tabla de récords"));
    // The records keep the line the event log always had for a new table.
    EXPECT_TRUE(Contiene(p.Eventos(), "*** ERROR ***  Se ha creado una nueva tabla de récords"));
}

TEST(FicherosDanados, SinFicheroEnteroSeTomaLoQueQuedaDeCadaUno)
{
    JugadorConFicheros p;
    Juego& j = p.mesa.juego;
    // Cut just after the name: the three seats are lost, the rest is there.
    const std::string principal = j.carpetas.datos + kFicheroOpciones;
    const std::string bytes = BytesEn(principal);
    const std::string hastaElNombre = "NombreJugador=" + kNombreAnsi + "\r\n";
    // Keeps everything up to and including the name's line break, so the next key,
    // JugadorGlobalQueJuega(1), is the first one lost. The count of matches comes earlier in the
    // file and survives as 5.
    PonBytes(principal, bytes.substr(0, bytes.find(hastaElNombre) + hastaElNombre.size()));
    PonBytes(j.carpetas.datos + kFicheroOpcionesCopia, "");
    p.Arranca();
    EXPECT_EQ(j.opciones.NombreJugador, kNombre);
    EXPECT_EQ(j.opciones.VecesJugadoAlMus, 5);
    ASSERT_EQ(p.Cajas().size(), 1u);
    EXPECT_EQ(
        p.Cajas()[0],
        "El fichero de opciones Borinda_v2025_opciones.ini estaba dañado: se acaba antes de "
        "JugadorGlobalQueJuega(1) y su copia, Borinda_v2025_opciones_bk.ini, también: está "
        "vacío. Se han tomado las opciones que se pudieron leer (jugador «Probador Ñoño», 5 "
        "partidas empezadas) y las demás vuelven a sus valores de siempre. El fichero "
        "dañado se ha guardado como Borinda_v2025_opciones.ini.dañado-2025-01-05. El "
        "fichero dañado se ha guardado como Borinda_v2025_opciones_bk.ini.dañado-2025-01-05.");
    // Damaged again another day: one copy aside per file, the newest.
    PonBytes(principal, "\x01");
    // Moves the test clock on by 86,400,000 milliseconds, one day, so the next file set aside gets
    // the suffix 2025-01-06 and the one from the 5th must be gone.
    p.mesa.plataforma.Reloj().Duerme(24 * 3600 * 1000);
    p.Arranca();
    EXPECT_TRUE(fs::exists(principal + ".dañado-2025-01-06"));
    EXPECT_FALSE(fs::exists(principal + kApartado));
}

TEST(FicherosDanados, EnUnaCarpetaDeSoloLecturaLoDanadoSeQuedaDondeEstaba)
{
    JugadorConFicheros p;
    Juego& j = p.mesa.juego;
    const std::string records = j.carpetas.datos + kFicheroRecords;
    PonBytes(records, "");
    fs::permissions(j.carpetas.datos, fs::perms(0555));
    // Root may write whatever the mode bits say, and then the refusal under test cannot happen.
    // The permissions are put back before the skip because GTEST_SKIP leaves the function.
    if (::access(j.carpetas.datos.c_str(), W_OK) == 0) {
        fs::permissions(j.carpetas.datos, fs::perms::owner_all, fs::perm_options::add);
        GTEST_SKIP() << "quien corre las pruebas puede escribir en una carpeta de solo lectura";
    }
    p.Arranca();
    // Restored before the assertion, which returns on failure and would otherwise leave the folder
    // read-only.
    fs::permissions(j.carpetas.datos, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_EQ(p.Cajas().size(), 1u);
    EXPECT_TRUE(
        p.Cajas()[0].ends_with("No se ha podido apartar el fichero dañado (sin permiso): "
                               "sigue como Borinda_v2025_LosMejores.txt."))
        << p.Cajas()[0];
    // Still empty and under its own name: the new table did not overwrite a file that could not be
    // set aside.
    EXPECT_EQ(BytesEn(records), "");
}
