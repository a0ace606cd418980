// One scene per happening the director knows, by the part of the match it
// belongs to. A happening without one here is unknown to the director.
#pragma once

#include "rules/Sucesos.h"

// The match, its games and hands, and what storage keeps of them.
void Escena(Juego& juego, const EmpiezaPartida& s);
void Escena(Juego& juego, const PartidaIniciada& s);
void Escena(Juego& juego, const AnunciaJuego& s);
void Escena(Juego& juego, const EmpiezaJuego& s);
void Escena(Juego& juego, const SalvarPosible& s);
void Escena(Juego& juego, const EmpiezaMano& s);
void Escena(Juego& juego, const ManoTerminada& s);
void Escena(Juego& juego, const PartidaSalvandose& s);
void Escena(Juego& juego, const PartidaTerminada& s);
void Escena(Juego& juego, const PartidaNueva& s);

// The deal and the mus.
void Escena(Juego& juego, const EmpiezaMusCorrido& s);
void Escena(Juego& juego, const MesaRecogida& s);
void Escena(Juego& juego, const SeBaraja& s);
void Escena(Juego& juego, const MazoEn& s);
void Escena(Juego& juego, const EmpiezaReparto& s);
void Escena(Juego& juego, const CartaRepartida& s);
void Escena(Juego& juego, const ManoOrdenada& s);
void Escena(Juego& juego, const TiempoDeSenas& s);
void Escena(Juego& juego, const EmpiezaMus& s);
void Escena(Juego& juego, const MusPedido& s);
void Escena(Juego& juego, const MusCortado& s);
void Escena(Juego& juego, const VaBien& s);
void Escena(Juego& juego, const ManoDelMusCorrido& s);
void Escena(Juego& juego, const CorteRespetado& s);
void Escena(Juego& juego, const TodosDanMus& s);
void Escena(Juego& juego, const DescarteEsperado& s);
void Escena(Juego& juego, const DescartePedido& s);
void Escena(Juego& juego, const DescarteVacio& s);
void Escena(Juego& juego, const CartasTiradas& s);
void Escena(Juego& juego, const Descarte& s);

// The lances and their bets.
void Escena(Juego& juego, const EmpiezanLances& s);
void Escena(Juego& juego, const EmpiezaLance& s);
void Escena(Juego& juego, const Declaracion& s);
void Escena(Juego& juego, const DisputaDeLance& s);
void Escena(Juego& juego, const Apertura& s);
void Escena(Juego& juego, const Subida& s);
void Escena(Juego& juego, const Respuesta& s);
void Escena(Juego& juego, const EnviteNoQuerido& s);
void Escena(Juego& juego, const CartasALaVista& s);
void Escena(Juego& juego, const OrdagoGanado& s);
void Escena(Juego& juego, const OrdagoAbucheado& s);
void Escena(Juego& juego, const OrdagoAnotado& s);

// The score and the count.
void Escena(Juego& juego, const PiedrasAnotadas& s);
void Escena(Juego& juego, const JuegoGanado& s);
void Escena(Juego& juego, const VacaGanada& s);
void Escena(Juego& juego, const EmpiezaRecuento& s);
void Escena(Juego& juego, const CuentaDeLance& s);
void Escena(Juego& juego, const LanceSinCobro& s);
void Escena(Juego& juego, const Cobro& s);
void Escena(Juego& juego, const Cobrado& s);
void Escena(Juego& juego, const FinDelRecuento& s);
