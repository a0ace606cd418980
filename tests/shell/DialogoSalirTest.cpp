// The exit dialog's wait and choices, through a recording view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "shell/DialogoSalir.h"

namespace {

struct VistaSalirGrabada : VistaDialogoSalir {
    void Muestra(const std::string& rotuloSalvar) override
    {
        llamadas.push_back("Muestra" + rotuloSalvar);
    }
    void Cierra() override { llamadas.push_back("Cierra"); }
    std::vector<std::string> llamadas;
};

// A choice clicked after `ms` of virtual time, as the dialog's window would.
struct DialogoConClic {
    MesaDePrueba mesa;
    VistaSalirGrabada vista;
    EstadoDialogoSalir estado;

    void ClicA(int ms, std::function<void(Juego&, EstadoDialogoSalir&)> eleccion)
    {
        id_ = mesa.plataforma.sistema.CreaTemporizador(ms, [this, eleccion] {
            mesa.plataforma.sistema.ParaTemporizador(id_);
            eleccion(mesa.juego, estado);
        });
    }
    std::int64_t Ms() const { return mesa.plataforma.Reloj().MilisegundosVirtuales(); }

  private:
    int id_ = 0;
};

TEST(DialogoSalir, SinRespuestaSeCierraALosQuinceSegundos)
{
    DialogoConClic d;
    DialogoSalir(d.mesa.juego, d.vista, d.estado);
    EXPECT_EQ(d.vista.llamadas,
              (std::vector<std::string>{std::string("Muestra") + kSalvarYSalir, "Cierra"}));
    EXPECT_FALSE(d.estado.respondido);
    EXPECT_GE(d.Ms(), 15000);
    EXPECT_LT(d.Ms(), 20000);
}

TEST(DialogoSalir, SeguirJugandoCierraEnLaSiguienteMirada)
{
    DialogoConClic d;
    d.ClicA(1000, EligeSeguirJugando);
    DialogoSalir(d.mesa.juego, d.vista, d.estado);
    EXPECT_TRUE(d.estado.respondido);
    EXPECT_LT(d.Ms(), 1000 + 600);
    EXPECT_EQ(d.vista.llamadas.back(), "Cierra");
}

// A second click on the table's close button while the dialog waits opens
// nothing: the wait in course answers it.
TEST(DialogoSalir, UnaSegundaPeticionNoAbreOtro)
{
    DialogoConClic d;
    d.ClicA(1000, [&d](Juego& juego, EstadoDialogoSalir& estado) {
        DialogoSalir(juego, d.vista, estado);
        EligeSeguirJugando(juego, estado);
    });
    DialogoSalir(d.mesa.juego, d.vista, d.estado);
    EXPECT_EQ(d.vista.llamadas,
              (std::vector<std::string>{std::string("Muestra") + kSalvarYSalir, "Cierra"}));
    EXPECT_TRUE(d.estado.respondido);
    EXPECT_FALSE(d.estado.abierto);
}

// With a save already arranged the choice says so, informs, and the dialog
// keeps waiting.
TEST(DialogoSalir, ElSalvadoYaElegidoNoSePideDosVeces)
{
    DialogoConClic d;
    d.mesa.juego.partida.SalvarAlTerminar = true;
    d.ClicA(1000, EligeSalvarYSalir);
    DialogoSalir(d.mesa.juego, d.vista, d.estado);
    EXPECT_EQ(d.vista.llamadas.front(), std::string("Muestra") + kYaEligioSalvar);
    EXPECT_FALSE(d.estado.respondido);
    EXPECT_GE(d.Ms(), 15000);
}

// Leaving a loaded match without saving it deletes its file, as the load
// window says; the other saved matches stay.
TEST(DialogoSalir, SalirSinSalvarBorraLaPartidaCargada)
{
    DialogoConClic d;
    Juego& juego = d.mesa.juego;
    std::filesystem::create_directories(juego.carpetas.partidas);
    for (const char* nombre : {"Mus-2025-01-05_0.sav", "Mus-2025-01-05_1.sav"})
        std::ofstream(juego.carpetas.partidas + nombre) << "x";
    juego.partida.PartidaEnMarcha = true;
    juego.partida.PartidaCargada = true;
    juego.partidasSalvadas.PartidaCargada = "Mus-2025-01-05_1.sav";
    d.ClicA(1000, EligeSalirSinSalvar);
    EXPECT_THROW(DialogoSalir(juego, d.vista, d.estado), ProgramaTerminado);
    EXPECT_TRUE(std::filesystem::exists(juego.carpetas.partidas + "Mus-2025-01-05_0.sav"));
    EXPECT_FALSE(std::filesystem::exists(juego.carpetas.partidas + "Mus-2025-01-05_1.sav"));
}

}  // namespace
