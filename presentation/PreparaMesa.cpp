/*
 * Sets up the table before play and, separately, introduces one seat with a timed text.
 * Preparation runs as one fixed sequence: the scene is composed and set as background, card
 * geometry is derived from the seated characters, the cards are drawn hidden, then score, options
 * and clocks follow. Everything is read from and written to the shared Juego, while the window,
 * records and options storage are reached through its replaceable services.
 */
#include "presentation/PreparaMesa.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/Caras.h"
#include "presentation/DibujoCartas.h"
#include "presentation/Escenario.h"
#include "presentation/Marcador.h"
#include "presentation/ServiciosMesa.h"
#include "presentation/TemporizadorMesa.h"
#include "rules/Asientos.h"

namespace {

void Llama(Juego& juego, const std::function<void(Juego&)>& servicio)
{
    // A service may be left unset; calling an empty std::function would throw
    // std::bad_function_call, so it is skipped.
    if (servicio) servicio(juego);
}

const char* TextoBooleano(bool valor)
{
    return valor ? "Verdadero" : "Falso";
}

}  // namespace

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
        // Index 0 keeps the value 0, because the loop fills only 1..3.
        std::array<int, 4> personajes{};
        for (int j = 1; j <= 3; ++j)
            personajes[static_cast<std::size_t>(j)] = juego.opciones.JugadorGlobalQueJuega[j];
        // The looks are computed from the geometry, and both must be in place before the first
        // DibujaCarta below.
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
                // DibujaCarta is given no state, so the slot's state is stored before each call.
                juego.cartas.EstadoCarta[j][h] = kCartaOculta;
                DibujaCarta(juego, j, h);
            }
        }
        MuestraBaraja(juego, kBarajaOculta);

        // A reference, not a copy: PintaAltavoz below sees the option as it stands after the
        // services have run.
        const OpcionesPartida& o = juego.opciones;
        Historial(juego, std::string("Sonido=") + TextoBooleano(o.VocesActivadas));
        Historial(juego, std::string("Musica=") + TextoBooleano(o.MusicaActivada));
        Historial(juego, "Nivel de juego=" + std::to_string(o.NivelJuego));
        Historial(juego, "Piedras por juego=" + std::to_string(o.PiedrasPorJuego));
        PintaTanteo(juego);
        MuestraEstado(juego, "Borinda");
        juego.mus.SenasPermitidas = false;
        Llama(juego, juego.servicios.LeeRecords);
        // Counted before GuardaOpciones runs, so that the options being saved already include this
        // match.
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
    // Checked first because jugador indexes the descriptions below; a bad seat is reported and
    // nothing is shown.
    if (jugador < 0 || jugador > 3) {
        juego.error = ErrorPendiente{true, "", "", "Jug fuera de rango"};
        ErrorNoCritico(juego, "PJ ");
        return;
    }
    Protegido(juego, "PJ", [&] {
        const std::string texto =
            NombreAsiento(juego, jugador) + "\r\n" + juego.asientos.descripcion[jugador];
        MuestraInfoJugador(juego, jugador, texto);
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "ñ" takes two bytes
        // but adds one.
        const auto caracteres = std::count_if(texto.begin(), texto.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 lead bytes
        });
        // Longer texts stay up longer: 40 characters, line break included, give 1000 + 30 * 40 =
        // 2200.
        Pausa(juego, 1000 + 30 * static_cast<int>(caracteres));
        MuestraInfoJugador(juego, jugador, "");
    });
}
