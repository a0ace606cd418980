// The about window: its picture changes every 3 s while it is up, and only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "base/Pausa.h"
#include "shell/AcercaDe.h"

namespace {

// Stands in for the about window: it keeps the last texts shown and each picture in order, and
// counts showings and closings so the test can compare them.
struct AcercaDeGrabado : VistaAcercaDe {
    void Muestra(const std::array<std::string, 7>& t) override
    {
        textos = t;
        ++veces;
    }
    void PonImagen(const std::string& imagen) override { imagenes.push_back(imagen); }
    void Cierra() override { ++cierres; }
    std::array<std::string, 7> textos;
    std::vector<std::string> imagenes;
    int veces = 0;
    int cierres = 0;
};

TEST(AcercaDe, LaImagenCambiaCadaTresSegundosHastaCerrar)
{
    MesaDePrueba m;
    AcercaDeGrabado vista;
    EstadoAcercaDe estado;
    AcercaDe(m.juego, vista, estado);
    // A second call while the window is up must not show it again, so the count of showings stays
    // at 1.
    AcercaDe(m.juego, vista, estado);
    EXPECT_EQ(vista.veces, 1);
    EXPECT_EQ(vista.textos[2],
              "Este juego de mus está funcionando desde 1984, 41 años de "
              "programación y desarrollo con una mejora contínua del juego.");
    Pausa(m.juego, 9000);
    ASSERT_EQ(vista.imagenes.size(), 4u);  // on showing, then at 3, 6 and 9 s
    for (const std::string& imagen : vista.imagenes)
        EXPECT_TRUE(imagen == "AcercaDe_0.jpg" || imagen == "AcercaDe_1.jpg") << imagen;
    CierraAcercaDe(m.juego, vista, estado);
    // A picture change still pending after the close would show up here as a fifth entry.
    Pausa(m.juego, 9000);
    EXPECT_EQ(vista.imagenes.size(), 4u);
    EXPECT_EQ(vista.cierres, 1);
    // The same state is used again, so closing must have left it ready for a second showing.
    AcercaDe(m.juego, vista, estado);
    EXPECT_EQ(vista.veces, 2);
}

}  // namespace
