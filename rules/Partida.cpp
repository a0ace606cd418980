#include "rules/Partida.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/Caras.h"
#include "presentation/ComidaBebida.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Efectos.h"
#include "presentation/Escenario.h"
#include "presentation/ServiciosMesa.h"
#include "presentation/TemporizadorMesa.h"
#include "rules/FinDePartida.h"
#include "rules/Lances.h"
#include "rules/Mus.h"
#include "rules/Recuento.h"
#include "rules/Tanteo.h"
#include "rules/ValoresMano.h"
#include "storage/PartidaSalvada.h"
#include "storage/Records.h"
#include "storage/SalvarYCargar.h"

namespace {

void Llama(Juego& juego, const std::function<void(Juego&)>& servicio)
{
    if (servicio) servicio(juego);
}

const char* TextoBooleano(bool valor)
{
    return valor ? "Verdadero" : "Falso";
}

// The floating message shown for a while, then hidden.
void MensajeUnRato(Juego& juego, const std::string& texto, int ms)
{
    MuestraMensaje(juego, texto);
    Pausa(juego, ms);
    OcultaMensaje(juego);
}

}  // namespace

void JuegaMano(Juego& juego)
{
    NuevaBaza(juego);
    JuegaLances(juego);
    EstadisticasMano(juego);
    AvanzaGraficas(juego);
    if (!juego.partida.JuegoTerminado) Recuento(juego);
    FinDePartida(juego);
    Llama(juego, juego.servicios.AlTerminarMano);
    static const int kPausaMano[] = {8000, 4000, 2000, 1000};
    const int nivel = juego.opciones.NivelJuego;
    Pausa(juego, nivel >= 0 && nivel <= 3 ? kPausaMano[nivel] : 1000);
}

void CierraVentanasDe(Juego& juego, const std::string& clave)
{
    if (juego.servicios.CierraVentanas) juego.servicios.CierraVentanas(juego, clave);
}

void ReiniciaPartida(Juego& juego)
{
    juego.tanteo = Tanteo{};
    juego.estadisticas = EstadisticasPartida{};
    juego.graficas.PunteroGraficaPiedras = 1;
    juego.graficas.PunteroGraficaJuegos = 1;
    juego.graficas.PunteroGraficaVacas = 1;
    juego.graficas.PunteroGraficaPuntos = 1;
    juego.mus.MusCorrido = true;
    juego.partida.PartidaCargada = false;
    juego.mesa.DuracionPartida = 0;
}

void BucleDePartida(Juego& juego)
{
    EstadoPartida& p = juego.partida;
    if (p.PartidaEnMarcha) return;
    p.PartidaEnMarcha = true;
    // The routine the table's holds stop.
    juego.mesa.rutinaPartida = juego.plataforma.sistema.RutinaActual();
    Protegido(juego, "PP", [&] {
        p.PartidaTerminada = false;
        p.JuegoTerminado = false;
        p.SalvarAlTerminar = false;
        p.SalirDelPrograma = false;
        juego.cartas = MesaCartas{};
        PreparaMesa(juego);
        Pausa(juego, 50);
        PunteroRaton(juego, PunteroFlecha);
        if (juego.opciones.VecesJugadoAlMus < 30)
            for (int lugar = 1; lugar <= 3; ++lugar)
                PresentaJugador(juego, AsientoDeLugar(juego, lugar));
        p.MesaActiva = true;
        MensajeUnRato(juego, "Iniciando partida...", 1000);
        while (!p.PartidaTerminada) {
            OcultaMensaje(juego);
            MensajeUnRato(juego, "Nuevo juego...", 1000);
            NuevoJuego(juego);
            MuestraBotonSalvar(juego, true);
            while (!p.JuegoTerminado) {
                CambiaComidaBebida(juego);
                JuegaMano(juego);
            }
            AvanzaGraficas(juego);
            EstadisticasMano(juego);
            juego.plataforma.sistema.ProcesaEventos();
        }
        // A save asked for in the pause after a hand that won a game found no
        // hand left to end the match: the save still happens.
        if (p.PartidaEnMarcha && p.SalvarAlTerminar) FinDePartida(juego);
    });
}

void NuevaPartida(Juego& juego)
{
    Protegido(juego, "CPNFCP", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        MuestraInformacion(
            juego, "Fichero de partida salvada no cargado, \r\nse inicia un partida nueva...");
        Historial(juego, "=======================================================");
        EfectoSonido(juego, Efecto::NuevaPartida);
        CierraVentanasDe(juego, "inicio");
        ReiniciaPartida(juego);
        BucleDePartida(juego);
    });
}

void NuevoJuego(Juego& juego)
{
    Protegido(juego, "NJ", [&] {
        EfectoSonido(juego, Efecto::Cualquiera);
        Historial(juego, "-----------------------------------\r\n");
        Historial(juego, "(((( Nuevo Juego ))))");
        if (juego.partida.JuegoTerminado) juego.tanteo.Piedras = {0, 0};
        juego.partida.JuegoTerminado = false;
        juego.apuestas.EstadoLance.fill(kLanceSinJugar);
        juego.apuestas.EnviteLance.fill(-1);
        if (juego.decisiones) juego.decisiones->BorraSenas(juego);
    });
}

void PreparaMesa(Juego& juego)
{
    Protegido(juego, "CFP", [&] {
        juego.partida.MesaActiva = false;
        juego.mesa.lecturaReloj = -1;
        ArrancaTemporizadorMesa(juego);
        VistaMesa& mesa = juego.plataforma.mesa;
        CierraVentanasDe(juego, "no_principal");
        MuestraMensaje(juego, "Preparando el escenario, espere un momento...");
        ComponeEscenario(juego);
        MuestraMensaje(juego, "Cargando el escenario...");
        mesa.PonFondo(juego.carpetas.datos + kFicheroEscenario);
        Llama(juego, juego.servicios.PreparaVentanaMesa);
        EstadoDibujoCartas& dibujo = juego.dibujoCartas;
        std::array<int, 4> personajes{};
        for (int j = 1; j <= 3; ++j)
            personajes[static_cast<std::size_t>(j)] = juego.opciones.JugadorGlobalQueJuega[j];
        dibujo.geometria = GeometriaCartasMesa(personajes);
        dibujo.aspecto = AspectosDeDiseno(dibujo.geometria);

        const int humano = AsientoHumano(juego);
        for (int lugar = 1; lugar <= 3; ++lugar)
            PonExpresion(juego, AsientoDeLugar(juego, lugar), 0);
        // The person's first image takes the face-up size once, as the
        // window lays it out, before the table is cleared.
        juego.cartas.CartasJugador[humano][0] = 0;
        juego.cartas.EstadoCarta[humano][0] = kCartaBocaArriba;
        DibujaCarta(juego, humano, 0);
        juego.cartas.EstadoCarta[humano][0] = kCartaOculta;
        DibujaCarta(juego, humano, 0);
        MuestraBotonesSena(juego, false);
        for (int j = 0; j < kNumeroAsientos; ++j) {
            for (int h = 0; h < 4; ++h) {
                juego.cartas.EstadoCarta[j][h] = kCartaOculta;
                DibujaCarta(juego, j, h);
            }
        }
        MuestraBaraja(juego, kBarajaOculta);

        const OpcionesPartida& o = juego.opciones;
        Historial(juego, std::string("Sonido=") + TextoBooleano(o.VocesActivadas));
        Historial(juego, std::string("Musica=") + TextoBooleano(o.MusicaActivada));
        Historial(juego, "Nivel de juego=" + std::to_string(o.NivelJuego));
        Historial(juego, "Piedras por juego=" + std::to_string(o.PiedrasPorJuego));
        PintaTanteo(juego);
        MuestraEstado(juego, "Borinda");
        juego.mus.SenasPermitidas = false;
        Llama(juego, juego.servicios.LeeRecords);
        ++juego.opciones.VecesJugadoAlMus;
        MuestraMensaje(juego, "Guardando configuración...");
        Llama(juego, juego.servicios.GuardaOpciones);

        mesa.PintaAltavoz(o.VocesActivadas);
        mesa.MuestraIconosImpaciencia({});
        EmpiezaRelojesYRotulos(juego);
        OcultaMensaje(juego);
    });
}

void PresentaJugador(Juego& juego, int jugador)
{
    if (jugador < 0 || jugador > 3) {
        juego.error = ErrorPendiente{true, "", "", "Jug fuera de rango"};
        ErrorNoCritico(juego, "PJ ");
        return;
    }
    Protegido(juego, "PJ", [&] {
        const std::string texto =
            NombreAsiento(juego, jugador) + "\r\n" + juego.asientos.descripcion[jugador];
        MuestraInfoJugador(juego, jugador, texto);
        const auto caracteres = std::count_if(texto.begin(), texto.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 lead bytes
        });
        Pausa(juego, 1000 + 30 * static_cast<int>(caracteres));
        MuestraInfoJugador(juego, jugador, "");
    });
}

void EstadisticasMano(Juego& juego)
{
    Protegido(juego, "CCJPS", [&] {
        EstadisticasPartida& e = juego.estadisticas;
        for (int j = 0; j < kNumeroAsientos; ++j) {
            const ValorAsiento& v = juego.valores.asiento[j];
            const int p = ParejaDe(j);
            if (v.ValorGrande > 38774999) ++e.NumeroGrande[p];
            if (v.ValorChica > 38030999) ++e.NumeroChica[p];
            if (v.TipoPares == 2) ++e.NumeroMedias[p];
            if (v.TipoPares == 3) ++e.NumeroDuples[p];
            if (v.PuntosJuego == 31) {
                ++e.Numero31[p];
            } else if (v.ValorJuego > 0) {
                ++e.NumeroJuego[p];
            }
        }
    });
}

void AvanzaGraficas(Juego& juego)
{
    Protegido(juego, "IPGE", [&] {
        GraficasPartida& g = juego.graficas;
        for (std::int16_t* puntero : {&g.PunteroGraficaPiedras, &g.PunteroGraficaJuegos,
                                      &g.PunteroGraficaVacas, &g.PunteroGraficaPuntos}) {
            if (++*puntero >= 256) *puntero = 1;
        }
        AnotaGrafica(juego);
    });
}

void AnotaGrafica(Juego& juego)
{
    Protegido(juego, "CGR", [&] {
        GraficasPartida& g = juego.graficas;
        juego.plataforma.sistema.ProcesaEventos();
        const Tanteo& t = juego.tanteo;
        const auto en = [](std::int16_t puntero) { return static_cast<std::size_t>(puntero); };
        for (std::size_t p = 0; p < 2; ++p) {
            g.GraficaPiedras.at(en(g.PunteroGraficaPiedras))[p] = t.Piedras[p];
            g.GraficaJuegos.at(en(g.PunteroGraficaJuegos))[p] = t.Juegos[p];
            g.GraficaVacas.at(en(g.PunteroGraficaVacas))[p] = t.Vacas[p];
        }
        if (juego.servicios.CalculaPuntos)
            g.GraficaPuntos.at(en(g.PunteroGraficaPuntos)) = juego.servicios.CalculaPuntos(juego);
    });
}

void PideSalvarYSalir(Juego& juego)
{
    Protegido(juego, "TSP", [&] {
        EfectoSonido(juego, Efecto::Pulsacion);
        PideSalvarAlTerminar(juego);
    });
}
