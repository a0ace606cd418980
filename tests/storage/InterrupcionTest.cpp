// Killing the program at any moment of a save never leaves a file its reader
// cannot take: a child process writes and SIGKILLs itself after line n, for
// every n, and each file is then whole, either as before or as after.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "ComunPruebas.h"
#include "rules/Tanteo.h"
#include "shell/Arranque.h"
#include "shell/VentanaCarga.h"
#include "storage/FicheroOpciones.h"
#include "storage/PartidaSalvada.h"
#include "storage/Records.h"
#include "storage/SalvarYCargar.h"
#include "storage/TablaRecords.h"

namespace fs = std::filesystem;

namespace {

using Foto = std::map<std::string, std::string>;  // path -> bytes

// A temporary such as "Mus-2025-01-05_0.sav.tmp" has the extension ".tmp", so what an interruption
// leaves half written is not taken for a real file. The logs are left out too, as they may change
// at any time.
bool DeInteres(const fs::path& p)
{
    const std::string nombre = p.filename().string();
    return nombre == kFicheroOpciones || nombre == kFicheroOpcionesCopia ||
           nombre == kFicheroRecords || p.extension() == ".sav";
}

// A folder that does not exist sets the error code and gives an empty range, so the photo simply
// has nothing from it.
Foto Fotografia(const Juego& juego)
{
    Foto foto;
    for (const std::string& carpeta : {juego.carpetas.datos, juego.carpetas.partidas}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(carpeta, ec)) {
            if (DeInteres(e.path())) foto[e.path().string()] = LeeBytes(e.path()).value();
        }
    }
    return foto;
}

// Removing comes first, so that a file created since the photo was taken does not stay behind and
// count as old in the next round.
void Restaura(const Juego& juego, const Foto& foto)
{
    for (const auto& [ruta, bytes] : Fotografia(juego))
        fs::remove(ruta);
    for (const auto& [ruta, bytes] : foto)
        std::ofstream(ruta, std::ios::binary) << bytes;
}

// The file's name picks its reader; what is neither records nor a match goes to the options'
// reader, which serves the main file and its backup. What is read is thrown away: only whether it
// was whole matters.
bool LoAceptaSuLector(const std::string& ruta, const std::string& bytes)
{
    const std::string nombre = fs::path(ruta).filename().string();
    if (nombre == kFicheroRecords) {
        TablaDeRecords t;
        return LeeRecordsDeBytes(bytes, t).Entera();
    }
    if (nombre.ends_with(".sav")) {
        DatosPartida d;
        return LeePartidaDeBytes(bytes, d).Entera();
    }
    OpcionesPartida o;
    return LeeOpciones(bytes, o).Entera();
}

// Runs escribe in a child that kills itself after line n (none: never).
// True when the child died there.
bool MuereTrasLinea(Juego& juego, std::optional<std::size_t> n,
                    const std::function<void()>& escribe)
{
    // The child works on its own copy of memory, so the hook and the changes escribe makes to the
    // game vanish with it. Only the files are shared with the parent.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        std::size_t cuenta = 0;
        // The count starts at 0 and runs on through all the files written, so n = 0 dies after the
        // first line of the first file.
        juego.carpetas.escritura.trasCadaLinea = [&](std::size_t) {
            if (n && cuenta++ == *n) ::raise(SIGKILL);
        };
        // A child that finishes must leave without running destructors or exit handlers, which
        // belong to the parent's test run.
        escribe();
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    // Only a death by SIGKILL counts. Any other end stops the caller's loop early and shows up as
    // a wrong number of lines.
    return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

struct Interrupciones {
    std::size_t lineas = 0;  // lines the writer writes in all
    int ficherosNuevos = 0;  // files found already replaced after an interruption
};

// Interrupts escribe after every line.
Interrupciones InterrumpeEnCadaLinea(Juego& juego, const std::function<void()>& escribe)
{
    const Foto antes = Fotografia(juego);
    // One uninterrupted run first, to learn what the finished files look like. The check after it
    // makes sure the write changes something, or old and new could not be told apart.
    EXPECT_FALSE(MuereTrasLinea(juego, std::nullopt, escribe));
    const Foto despues = Fotografia(juego);
    EXPECT_NE(antes, despues);
    Restaura(juego, antes);

    std::size_t n = 0;
    int nuevos = 0;
    // Ends at the first n the child survives, which is the number of lines: a writer of 88 lines
    // dies for 0 to 87 and finishes at 88.
    for (; MuereTrasLinea(juego, n, escribe); ++n) {
        const Foto foto = Fotografia(juego);
        for (const auto& [ruta, bytes] : foto) {
            SCOPED_TRACE(ruta + " tras la línea " + std::to_string(n));
            const auto viejo = antes.find(ruta);
            const auto nuevo = despues.find(ruta);
            const bool esViejo = viejo != antes.end() && viejo->second == bytes;
            const bool esNuevo = nuevo != despues.end() && nuevo->second == bytes;
            EXPECT_TRUE(esViejo || esNuevo);
            EXPECT_TRUE(LoAceptaSuLector(ruta, bytes));
            // A file that is the same before and after is not counted, as it says nothing about
            // being replaced.
            nuevos += esNuevo && !esViejo;
        }
        for (const auto& [ruta, bytes] : antes)
            EXPECT_TRUE(foto.count(ruta)) << ruta;
        Restaura(juego, antes);
    }
    return {n, nuevos};
}

}  // namespace

TEST(Interrupcion, OpcionesYCopia)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    // Both files exist before the test proper, so each interruption has an old version that must
    // survive.
    GuardaOpciones(j);
    const auto r = InterrumpeEnCadaLinea(j, [&] {
        j.opciones.VecesJugadoAlMus = 77;
        j.opciones.NombreJugador = "Otro nombre";
        GuardaOpciones(j);
    });
    // Two files of 44 lines. The main file takes its new contents once its own lines are done, so
    // the 44 deaths during the backup find it new; the backup itself is still old even after its
    // last line.
    EXPECT_EQ(r.lineas, 2 * 44u);
    EXPECT_EQ(r.ficherosNuevos, 44);  // the main file, while the backup was being written
}

TEST(Interrupcion, TablaDeRecords)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    LeeRecords(j);  // no file yet: the default table is saved
    const auto r = InterrumpeEnCadaLinea(j, [&] {
        // The cow gives a result good enough to enter the table; without a change in the file the
        // comparison of photos would fail.
        j.tanteo.Vacas = {1, 0};
        GuardaRecords(j);
    });
    EXPECT_EQ(r.lineas, 1 + 15 * 8u);
}

TEST(Interrupcion, PartidaSalvada)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    fs::create_directories(j.carpetas.partidas);
    j.tanteo.Piedras = {12, 7};
    // No match of this name exists beforehand, so an interruption must leave either no ".sav" at
    // all or a whole one.
    const auto r = InterrumpeEnCadaLinea(j, [&] { GuardaPartida(j); });
    EXPECT_EQ(r.lineas, 43 + 768u);
}

TEST(Interrupcion, UnaPartidaCortadaAntesDeSuNombreSeRecuperaAlArrancar)
{
    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    fs::create_directories(j.carpetas.partidas);
    j.tanteo.Piedras = {12, 7};
    // Killed after its last line, before the rename: only the temporary is left.
    ASSERT_TRUE(MuereTrasLinea(j, 43 + 768 - 1, [&] { GuardaPartida(j); }));
    const std::string sav = j.carpetas.partidas + "Mus-2025-01-05_0.sav";
    ASSERT_FALSE(fs::exists(sav));
    const std::string entera = LeeBytes(sav + ".tmp").value();
    // One cut half-way, and one whole but older than the match saved under its name.
    const std::string otra = j.carpetas.partidas + "Mus-2025-01-05_1.sav";
    std::ofstream(otra + ".tmp", std::ios::binary) << entera.substr(0, entera.size() / 2);
    const std::string vieja = j.carpetas.partidas + "Mus-2025-01-04_0.sav";
    std::ofstream(vieja, std::ios::binary) << entera;
    std::ofstream(vieja + ".tmp", std::ios::binary) << entera;
    // The file times decide here, not the contents, which are equal: the temporary is made an hour
    // older than the match of the same name, so startup must delete it and keep the match.
    fs::last_write_time(vieja + ".tmp", fs::last_write_time(vieja) - std::chrono::hours(1));

    IniciaEstado(j);
    // Startup treats the three temporaries in three ways: the whole one gets its real name, the
    // half one is deleted, and so is the outdated one. Each outcome leaves its line in the event
    // log.
    CargaDatosDeArranque(j);
    EXPECT_EQ(ListaPartidas(j),
              (std::vector<std::string>{"Mus-2025-01-04_0.sav", "Mus-2025-01-05_0.sav"}));
    for (const auto& e : fs::directory_iterator(j.carpetas.partidas))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    const std::string eventos = Cp1252AUtf8(LeeBytes(j.carpetas.datos + kFicheroEventos).value());
    EXPECT_NE(eventos.find("--- Evento ---  Recuperada la partida salvada Mus-2025-01-05_0.sav"),
              std::string::npos);
    EXPECT_NE(eventos.find("--- Evento ---  Borrado Mus-2025-01-05_1.sav.tmp, una partida a "
                           "medio salvar (sus gráficas se acaban en el punto "),
              std::string::npos);
    EXPECT_NE(
        eventos.find("Borrado Mus-2025-01-04_0.sav.tmp, más antiguo que Mus-2025-01-04_0.sav"),
        std::string::npos);

    j.partidasSalvadas.PartidaCargada = "Mus-2025-01-05_0.sav";
    // The recovered match can be loaded like any other, and the empty list of notices shows that
    // the recovery was told in the log alone.
    EXPECT_TRUE(LeePartida(j));
    EXPECT_EQ(j.tanteo.Piedras, (std::array<std::int16_t, 2>{12, 7}));
    EXPECT_TRUE(mesa.plataforma.Cajas().Avisos().empty());
}
