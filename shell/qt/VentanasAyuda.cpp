/*
 * Fills the game's service hooks with functions that open the help, menu, statistics, records,
 * system information, about and console windows. One shared struct holds those windows and their
 * states, and each hook keeps a share of it. Control passes from a hook to a shell function, which
 * gets the window and its state. The window's own callbacks then lead back to the shell functions
 * or on to other hooks.
 */
#include "shell/qt/VentanasAyuda.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Juego.h"
#include "presentation/LiberaDialogos.h"
#include "presentation/qt/EscritorioQt.h"
#include "shell/AbreAyuda.h"
#include "shell/AcercaDe.h"
#include "shell/ConsolaTrucos.h"
#include "shell/InformacionSistema.h"
#include "shell/MenuAyuda.h"
#include "shell/VentanaEstadisticas.h"
#include "shell/VentanaRecords.h"
#include "shell/qt/AcercaDeQt.h"
#include "shell/qt/AyudaQt.h"
#include "shell/qt/ConsolaTrucosQt.h"
#include "shell/qt/EstadisticasQt.h"
#include "shell/qt/InformacionSistemaQt.h"
#include "shell/qt/MenuAyudaQt.h"
#include "shell/qt/RecordsQt.h"

namespace {

// A window, made on first use, with the state the core keeps for it.
template <typename Ventana, typename Estado>
struct Par {
    // The window; the first time, made with `argumentos` and wired by `conecta`.
    template <typename... Argumentos>
    Ventana& Hecha(const std::function<void(Ventana&)>& conecta, Argumentos&&... argumentos)
    {
        // The window is stored before `conecta` runs, and wiring happens only this once. On later
        // calls the window exists already, so `argumentos` is ignored.
        if (!ventana) {
            ventana = std::make_unique<Ventana>(std::forward<Argumentos>(argumentos)...);
            conecta(*ventana);
        }
        return *ventana;
    }

    std::unique_ptr<Ventana> ventana;
    // Kept apart from the window, so it can be referred to before the window is made and stays the
    // same from one opening to the next.
    Estado estado;
};

struct VentanasAyuda {
    explicit VentanasAyuda(Juego& j) : juego(j)
    {
        // The help viewer is a plain member built with the struct, not through `Hecha`, so its
        // callback is set here.
        ayuda.alCerrarPagina = [this] { CierraPaginaAyuda(juego); };
    }

    MenuAyudaQt& Menu()
    {
        // The callbacks keep `this`, so the struct must stay at one address while the windows
        // live. Calling Menu() inside them makes nothing new: by then it returns the window
        // already stored.
        return menu.Hecha([this](MenuAyudaQt& v) {
            v.alElegirTema = [this](int i) { EligeTemaAyuda(juego, Menu(), menu.estado, i); };
            v.alPedirAyuda = [this] { EligeAyudaPrincipal(juego, ayuda); };
            v.alCerrar = [this] { CierraMenuAyuda(juego, Menu(), menu.estado); };
            // The hook is looked up at the double click, not when the window is wired, so whatever
            // it holds at that moment is what runs.
            v.alDobleClicVersion = [this] { Llama(juego.programa.servicios.AbreConsola); };
        });
    }

    EstadisticasQt& Estadisticas()
    {
        return estadisticas.Hecha([this](EstadisticasQt& v) {
            v.alCerrar = [this] { CierraEstadisticas(juego, Estadisticas(), estadisticas.estado); };
        });
    }

    RecordsQt& Records()
    {
        return records.Hecha([this](RecordsQt& v) {
            v.alCerrar = [this] { CierraRecords(juego, records.estado); };
            v.alClicColumna = [this] { ExplicaColumnaRecords(juego); };
        });
    }

    InformacionSistemaQt& Informacion()
    {
        // The installation folder is read when the window is first asked for, so it must be
        // settled by then, though not yet when the hooks are filled.
        return informacion.Hecha(
            [this](InformacionSistemaQt& v) {
                v.alCopiar = [this] { CopiaDiagnosisAlEscritorio(juego); };
                v.alCerrar = [this] {
                    CierraInformacionSistema(juego, Informacion(), informacion.estado);
                };
            },
            juego.carpetas.instalacion);
    }

    AcercaDeQt& Acerca()
    {
        return acerca.Hecha(
            [this](AcercaDeQt& v) {
                v.alExplicar = [this](int orden) { ExplicaAcercaDe(juego, orden); };
                v.alIr = [this](AcercaDeQt::Destino destino) {
                    const ServiciosVentanas& s = juego.programa.servicios;
                    // A table of pointers to members, indexed by the destination's number: 0 runs
                    // AbreAyuda, 1 MuestraMejores, 2 MuestraInfoSistema and 3 AbreWeb. The order
                    // must match the enumerators of Destino, and a new destination needs its entry
                    // here.
                    static constexpr std::function<void(Juego&)> ServiciosVentanas::*kServicio[] = {
                        &ServiciosVentanas::AbreAyuda, &ServiciosVentanas::MuestraMejores,
                        &ServiciosVentanas::MuestraInfoSistema, &ServiciosVentanas::AbreWeb};
                    Llama(s.*kServicio[destino]);
                };
                v.alCerrar = [this] {
                    CierraAcercaDe(juego, Acerca(), acerca.estado);
                    LiberaDialogos(juego);
                };
                v.alDobleClicVersion = [this] { Llama(juego.programa.servicios.AbreConsola); };
                // It opens from the main menu only: the program's windows are those two.
                v.alMinimizar = [] { EscritorioQt().MinimizaPrograma(); };
            },
            juego.carpetas.instalacion);
    }

    ConsolaTrucosQt& Consola()
    {
        return consola.Hecha([this](ConsolaTrucosQt& v) {
            // The answer goes only into the console's state; an optional without text is passed on
            // as it is.
            v.alResponder = [this](std::optional<std::string> texto) {
                RespondeConsola(consola.estado, std::move(texto));
            };
        });
    }

    // Calling an empty std::function throws, so a hook nobody has filled does nothing here.
    void Llama(const std::function<void(Juego&)>& servicio)
    {
        if (servicio) servicio(juego);
    }

    Juego& juego;
    // One viewer serves the main help, the web page and the discard help, as well as the help
    // asked for from the menu.
    AyudaQt ayuda;
    Par<MenuAyudaQt, EstadoMenuAyuda> menu;
    Par<EstadisticasQt, EstadoEstadisticas> estadisticas;
    Par<RecordsQt, EstadoRecords> records;
    Par<InformacionSistemaQt, EstadoInformacionSistema> informacion;
    Par<AcercaDeQt, EstadoAcercaDe> acerca;
    Par<ConsolaTrucosQt, EstadoConsolaTrucos> consola;
};

}  // namespace

void ConectaVentanasAyuda(Juego& juego)
{
    // The hooks own the windows, so they last as long as the game.
    auto v = std::make_shared<VentanasAyuda>(juego);
    // Each lambda copies `v`, so the windows go when the last hook holding it is destroyed or
    // replaced. The struct refers to `juego`, which must therefore not be moved elsewhere.
    ServiciosVentanas& s = juego.programa.servicios;
    s.AbreAyuda = [v](Juego& j) { AbreAyuda(j, v->ayuda, kAyudaPrincipal); };
    s.AbreWeb = [v](Juego& j) { AbreAyuda(j, v->ayuda, kPaginaWeb); };
    // The two arguments may be evaluated in either order: the state is a member of the pair and
    // does not depend on the window having been made.
    s.MuestraMejores = [v](Juego& j) { MuestraRecords(j, v->Records(), v->records.estado); };
    s.MuestraEstadisticas = [v](Juego& j) {
        MuestraEstadisticas(j, v->Estadisticas(), v->estadisticas.estado);
    };
    s.MenuAyuda = [v](Juego& j) { MenuAyuda(j, v->Menu(), v->menu.estado); };
    s.MuestraInfoSistema = [v](Juego& j) {
        InformacionSistema(j, v->Informacion(), v->informacion.estado);
    };
    s.MuestraAcercaDe = [v](Juego& j) { AcercaDe(j, v->Acerca(), v->acerca.estado); };
    s.AbreConsola = [v](Juego& j) { ConsolaTrucos(j, v->Consola(), v->consola.estado); };
    // This hook belongs to the game's own services, not to the program's like the ones above.
    juego.servicios.AyudaDescarte = [v](Juego& j) { AbreAyuda(j, v->ayuda, kAyudaDescarte); };
}
