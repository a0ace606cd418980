// The records window's rows and wait, and the system information window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "base/Registro.h"
#include "shell/Arranque.h"
#include "shell/InformacionSistema.h"
#include "shell/VentanaRecords.h"

namespace {

// Recording view for the records window. Muestra overwrites filas, so a test sees the last table
// shown, and the two counters tell a single show or close from a repeated one.
struct RecordsGrabados : VistaRecords {
    void Muestra(const std::array<FilaRecordsMostrada, 15>& f, const std::string&) override
    {
        filas = f;
        ++veces;
    }
    void Cierra() override { ++cierres; }
    std::array<FilaRecordsMostrada, 15> filas;
    int veces = 0;
    int cierres = 0;
};

// FilaActual counts from zero while the printed rank counts from one: 3 marks the row numbered 4º,
// and the loop checks that the other fourteen stay unmarked.
TEST(VentanaRecords, FilasNumeradasConLaActualMarcada)
{
    MesaDePrueba m;
    m.juego.records.TablaRecords = TablaRecordsPorDefecto();
    m.juego.records.FilaActual = 3;
    const auto filas = FilasRecords(m.juego);
    EXPECT_EQ(filas[0].numero, "1º");
    EXPECT_EQ(filas[14].numero, "15º");
    EXPECT_EQ(filas[1].columnas[0], "Jugador 1");
    EXPECT_EQ(filas[1].columnas[5], "4200");
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(filas[static_cast<std::size_t>(i)].actual, i == 3) << i;
}

// MuestraRecords returns only after the window has closed, so the virtual clock read afterwards
// gives the length of the wait. The bounds accept 20000 to 20399 ms, which leaves room for a wait
// that overshoots a little.
TEST(VentanaRecords, SeCierraSolaALosVeinteSegundos)
{
    MesaDePrueba m;
    RecordsGrabados vista;
    EstadoRecords estado;
    MuestraRecords(m.juego, vista, estado);
    const auto ms = m.plataforma.Reloj().MilisegundosVirtuales();
    EXPECT_GE(ms, 20000);
    EXPECT_LT(ms, 20400);
    EXPECT_EQ(vista.veces, 1);
    EXPECT_EQ(vista.cierres, 1);
    EXPECT_FALSE(estado.abierta);
}

TEST(VentanaRecords, LaOrdenDeCerrarAcabaLaEspera)
{
    MesaDePrueba m;
    RecordsGrabados vista;
    EstadoRecords estado;
    auto& sistema = m.plataforma.sistema;
    int id = 0;
    // The callback takes id by reference because the number exists only once CreaTemporizador has
    // returned. The tick comes later, inside the wait of the outer MuestraRecords, and stops its
    // own timer first so that it runs once.
    id = sistema.CreaTemporizador(2000, [&] {
        sistema.ParaTemporizador(id);
        MuestraRecords(m.juego, vista, estado);  // a second request meanwhile: nothing
        CierraRecords(m.juego, estado);
    });
    MuestraRecords(m.juego, vista, estado);
    // Ended by the order at about 2000 ms; without it the wait would run to 20000. One show and
    // one close also prove that the nested request left the open window alone.
    EXPECT_LT(m.plataforma.Reloj().MilisegundosVirtuales(), 2500);
    EXPECT_EQ(vista.veces, 1);
    EXPECT_EQ(vista.cierres, 1);
}

struct InformacionGrabada : VistaInformacionSistema {
    void Muestra(const std::vector<LineaInformacion>& l) override
    {
        lineas = l;
        ++veces;
    }
    void Cierra() override { ++cierres; }
    std::vector<LineaInformacion> lineas;
    int veces = 0;
    int cierres = 0;
};

// Each width has its own way of telling the player: 1024 only adds a green line, 800 also sends
// the text through the table's information call, and 640 raises a message box instead.
TEST(InformacionSistema, LineaDeLaPantallaSegunSuAnchura)
{
    struct Caso {
        int ancho, alto;
        ColorLinea color;
        const char* linea;
        bool informa, avisa;
    };
    for (const Caso& c : {
             Caso{1024, 768, ColorLinea::Verde,
                  "La resolución de pantalla es 1024 x 768. Perfecto para el Borinda", false,
                  false},
             Caso{800, 600, ColorLinea::Amarillo,
                  "La resolución de pantalla es 800 x 600. El Borinda se ve mejor con 1024 x 768 "
                  "o mejor resolución de pantalla, pero no se preocupe, la calidad de los "
                  "gráficos es adecuada.",
                  true, false},
             Caso{640, 480, ColorLinea::Rojo,
                  "La resolución de pantalla es 640 x 480. El Borinda se ve mal con 640 x 480 de "
                  "resolución de pantalla. Necesita al menos 800 x 600.",
                  false, true},
         }) {
        SCOPED_TRACE(c.ancho);
        MesaDePrueba m;
        m.juego.sistema.anchoPantalla = c.ancho;
        m.juego.sistema.altoPantalla = c.alto;
        InformacionGrabada vista;
        EstadoInformacionSistema estado;
        InformacionSistema(m.juego, vista, estado);
        ASSERT_EQ(vista.veces, 1);
        // The screen line has to be the last one of the window, with both its text and its colour
        // matching.
        EXPECT_EQ(vista.lineas.back(), (LineaInformacion{c.linea, c.color}));
        const auto& llamadas = m.plataforma.Traza().LlamadasMesa();
        EXPECT_EQ(
            std::count(llamadas.begin(), llamadas.end(), std::string("Informacion ") + c.linea),
            c.informa ? 1 : 0);
        EXPECT_EQ(m.plataforma.Cajas().Avisos().size(), c.avisa ? 1u : 0u);
        const auto historial = m.Lineas(kFicheroHistorial);
        // The history writes the size without blanks, 800x600, unlike the window's 800 x 600. It
        // gets one such line for the yellow and the red case and none for the green.
        const std::string aviso =
            "!!! AVISO !!! Resolución de pantalla = " + std::to_string(c.ancho) + "x" +
            std::to_string(c.alto);
        EXPECT_EQ(std::count(historial.begin(), historial.end(), aviso),
                  c.informa || c.avisa ? 1 : 0);
    }
}

// Opened twice, one window; opened from the menu, no match is left paused.
TEST(InformacionSistema, UnaVentanaYPausaSoloConMesa)
{
    MesaDePrueba m;
    InformacionGrabada vista;
    EstadoInformacionSistema estado;
    InformacionSistema(m.juego, vista, estado);
    InformacionSistema(m.juego, vista, estado);
    EXPECT_EQ(vista.veces, 1);
    EXPECT_FALSE(m.juego.mesa.PartidaEnPausa);
    // Closing comes first because a request made while the window is open shows nothing, as the
    // second call above proves; only then can the next one raise veces to 2.
    CierraInformacionSistema(m.juego, vista, estado);
    m.juego.partida.MesaActiva = true;
    InformacionSistema(m.juego, vista, estado);
    EXPECT_EQ(vista.veces, 2);
    EXPECT_TRUE(m.juego.mesa.PartidaEnPausa);
    CierraInformacionSistema(m.juego, vista, estado);
    EXPECT_FALSE(m.juego.mesa.PartidaEnPausa);
    EXPECT_EQ(vista.cierres, 2);
}

}  // namespace

// A match won by score saves the table and then shows it, with the new row.
TEST(Records, AlGuardarLaPartidaGanadaSeMuestranConLaFilaNueva)
{
    MesaDePrueba m;
    Juego& j = m.juego;
    RecordsGrabados vista;
    EstadoRecords estado;
    bool guardados = false;
    // The hook looks for the file at the moment the table is shown, which proves the order: had
    // the showing come before the saving, guardados would stay false.
    j.programa.servicios.MuestraMejores = [&](Juego& juego) {
        guardados = std::filesystem::exists(juego.carpetas.datos + kFicheroRecords);
        MuestraRecords(juego, vista, estado);
    };
    ConectaFicheros(j);
    j.records.TablaRecords = TablaRecordsPorDefecto();
    j.servicios.GuardaRecords(j);
    EXPECT_TRUE(guardados);
    ASSERT_EQ(vista.veces, 1);
    EXPECT_EQ(std::count_if(vista.filas.begin(), vista.filas.end(),
                            [](const FilaRecordsMostrada& f) { return f.actual; }),
              1);
}
