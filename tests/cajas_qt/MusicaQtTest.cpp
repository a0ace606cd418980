// The music really sounds, and whole from its first moment: the test plays a
// two-second tone through SonidoQt's media commands on a PulseAudio server of
// its own and measures how long the recording of the sink sounds. Each test
// runs in a process of its own, as CTest runs them. Sound plays on the wall
// clock, so these tests wait in real time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ComunPruebas.h"
#include "comun_qt/Servidores.h"
#include "presentation/OrdenesMCI.h"
#include "presentation/qt/SonidoQt.h"

namespace {

constexpr int kMuestreo = 22050;
constexpr double kSegundosTono = 2.0;

// A 16-bit mono wave of kSegundosTono of a 440 Hz tone.
void EscribeTono(const std::string& ruta)
{
    const auto muestras = static_cast<std::uint32_t>(kMuestreo * kSegundosTono);
    std::ofstream f(ruta, std::ios::binary);
    const auto escribe = [&f](std::uint32_t valor, int bytes) {
        for (int i = 0; i < bytes; ++i)
            f.put(static_cast<char>((valor >> (8 * i)) & 0xff));
    };
    f << "RIFF";
    escribe(36 + muestras * 2, 4);
    f << "WAVEfmt ";
    escribe(16, 4);
    escribe(1, 2);
    escribe(1, 2);
    escribe(kMuestreo, 4);
    escribe(kMuestreo * 2, 4);
    escribe(2, 2);
    escribe(16, 2);
    f << "data";
    escribe(muestras * 2, 4);
    for (std::uint32_t i = 0; i < muestras; ++i) {
        const double t = static_cast<double>(i) / kMuestreo;
        escribe(static_cast<std::uint16_t>(
                    static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * 440 * t))),
                2);
    }
}

// Seconds between the first and the last loud sample of a raw 16-bit mono
// recording at kMuestreo.
double SegundosSonando(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(f), {}};
    long primera = -1, ultima = -1;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto muestra = static_cast<std::int16_t>(
            static_cast<std::uint8_t>(bytes[i]) | (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        if (std::abs(static_cast<int>(muestra)) < 2000) continue;
        if (primera < 0) primera = static_cast<long>(i / 2);
        ultima = static_cast<long>(i / 2);
    }
    return primera < 0 ? 0.0 : static_cast<double>(ultima - primera) / kMuestreo;
}

QCoreApplication* Aplicacion()
{
    static int argc = 1;
    static char nombre[] = "prueba";
    static char* argv[] = {nombre, nullptr};
    return new QCoreApplication(argc, argv);
}

// Qt 6.4's player cuts up to a second and a half of the first piece it plays
// unless the output was started before (SonidoQt::PreparaMusica), and of
// every piece after its source was emptied. The first piece is asked for
// while the output's silence plays, or after it, as the intro may be at
// startup; the second comes after a Close.
void DosPiezasEnteras(bool trasElSilencio)
{
    ServidorSonido servidor;
    if (!servidor.Arrancado()) GTEST_SKIP() << "sin PulseAudio no hay servidor de sonido";
    CarpetaTemporal carpeta;
    const std::string tono = carpeta.Ruta() + "con blancos/tono.wav";
    std::filesystem::create_directories(carpeta.Ruta() + "con blancos");
    EscribeTono(tono);
    ApuntaClientesDeSonido(servidor.Carpeta(), servidor.Direccion());
    std::unique_ptr<QCoreApplication> aplicacion(Aplicacion());

    const std::string grabacion = carpeta.Ruta() + "grabacion.raw";
    const pid_t parec = servidor.Graba(grabacion);
    ASSERT_GT(parec, 0);
    // The recording runs before the piece starts, and the new server has had
    // its moment to settle, as it had before parec wrote.
    QTest::qWait(300);
    ASSERT_TRUE(ServidorSonido::EsperaGrabacion(grabacion));
    SonidoQt sonido;
    sonido.PreparaMusica();
    if (trasElSilencio) QTest::qWait(1500);
    sonido.EnviaMCI(OrdenCierraMCI("Tono"));
    sonido.EnviaMCI(OrdenAbreMCI(tono, "Tono"));
    sonido.EnviaMCI(OrdenTocaMCI("Tono", false));
    EXPECT_TRUE(sonido.SonandoMCI("Tono"));
    EXPECT_FALSE(sonido.SonandoMCI("Otro"));
    // The piece starts after the output's silence; give it time to end.
    for (int ms = 0; ms < 6000 && sonido.SonandoMCI("Tono"); ms += 100)
        QTest::qWait(100);
    QTest::qWait(500);
    Termina(parec);
    EXPECT_FALSE(sonido.SonandoMCI("Tono"));
    EXPECT_GT(SegundosSonando(grabacion), kSegundosTono - 0.15);

    sonido.EnviaMCI(OrdenAbreMCI(tono, "Tono"));
    sonido.EnviaMCI(OrdenTocaMCI("Tono", false));
    QTest::qWait(200);
    EXPECT_TRUE(sonido.SonandoMCI("Tono"));
    sonido.EnviaMCI(OrdenCierraMCI("Tono"));
    EXPECT_FALSE(sonido.SonandoMCI("Tono"));

    // A piece after a Close, an mp3 as the intro is, is whole too.
    if (!HayPrograma("lame")) return;
    const std::string mp3 = carpeta.Ruta() + "tono.mp3";
    ::waitpid(Lanza({"lame", "--quiet", tono, mp3}), nullptr, 0);
    const std::string segunda = carpeta.Ruta() + "segunda.raw";
    const pid_t parecSegunda = servidor.Graba(segunda);
    // The recording starts, and the player runs its events from the Close.
    QTest::qWait(300);
    ASSERT_TRUE(ServidorSonido::EsperaGrabacion(segunda));
    sonido.EnviaMCI(OrdenAbreMCI(mp3, "Tono"));
    sonido.EnviaMCI(OrdenTocaMCI("Tono", false));
    for (int ms = 0; ms < 6000 && sonido.SonandoMCI("Tono"); ms += 100)
        QTest::qWait(100);
    QTest::qWait(500);
    Termina(parecSegunda);
    EXPECT_GT(SegundosSonando(segunda), kSegundosTono - 0.15);
}

}  // namespace

TEST(MusicaQt, LaPiezaPedidaAlArrancarSuenaEntera)
{
    if (!HayPrograma("parec")) GTEST_SKIP() << "sin parec no se puede grabar lo que suena";
    DosPiezasEnteras(false);
}

TEST(MusicaQt, LaPiezaPedidaTrasElSilencioSuenaEntera)
{
    if (!HayPrograma("parec")) GTEST_SKIP() << "sin parec no se puede grabar lo que suena";
    DosPiezasEnteras(true);
}

TEST(MusicaQt, SinServidorNadaSuenaNiSeEspera)
{
    CarpetaTemporal carpeta;
    const std::string tono = carpeta.Ruta() + "tono.wav";
    EscribeTono(tono);
    ApuntaClientesDeSonido(carpeta.Ruta(), "unix:" + carpeta.Ruta() + "no-hay-servidor");
    std::unique_ptr<QCoreApplication> aplicacion(Aplicacion());
    SonidoQt sonido;
    sonido.PreparaMusica();
    sonido.EnviaMCI(OrdenAbreMCI(tono, "Tono"));
    sonido.EnviaMCI(OrdenTocaMCI("Tono", true));
    QTest::qWait(200);
    EXPECT_FALSE(sonido.SonandoMCI("Tono"));
}
