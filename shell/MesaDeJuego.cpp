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
    e.clicEstadisticas = [&juego] {
        if (const auto& muestra = juego.programa.servicios.MuestraEstadisticas) muestra(juego);
    };
    // 0 the help menu, 1 the program's help, 2 the web page.
    e.clicAyuda = [&juego](int cual) {
        const ServiciosVentanas& s = juego.programa.servicios;
        if (const auto& abre = cual == 0 ? s.MenuAyuda : cual == 1 ? s.AbreAyuda : s.AbreWeb)
            abre(juego);
    };
    juego_.plataforma.mesa.ConectaEntradaMesa(std::move(e));
}

MesaDeJuego::~MesaDeJuego()
{
    juego_.decisiones = anteriores_;
}
