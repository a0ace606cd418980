/*
 * Checks how data about the computer is gathered and then logged. The gathering reads text files
 * in the style of Linux, whose places are passed in, so the test can supply its own; a missing one
 * gives a fixed "no information" text. The log lines are built from the stored data alone, so the
 * second test fills in the values by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ComunPruebas.h"
#include "storage/InfoSistema.h"

namespace fs = std::filesystem;

TEST(InfoSistema, LeeLaMaquinaDeLinuxYDaSinInformacionDondeNoHayDato)
{
    MesaDePrueba mesa;
    CarpetaTemporal sys;
    fs::create_directories(sys.Ruta() + "dmi");
    std::ofstream(sys.Ruta() + "dmi/sys_vendor") << "Fabricante de ordenadores muy largo S.A.\n";
    // Two processors are listed, and the values of the first one count: 2399.6 MHz rounds to 2400,
    // and the 800.0 of the second is ignored.
    std::ofstream(sys.Ruta() + "cpuinfo") << "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                             "model name\t: CPU de prueba @ 2.40GHz\n"
                                             "cpu MHz\t\t: 2399.6\n\nprocessor\t: 1\n"
                                             "cpu MHz\t\t: 800.0\n";
    FuentesSistema fuentes{sys.Ruta() + "dmi/", sys.Ruta() + "cpuinfo", sys.Ruta()};
    ReuneInfoSistema(mesa.juego, fuentes);

    const InfoSistema& s = mesa.juego.sistema;
    EXPECT_EQ(s.fabricantePC, "Fabricante de ordenadores muy la");  // cut to 32
    EXPECT_EQ(s.modeloPC, kSinInformacion);                         // no product_name
    EXPECT_EQ(s.descripcionProcesador, "CPU de prueba @ 2.40GHz");
    EXPECT_EQ(s.fabricanteProcesador, "GenuineIntel");
    EXPECT_EQ(s.velocidadProcesadorMHz, 2400);
    // The disk and system name are those of the machine running the test, so only loose limits can
    // be checked.
    EXPECT_GT(s.tamanoDiscoMB, 0);
    EXPECT_LE(s.espacioLibreMB, s.tamanoDiscoMB);
    EXPECT_NE(s.nombreSistema, "");
    EXPECT_NE(s.tipoSistema.find("Linux"), std::string::npos);
}

TEST(InfoSistema, LasLineasDelRegistroYUnDiscoDesconocido)
{
    MesaDePrueba mesa;
    InfoSistema& s = mesa.juego.sistema;
    s.tamanoDiscoMB = 2048;
    s.espacioLibreMB = 512;
    s.velocidadProcesadorMHz = 2400;
    auto lineas = LineasDatosSistema(mesa.juego);
    ASSERT_EQ(lineas.size(), 11u);
    EXPECT_EQ(lineas[1], "Datos del sistema:");
    EXPECT_EQ(lineas[8], "    Velocidad del procesador: 2400 MHz");
    // Sizes are divided by 1024 and shown with a decimal comma: 2048 MB is 2,0 and 512 MB is 0,5.
    // The free share is 512 / 2048 = 25%.
    EXPECT_EQ(lineas[9], "Tamaño disco C: 2,0 Gbytes. Libres 0,5 Gbytes. 25%");

    // An unknown disk has size 0, and the share must then be 0% instead of a division by zero.
    s.tamanoDiscoMB = 0;
    s.espacioLibreMB = 0;
    lineas = LineasDatosSistema(mesa.juego);
    EXPECT_EQ(lineas[9], "Tamaño disco C: 0,0 Gbytes. Libres 0,0 Gbytes. 0%");

    EscribeDatosSistema(mesa.juego);
    EXPECT_EQ(mesa.Lineas(kFicheroHistorial), lineas);
    // Only the number of lines is compared here, because the event log puts a prefix before each
    // line.
    EXPECT_EQ(mesa.Lineas(kFicheroEventos).size(), lineas.size());
}
