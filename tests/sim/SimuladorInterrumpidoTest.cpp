// The files a player keeps survive the program killed at any moment: the
// simulator plays in a work folder and is killed with SIGKILL at random
// moments, and each time every kept file is whole, the version before a
// write or the one after it, never older than what was already there; the
// next run goes on from them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "ComunPruebas.h"
#include "storage/AjustesMaestro.h"
#include "storage/FicheroOpciones.h"
#include "storage/LectorOpciones.h"
#include "storage/TablaRecords.h"

namespace {

// The options file as its writer leaves it: every line, the last one ended.
std::optional<std::int32_t> VecesEnOpcionesEnteras(const std::string& bytes)
{
    const auto lineas = LineasAnsi(bytes);
    OpcionesPartida o;
    if (lineas.size() != 44 || !bytes.ends_with("\r\n") ||
        !lineas.back().starts_with("JugadorGlobalQueJuega(3)=") || !LeeOpciones(bytes, o).Entera())
        return std::nullopt;
    return o.VecesJugadoAlMus;
}

bool RecordsEnteros(const std::string& bytes)
{
    TablaDeRecords tabla;
    return LeeRecordsDeBytes(bytes, tabla).Entera() && BytesAnsi(LineasRecords(tabla)) == bytes;
}

bool MaestroEntero(const std::string& bytes)
{
    return BytesAnsi(LineasAjustesMaestro(LeeAjustesMaestro(LineasAnsi(bytes)))) == bytes;
}

pid_t LanzaSimulador(const std::string& carpeta, int semilla)
{
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        const std::string s = std::to_string(semilla);
        ::execl(BORINDA_SIM, BORINDA_SIM, "--carpeta", carpeta.c_str(), "--partidas", "10",
                "--semilla", s.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return hijo;
}

int EsperaA(pid_t hijo)
{
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return estado;
}

}  // namespace

TEST(SimuladorInterrumpido, CadaFicheroGuardadoQuedaEnteroYLaVezSiguienteSigueDeEl)
{
    CarpetaTemporal carpeta;
    const std::string datos = carpeta.Ruta() + "Datos/";
    std::int32_t veces = 0;  // matches started, as the options file said last
    const auto compruebaFicheros = [&] {
        std::map<std::string, std::string> bytes;
        for (const char* nombre :
             {kFicheroOpciones, kFicheroOpcionesCopia, kFicheroMaestro, kFicheroRecords}) {
            const auto b = LeeBytes(datos + nombre);
            EXPECT_TRUE(b) << nombre << " se ha perdido";
            bytes[nombre] = b.value_or("");
        }
        const auto principal = VecesEnOpcionesEnteras(bytes[kFicheroOpciones]);
        ASSERT_TRUE(principal) << bytes[kFicheroOpciones];
        EXPECT_GE(*principal, veces);
        veces = *principal;
        // The copy follows the main file, a write behind at most.
        const auto copia = VecesEnOpcionesEnteras(bytes[kFicheroOpcionesCopia]);
        ASSERT_TRUE(copia) << bytes[kFicheroOpcionesCopia];
        EXPECT_TRUE(*copia == veces || *copia == veces - 1) << *copia << " / " << veces;
        EXPECT_TRUE(RecordsEnteros(bytes[kFicheroRecords])) << bytes[kFicheroRecords];
        EXPECT_TRUE(MaestroEntero(bytes[kFicheroMaestro])) << bytes[kFicheroMaestro];
    };

    // A whole run leaves the files and says how long a run lasts here; the
    // kills then fall anywhere in a run like it, its start included.
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(EsperaA(LanzaSimulador(carpeta.Ruta(), 1)), 0);
    const auto duracion = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - inicio);
    compruebaFicheros();
    ASSERT_EQ(veces, 10);

    const unsigned semilla = std::random_device{}();
    SCOPED_TRACE("semilla de los momentos: " + std::to_string(semilla));
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<long long> momento(0, duracion.count());
    int muertes = 0;
    for (int vez = 2; vez <= 21; ++vez) {
        SCOPED_TRACE("vez " + std::to_string(vez));
        const pid_t hijo = LanzaSimulador(carpeta.Ruta(), vez);
        ASSERT_GT(hijo, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(momento(azar)));
        ::kill(hijo, SIGKILL);
        const int estado = EsperaA(hijo);
        muertes += WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
        compruebaFicheros();
    }
    EXPECT_GT(muertes, 0);

    const std::string orden =
        std::string(BORINDA_SIM) + " --carpeta " + carpeta.Ruta() + " --partidas 1 --semilla 99";
    FILE* salida = ::popen(orden.c_str(), "r");
    ASSERT_NE(salida, nullptr);
    std::string texto;
    char trozo[4096];
    while (const std::size_t n = std::fread(trozo, 1, sizeof trozo, salida))
        texto.append(trozo, n);
    EXPECT_EQ(::pclose(salida), 0) << texto;
    EXPECT_NE(texto.find("veces jugado al mus: " + std::to_string(veces) + " -> " +
                         std::to_string(veces + 1) + "\n"),
              std::string::npos)
        << texto;
}
