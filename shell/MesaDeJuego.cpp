#include "shell/MesaDeJuego.h"

#include "base/Juego.h"
#include "human/PanelOpciones.h"
#include "players/Personajes.h"
#include "shell/Arranque.h"

MesaDeJuego::MesaDeJuego(Juego& juego, DecisionesAsientos* otros)
    : juego_(juego), otros_(otros ? *otros : maquina_), mesa_(otros_), anteriores_(juego.decisiones)
{
    ConectaFicheros(juego);
    CargaPersonajes(juego);
    juego.decisiones = &mesa_;
    ConectaEntradaHumano(juego);
}

MesaDeJuego::~MesaDeJuego()
{
    juego_.decisiones = anteriores_;
}
