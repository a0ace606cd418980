/*
 * Brings the program from nothing to a visible main menu, and supplies the match with its file
 * routines. Arranque runs the steps in a fixed order: start time, defaults, installation check,
 * user files, then the menu filled from what was loaded. All of them share the one Juego, and
 * later steps read what earlier ones left there. IniciaEstado sets the defaults and
 * CargaDatosDeArranque then reads the user's files over them, so those two cannot change places.
 */
#include "shell/Arranque.h"

#include "base/Errores.h"
#include "base/Formato.h"
#include "base/Juego.h"
#include "base/Pausa.h"
#include "base/Registro.h"
#include "presentation/NombresImagenes.h"
#include "presentation/Pantalla.h"
#include "presentation/ServiciosMesa.h"
#include "rules/Partida.h"
#include "shell/IgnoraFallo.h"
#include "shell/MenuPrincipal.h"
#include "shell/OpcionJugador.h"
#include "shell/RutinasOpciones.h"
#include "shell/VistaMenu.h"
#include "storage/Carpetas.h"
#include "storage/FicheroOpciones.h"
#include "storage/FicherosDelJugador.h"
#include "storage/InfoSistema.h"
#include "storage/Instalacion.h"
#include "storage/PartidaSalvada.h"
#include "storage/Records.h"
#include "storage/RegistrosDelUsuario.h"
#include "storage/SalvarYCargar.h"
#include "storage/TablaRecords.h"

void Arranque(Juego& juego)
{
    EstadoPrograma& programa = juego.programa;
    // May be null: each use below tests it, so startup also runs with no menu attached.
    VistaMenu* menu = programa.menu;
    IgnoraFallo([&] { MuestraMensaje(juego, "Iniciando el Borinda, espere un momento..."); });
    programa.arrancando = true;
    IgnoraFallo([&] {
        ArrancaTemporizadorMenu(juego);
        juego.plataforma.sistema.ProcesaEventos();
    });
    // Comes before IniciaVariables, whose log lines already count from this time.
    IgnoraFallo([&] { MarcaInicioPrograma(juego); });
    IgnoraFallo([&] { PunteroRaton(juego, PunteroReloj); });
    IgnoraFallo([&] { IniciaVariables(juego); });
    // The one call here not wrapped in IgnoraFallo: a failure thrown by it ends the startup
    // instead of being passed over.
    CompruebaInstalacion(juego);
    IgnoraFallo([&] {
        Historial(juego, std::string(35, '-'));
        RegistroEventos(juego, std::string(kEvento) + "Preparando formularios");
    });
    IgnoraFallo([&] {
        // This return belongs to the lambda, so it ends this step and not Arranque.
        if (!menu) return;
        menu->PonVersion(TextoVersion(juego));
        menu->PonIconoRapido(9, ImagenIconoBarra(IconoMezclador), kConsejoMezclador);
    });
    // The machine, the options, the records and the system's description, each
    // trapped on its own. The characters, the load command and the name box
    // write nothing, so showing them after all four keeps the logs' order.
    IgnoraFallo([&] { CargaDatosDeArranque(juego); });
    IgnoraFallo([&] {
        for (int asiento = 1; asiento <= 3; ++asiento)
            OpcionJugador(juego, asiento, MostrarEnMenu);
    });
    IgnoraFallo([&] {
        if (menu) menu->MuestraCargarPartida();
    });
    // Needs the options read by CargaDatosDeArranque; any earlier, the box would get the default
    // name.
    IgnoraFallo([&] {
        if (menu) menu->PonCajaNombre(juego.opciones.NombreJugador);
    });
    IgnoraFallo([&] { AplicaOpciones(juego); });
    IgnoraFallo([&] {
        PunteroRaton(juego, PunteroFlecha);
        RegistroEventos(juego, std::string(kEvento) + "Formularios cargados");
    });
    // Lowered after AplicaOpciones, so the options are still applied as part of startup, while the
    // music and the menu come after it.
    programa.arrancando = false;
    IgnoraFallo([&] {
        if (juego.opciones.VocesActivadas && juego.servicios.TocaIntro)
            juego.servicios.TocaIntro(juego);
    });
    // The waiting message is hidden last, once the menu is up and its pending events are
    // processed, so it covers the whole wait.
    IgnoraFallo([&] {
        if (menu) menu->Muestra();
        juego.plataforma.sistema.ProcesaEventos();
        OcultaMensaje(juego);
    });
}

void MarcaInicioPrograma(Juego& juego)
{
    // A start at 36000 s is kept as 35999.999, so a line logged in that same instant counts 0.001
    // s.
    juego.registro.inicioPrograma =
        juego.plataforma.sistema.Ahora().SegundosDesdeMedianoche() - 0.001;
}

void IniciaVariables(Juego& juego)
{
    juego.plataforma.sistema.ProcesaEventos();
    // The seed has to precede IniciaEstado, which draws the place and the card back, and the
    // folders must be settled before the first log line is written.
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
        // o refers to juego.opciones, so this replaces the real options in one go; the place is
        // drawn afterwards because the reset would wipe it.
        o = OpcionesPartida{};
        SorteaPersonajes(juego);
        o.LugarDeLaPartida = static_cast<std::int16_t>(Aleatorio(juego, kNumeroEscenarios));
        juego.dibujoCartas.DisenoReverso = Aleatorio(juego, kDisenosReverso);
        RegistroEventos(juego, std::string(kEvento) + "Variables iniciadas");
    });
}

// The system's description is gathered first and written near the end. Recoveries are told last,
// when all the reads that may have caused one are done.
void CargaDatosDeArranque(Juego& juego)
{
    // Each step traps its own failure, so a failing one does not stop the next.
    Protegido(juego, "IS", [&] { ReuneInfoSistema(juego); });
    Protegido(juego, "RPI", [&] { RecuperaPartidasInterrumpidas(juego); });
    CargaOpciones(juego);
    Protegido(juego, "LR", [&] {
        LeeRecords(juego);
        PonFilaActual(juego);
    });
    Protegido(juego, "DS", [&] { EscribeDatosSistema(juego); });
    // What was recovered from damaged files, told once, before the menu shows.
    Protegido(juego, "FR", [&] { MuestraRecuperaciones(juego); });
}

// Fills the slots of juego.servicios and does no file work itself. The lambdas capture nothing:
// each acts on the Juego it is called with, so none depends on s or juego outliving this function.
void ConectaFicheros(Juego& juego)
{
    ServiciosPartida& s = juego.servicios;
    s.LeeRecords = [](Juego& j) {
        LeeRecords(j);
        PonFilaActual(j);
        MuestraRecuperaciones(j);
    };
    // The match plays with the options as they come back from the file.
    s.GuardaOpciones = [](Juego& j) {
        GuardaOpciones(j);
        CargaOpciones(j);
        MuestraRecuperaciones(j);
    };
    s.CalculaPuntos = [](Juego& j) { return CalculaPuntos(j); };
    s.GuardaRecords = [](Juego& j) {
        GuardaRecords(j);
        // Looked up at each call, so MuestraMejores may be set after this function has run, or
        // left empty.
        if (const auto& muestra = j.programa.servicios.MuestraMejores) muestra(j);
    };
    s.SalvaPartida = [](Juego& j) { GuardaPartida(j); };
    s.BorraPartidaCargada = [](Juego& j) { BorraPartidaCargada(j); };
}
