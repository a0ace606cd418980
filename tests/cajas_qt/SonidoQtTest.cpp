// A clip really sounds: the test starts its own PulseAudio with a null sink,
// records the sink's monitor while SonidoQt plays one of our generated clips,
// and finds the recording not silent. Without a server, playing returns and
// says so once. Qt keeps its link to a sound server for the life of the
// process, so each test wants a process of its own, as CTest runs them. Sound
// plays on the wall clock, so the test waits in real time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ComunPruebas.h"
#include "comun_qt/Servidores.h"
#include "presentation/qt/SonidoQt.h"

namespace {

const std::string kClip = std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/Sonidos/11_0.wav";

// The loudest sample of a raw 16-bit recording.
int Pico(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(f), {}};
    int pico = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto muestra = static_cast<std::int16_t>(
            static_cast<std::uint8_t>(bytes[i]) | (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        pico = std::max(pico, std::abs(static_cast<int>(muestra)));
    }
    return pico;
}

}  // namespace

TEST(SonidoQt, UnClipSuenaEnElServidorDeSonido)
{
    if (!HayPrograma("parec")) GTEST_SKIP() << "sin parec no se puede grabar lo que suena";
    ServidorSonido servidor;
    if (!servidor.Arrancado()) GTEST_SKIP() << "sin PulseAudio no hay servidor de sonido";
    ASSERT_TRUE(std::filesystem::exists(kClip));
    ApuntaClientesDeSonido(servidor.Carpeta(), servidor.Direccion());
    int argc = 1;
    char nombre[] = "prueba";
    char* argv[] = {nombre, nullptr};
    QCoreApplication aplicacion(argc, argv);

    const std::string grabacion = servidor.Carpeta() + "grabacion.raw";
    const pid_t parec = servidor.Graba(grabacion);
    ASSERT_GT(parec, 0);
    ASSERT_TRUE(ServidorSonido::EsperaGrabacion(grabacion));  // before the clip starts
    const int antes = Pico(grabacion);
    SonidoQt sonido;
    int sinSalida = 0;
    sonido.ConectaSinSalida([&] { ++sinSalida; });
    EXPECT_TRUE(sonido.ReproduceClip(kClip));
    // The null sink starts a stream late; wait for the sound, a few seconds at most.
    for (int ms = 0; ms < 5000 && Pico(grabacion) <= 1000; ms += 100)
        QTest::qWait(100);
    Termina(parec);
    EXPECT_EQ(sinSalida, 0);
    EXPECT_LT(antes, 50);              // silence before
    EXPECT_GT(Pico(grabacion), 1000);  // and the clip after
}

TEST(SonidoQt, SinServidorNoSuenaNadaYLoDiceUnaVez)
{
    CarpetaTemporal carpeta;
    ApuntaClientesDeSonido(carpeta.Ruta(), "unix:" + carpeta.Ruta() + "no-hay-servidor");
    int argc = 1;
    char nombre[] = "prueba";
    char* argv[] = {nombre, nullptr};
    QCoreApplication aplicacion(argc, argv);
    SonidoQt sonido;
    int sinSalida = 0;
    sonido.ConectaSinSalida([&] { ++sinSalida; });
    EXPECT_TRUE(sonido.ReproduceClip(kClip));  // the game goes on as if it sounded
    EXPECT_TRUE(sonido.ReproduceClip(kClip));
    QTest::qWait(200);
    EXPECT_EQ(sinSalida, 1);
    // A clip that is no clip fails all the same, so that the game logs it.
    const std::string roto = carpeta.Ruta() + "roto.wav";
    std::ofstream(roto) << "esto no es un sonido";
    EXPECT_FALSE(sonido.ReproduceClip(roto));
    EXPECT_FALSE(sonido.ReproduceClip(carpeta.Ruta() + "no-existe.wav"));
}
