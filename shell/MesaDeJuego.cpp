#include "shell/MesaDeJuego.h"

#include "base/Juego.h"
#include "human/PanelOpciones.h"
#include "players/Personajes.h"
#include "shell/Arranque.h"
#include "shell/DialogoSalir.h"
#include "storage/SalvarYCargar.h"

MesaDeJuego::MesaDeJuego(Juego& juego, DecisionesAsientos* otros)
    : juego_(juego), otros_(otros ? *otros : maquina_), mesa_(otros_), anteriores_(juego.decisiones)
{
    ConectaFicheros(juego);
    CargaPersonajes(juego);
    juego.decisiones = &mesa_;
    ConectaEntrada();
}

void MesaDeJuego::ConectaEntrada()
{
    EntradaMesa e = EntradaHumano(juego_);
    // The entry may outlive this table: it holds only the game.
    Juego& juego = juego_;
    e.clicSalvar = [&juego] { PideSalvarAlTerminar(juego); };
    e.clicCerrar = [&juego] {
        EstadoPrograma& p = juego.programa;
        if (p.dialogoSalir) DialogoSalir(juego, *p.dialogoSalir, p.estadoDialogoSalir);
    };
    juego_.plataforma.mesa.ConectaEntradaMesa(std::move(e));
}

MesaDeJuego::~MesaDeJuego()
{
    juego_.decisiones = anteriores_;
}
