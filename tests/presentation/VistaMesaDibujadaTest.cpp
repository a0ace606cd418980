// The table record: seat 0's bubble covers the choice and signal panels and
// gives back the ones it covered; shown hands hide the signal buttons.
#include <gtest/gtest.h>

#include "presentation/VistaMesaDibujada.h"

namespace {

TEST(VistaMesaDibujada, LaBurbujaDelHumanoTapaLosPaneles)
{
    struct Caso {
        bool opciones, senas;  // up before the bubble
        bool quitaOpciones;    // the flow hides the choice panel meanwhile
    };
    for (const Caso c : {Caso{true, true, false}, Caso{true, false, false},
                         Caso{false, true, false}, Caso{true, true, true}}) {
        VistaMesaDibujada vista;
        if (c.opciones) vista.MuestraPanelOpciones({"  Mus  ", "  No hay mus  "}, 7, false);
        vista.MuestraPanelSenas(c.senas);
        vista.MuestraBurbuja(0, "Mus");
        EXPECT_FALSE(vista.Dibujo().panel.visible);
        EXPECT_FALSE(vista.Dibujo().panelSenas);
        if (c.quitaOpciones) vista.OcultaPanelOpciones();
        vista.MuestraBurbuja(0, "Mus otra vez");  // still up: nothing more to cover
        vista.QuitaBurbuja(0);
        EXPECT_EQ(vista.Dibujo().panel.visible, c.opciones && !c.quitaOpciones);
        EXPECT_EQ(vista.Dibujo().panelSenas, c.senas);
        EXPECT_EQ(vista.Dibujo().panel.rotulos.size(), c.opciones ? 2u : 0u);
    }
    // Other seats' bubbles leave the panels alone.
    VistaMesaDibujada vista;
    vista.MuestraPanelOpciones({"  Paso  "}, 8, false);
    vista.MuestraBurbuja(2, "Envido");
    EXPECT_TRUE(vista.Dibujo().panel.visible);
    vista.QuitaBurbuja(2);
    EXPECT_TRUE(vista.Dibujo().panel.visible);
}

// While a computer seat's cards lie face up the buttons stay hidden, even when
// asked for; the human's own cards and the backs do not hide them.
TEST(VistaMesaDibujada, LasManosMostradasOcultanLosBotonesDeSena)
{
    VistaMesaDibujada vista;
    CartaEnMesa carta;
    carta.visible = true;
    carta.estado = kCartaBocaArriba;
    vista.DibujaCarta(0, 0, carta);
    CartaEnMesa reverso = carta;
    reverso.estado = kCartaBocaAbajo;
    vista.DibujaCarta(2, 1, reverso);
    vista.MuestraBotonesSena(true);
    EXPECT_TRUE(vista.Dibujo().botonesSena);
    vista.DibujaCarta(2, 1, carta);
    EXPECT_FALSE(vista.Dibujo().botonesSena);
    vista.MuestraBotonesSena(true);
    EXPECT_FALSE(vista.Dibujo().botonesSena);
    carta.visible = false;  // the next deal clears the table
    vista.DibujaCarta(2, 1, carta);
    vista.MuestraBotonesSena(true);
    EXPECT_TRUE(vista.Dibujo().botonesSena);
}

}  // namespace
