#include "presentation/TemporizadorMesa.h"

#include <algorithm>
#include <cmath>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "presentation/Caras.h"
#include "presentation/Efectos.h"
#include "presentation/Miradas.h"
#include "presentation/ServiciosMesa.h"

namespace {

// True once every periodo calls.
bool Vence(int& cuenta, int periodo)
{
    if (++cuenta < periodo) return false;
    cuenta = 0;
    return true;
}

// At least two digits, "07" for 7. The clocks repaint every ten seconds: the
// usual 0..99 go without a number-to-text conversion.
void AnadeDosCifras(std::string& texto, int n)
{
    if (n >= 0 && n < 100) {
        texto += static_cast<char>('0' + n / 10);
        texto += static_cast<char>('0' + n % 10);
        return;
    }
    const std::string cifras = std::to_string(n);
    if (cifras.size() < 2) texto += '0';
    texto += cifras;
}

std::string HorasYMinutos(int horas, int minutos)
{
    std::string texto;
    texto.reserve(5);
    AnadeDosCifras(texto, horas);
    texto += ':';
    AnadeDosCifras(texto, minutos);
    return texto;
}

void PintaRelojes(Juego& juego)
{
    juego.plataforma.mesa.PintaRelojes(juego.mesa.textoHora, juego.mesa.textoDuracion);
}

// The pause box shows while the match is paused and no routine of its own
// holds it (a demonstration runs on a paused match).
bool PausaVisible(const EstadoMesa& m)
{
    return m.PartidaEnPausa && m.rutinasQueRetienen.empty();
}

// The ticks before the first count reaches its step (see Vence).
// Written out: it runs on every tick that does anything.
int TicksSinPaso(const EstadoMesa& m)
{
    const int a = std::min(9 - m.cuenta10, 14 - m.cuenta15);
    const int b = std::min(15 - m.cuenta16, 19 - m.cuenta20);
    const int c = std::min(100 - m.cuenta101, 300 - m.cuenta301);
    return std::min(a, std::min(b, c));
}

// The steps are out of line: most ticks take none of them, and the tick
// itself stays small.
// The 1 s step: the activity light, then the pause box: up with the continue
// picture while it is visible, down otherwise.
[[gnu::noinline]] void PasoSegundo(Juego& juego)
{
    EstadoMesa& m = juego.mesa;
    juego.plataforma.mesa.PintaLuzActividad((m.DuracionPartida / 10) % 2 == 0 ? 0 : 1);
    if (PausaVisible(m)) {
        m.pausaMostrada = m.pausaContinuar = true;
        m.cuentaParpadeo = 0;
        juego.plataforma.mesa.PintaPausa(true, true);
        return;
    }
    juego.plataforma.mesa.PintaPausa(false, false);
}

// A tick while the pause box is up: the pictures swap every half second and
// nothing else moves; once the pause is lifted, or a routine of the table
// holds the match, the box comes down.
[[gnu::noinline]] void TickEnPausa(Juego& juego)
{
    EstadoMesa& m = juego.mesa;
    if (PausaVisible(m)) {
        if (!Vence(m.cuentaParpadeo, 5)) return;
        m.pausaContinuar = !m.pausaContinuar;
        juego.plataforma.mesa.PintaPausa(true, m.pausaContinuar);
        return;
    }
    m.pausaMostrada = false;
    juego.plataforma.mesa.PintaPausa(false, false);
}

// The 2 s step: the effect watchdog, the minimised hold, the rest mouths.
// A window restored to its normal size plays on: a desktop takes a window out
// of maximised for a drag or a snap, and ending the program there would lose
// the match without a word.
[[gnu::noinline]] void PasoDosSegundos(Juego& juego)
{
    juego.efectos.EfectoEnCurso = false;
    Plataforma& p = juego.plataforma;
    if (juego.partida.PartidaEnMarcha && p.mesa.EstadoVentanaMesa() == EstadoVentana::Minimizada) {
        const RetencionPartida retencion(juego);
        OcultaMensaje(juego);
        MuestraMensaje(juego, "Borinda minimizado. Luego seguimos la partida...");
        CierraVentanasDe(juego, "no_principal");
        Pausa(juego, 1000);
        OcultaMensaje(juego);
        while (p.mesa.EstadoVentanaMesa() == EstadoVentana::Minimizada)
            Pausa(juego, 5000);
        MuestraMensaje(juego, "Continuamos la partida...");
        OcultaMensaje(juego);
    }
    if (!juego.habla.SonidoEnCurso)
        for (int lugar = 1; lugar <= 3; ++lugar)
            PonExpresion(juego, AsientoDeLugar(juego, lugar), 13);
}

// The 10 s step: clocks, time correction, label colours, the clip watchdog.
[[gnu::noinline]] void PasoDiezSegundos(Juego& juego)
{
    ActualizaHora(juego);
    ActualizaDuracion(juego);
    CorrigeDuracion(juego);
    for (int etiqueta = 0; etiqueta <= 4; ++etiqueta)
        juego.plataforma.mesa.PintaColorEtiqueta(etiqueta, ColorAleatorio(juego));
    OcultaMensaje(juego);
    juego.habla.SonidoEnCurso = false;
}

}  // namespace

void ArrancaTemporizadorMesa(Juego& juego)
{
    if (juego.mesa.temporizador != 0) return;
    juego.mesa.temporizador = juego.plataforma.sistema.CreaTemporizadorContable(
        100, [&juego] { TickMesa(juego); },
        [&juego](int maximo) { return CuentaTicksVacios(juego, maximo); });
}

void TickMesa(Juego& juego)
{
    EstadoMesa& m = juego.mesa;
    if (!juego.partida.MesaActiva || m.enTick) return;
    m.enTick = true;
    try {
        if (m.pausaMostrada) {
            TickEnPausa(juego);
            if (m.pausaMostrada) {
                m.enTick = false;
                return;
            }
        }
        // A match's first tick starts the reading its corrections count from.
        if (m.lecturaReloj < 0)
            m.lecturaReloj = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
        ++m.DuracionPartida;
        ++m.ticks;
        const bool segundo = Vence(m.cuenta10, 10);
        const bool dosSegundos = Vence(m.cuenta20, 20);
        const bool diezSegundos = Vence(m.cuenta101, 101);
        const bool treintaSegundos = Vence(m.cuenta301, 301);
        const bool miraSenas = Vence(m.cuenta15, 15);
        const bool miraReposo = Vence(m.cuenta16, 16);
        m.ticksSinPaso = TicksSinPaso(m);
        if (segundo) PasoSegundo(juego);
        if (dosSegundos) PasoDosSegundos(juego);
        if (diezSegundos) PasoDiezSegundos(juego);
        if (treintaSegundos) m.guardaAyuda = m.guardaInfoSistema = m.guardaMezclador = false;
        if (miraSenas) MiraSenas(juego);
        if (miraReposo) MiraReposo(juego);
    } catch (const ProgramaTerminado&) {
        throw;
    } catch (...) {
        // The guard stays held: the timer is idle from here on.
        AnotaExcepcionActual(juego);
        ErrorNoCritico(juego, "S100MSP");
        return;
    }
    m.enTick = false;
}

int CuentaTicksVacios(Juego& juego, int maximo)
{
    EstadoMesa& m = juego.mesa;
    // Ticks that find the table idle, or the guard held, do nothing at all.
    if (!juego.partida.MesaActiva || m.enTick) return maximo;
    if (m.pausaMostrada || m.lecturaReloj < 0) return 0;
    const int vacios = maximo < m.ticksSinPaso ? maximo : m.ticksSinPaso;
    if (vacios <= 0) return 0;
    m.ticksSinPaso -= vacios;
    m.DuracionPartida += vacios;
    m.ticks += vacios;
    m.cuenta10 += vacios;
    m.cuenta15 += vacios;
    m.cuenta16 += vacios;
    m.cuenta20 += vacios;
    m.cuenta101 += vacios;
    m.cuenta301 += vacios;
    return vacios;
}

void CambiaPausa(Juego& juego)
{
    EfectoSonido(juego, Efecto::Pulsacion);
    juego.mesa.PartidaEnPausa = !juego.mesa.PartidaEnPausa;
}

void EmpiezaRelojesYRotulos(Juego& juego)
{
    constexpr int kVerdeClaro = 128 + 256 * 255 + 65536 * 128;
    constexpr int kAzul = 65536 * 255;
    juego.mesa.textoDuracion = " 00:00";
    ActualizaHora(juego);
    for (int etiqueta = 0; etiqueta < 4; ++etiqueta)
        juego.plataforma.mesa.PintaColorEtiqueta(etiqueta, kVerdeClaro);
    juego.plataforma.mesa.PintaColorEtiqueta(4, kAzul);
}

void ActualizaHora(Juego& juego)
{
    Protegido(juego, "PHFP", [&] {
        const MomentoLocal ahora = juego.plataforma.sistema.Ahora();
        juego.mesa.textoHora = TextoHora(ahora.hora, ahora.minuto);
        PintaRelojes(juego);
    });
}

void ActualizaDuracion(Juego& juego)
{
    Protegido(juego, "PDPFP", [&] {
        juego.mesa.textoDuracion = TextoDuracion(juego.mesa.DuracionPartida);
        PintaRelojes(juego);
    });
}

std::string TextoHora(int hora, int minuto)
{
    return HorasYMinutos(hora, minuto);
}

std::string TextoDuracion(std::int32_t decimas)
{
    int minutos = decimas / 600;
    const int horas = minutos / 60;
    minutos -= 60 * horas;
    return HorasYMinutos(horas, minutos);
}

void CorrigeDuracion(Juego& juego)
{
    EstadoMesa& m = juego.mesa;
    const double ahora = juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche();
    // Without a reading yet, this one only starts the count.
    if (m.lecturaReloj < 0 || m.lecturaReloj > ahora) m.lecturaReloj = ahora;
    const auto reales = static_cast<std::int32_t>(std::floor((ahora - m.lecturaReloj) * 10 + 0.5));
    const std::int32_t exceso = std::min(reales - 100, 100);
    if (exceso >= 2) m.DuracionPartida += exceso - 1;
    m.lecturaReloj = ahora;
}
