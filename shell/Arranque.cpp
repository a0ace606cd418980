#include "shell/Arranque.h"

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"
#include "presentation/NombresImagenes.h"
#include "presentation/Pantalla.h"
#include "rules/Partida.h"
#include "storage/Carpetas.h"
#include "storage/FicheroOpciones.h"
#include "storage/InfoSistema.h"
#include "storage/PartidaSalvada.h"
#include "storage/Records.h"
#include "storage/SalvarYCargar.h"
#include "storage/TablaRecords.h"

void MarcaInicioPrograma(Juego& juego)
{
    juego.registro.inicioPrograma =
        juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche() - 0.001;
}

void IniciaVariables(Juego& juego)
{
    juego.plataforma.sistema.ProcesaEventos();
    SiembraAzar(juego);
    PreparaCarpetas(juego);
    RegistroEventos(juego, std::string(kEvento) + "Iniciando variables");
    RotaHistorial(juego);
    IniciaEstado(juego);
}

void IniciaEstado(Juego& juego)
{
    CalculaPantalla(juego);
    Protegido(juego, "IV", [&] {
        ReiniciaPartida(juego);
        juego.partida = EstadoPartida{};
        juego.partidasSalvadas = PartidasSalvadas{};
        juego.records = Records{};
        juego.records.TablaRecords = TablaRecordsPorDefecto();
        OpcionesPartida& o = juego.opciones;
        o = OpcionesPartida{};
        SorteaPersonajes(juego);
        o.LugarDeLaPartida = static_cast<std::int16_t>(Aleatorio(juego, kNumeroEscenarios));
        juego.dibujoCartas.DisenoReverso = Aleatorio(juego, kDisenosReverso);
        RegistroEventos(juego, std::string(kEvento) + "Variables iniciadas");
    });
}

void CargaDatosDeArranque(Juego& juego)
{
    // Each step traps its own failure, so a failing one does not stop the next.
    Protegido(juego, "IS", [&] { ReuneInfoSistema(juego); });
    CargaOpciones(juego);
    Protegido(juego, "LR", [&] {
        LeeRecords(juego);
        PonFilaActual(juego);
    });
    Protegido(juego, "DS", [&] { EscribeDatosSistema(juego); });
}

void ConectaFicheros(Juego& juego)
{
    ServiciosPartida& s = juego.servicios;
    s.LeeRecords = [](Juego& j) {
        LeeRecords(j);
        PonFilaActual(j);
    };
    // The match plays with the options as they come back from the file.
    s.GuardaOpciones = [](Juego& j) {
        GuardaOpciones(j);
        CargaOpciones(j);
    };
    s.CalculaPuntos = [](Juego& j) { return CalculaPuntos(j); };
    s.GuardaRecords = [](Juego& j) { GuardaRecords(j); };
    s.SalvaPartida = [](Juego& j) { GuardaPartida(j); };
    s.BorraPartidaCargada = [](Juego& j) { BorraPartidaCargada(j); };
}
