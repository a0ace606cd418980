#include "shell/MesaDeJuego.h"

#include "base/Juego.h"
#include "human/PanelOpciones.h"
#include "players/Personajes.h"
#include "shell/Arranque.h"
#include "storage/SalvarYCargar.h"

MesaDeJuego::MesaDeJuego(Juego& juego, DecisionesAsientos* otros)
    : juego_(juego), otros_(otros ? *otros : maquina_), mesa_(otros_)
{
    ConectaFicheros(juego);
    CargaPersonajes(juego);
    juego.decisiones = &mesa_;
    ConectaEntrada();
}

void MesaDeJuego::PonDialogoSalir(VistaDialogoSalir& vista)
{
    dialogo_ = &vista;
    ConectaEntrada();
}

void MesaDeJuego::ConectaEntrada()
{
    EntradaMesa e = EntradaHumano(juego_);
    e.clicSalvar = [this] { PideSalvarAlTerminar(juego_); };
    if (dialogo_) e.clicCerrar = [this] { DialogoSalir(juego_, *dialogo_, estadoDialogo_); };
    juego_.plataforma.mesa.ConectaEntradaMesa(std::move(e));
}

MesaDeJuego::~MesaDeJuego()
{
    juego_.decisiones = nullptr;
}
