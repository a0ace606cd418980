// A saved match loaded from the load window and played to its end in the
// real windows: while it plays the menu is gone, so that nobody changes the
// options mid-hand; after it the loaded file is gone, ACEPTAR to another
// match brings the menu back without the table, and the menu's exit ends the
// program with code 0. On virtual time, driven from inside, in a child process.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "PartidaDePrueba.h"
#include "base/Registro.h"
#include "comun_qt/SegundosSeguidos.h"
#include "shell/AspectoVentanaCarga.h"
#include "shell/VentanaRecords.h"
#include "shell/qt/MenuQt.h"
#include "shell/qt/ProgramaQt.h"
#include "shell/qt/VentanaCargaQt.h"
#include "storage/Carpetas.h"
#include "storage/FicheroAnsi.h"
#include "storage/PartidaSalvada.h"

namespace {

namespace fs = std::filesystem;
using namespace partida_de_prueba;

enum class FaseCarga { Menu, Carga, Juega, Vuelta, Fuera };

class Cargador {
  public:
    Cargador(ProgramaDePrueba& p, ProgramaQt& programa, fs::path fichero, std::string informe)
        : p_(p), programa_(programa), fichero_(std::move(fichero)), informe_(std::move(informe))
    {
    }

    void Paso()
    {
        MenuQt& menu = programa_.Menu();
        // The menu comes as the table goes, not after the pause that follows
        // the last hand.
        if (fase_ == FaseCarga::Vuelta && !menuVisto_ && menu.isVisible()) {
            menuVisto_ = true;
            const double tras = Segundos() - aceptadaEn_;
            Anota(std::string("menu ") + (tras < 0.9 ? "enseguida" : "tras una pausa") + " (" +
                  std::to_string(tras) + " s)");
        }
        if (!primera_.Toca()) return;
        VentanaMesa& mesa = p_.plataforma.MesaEscritorio().Ventana();
        switch (fase_) {
            case FaseCarga::Menu:
                Anota("cargar desde el menu");
                Pulsa(*menu.Rotulo(OrdenMenu::CargarPartida));
                primera_.Espera("la ventana de carga",
                                [this] { return programa_.Carga().isVisible(); });
                fase_ = FaseCarga::Carga;
                return;
            case FaseCarga::Carga: {
                VentanaCargaQt& carga = programa_.Carga();
                if (!carga.isVisible()) return;
                // The first line shows chosen as the window opens, and is:
                // the command beside the list loads it.
                QListWidget* lista = carga.Lista();
                Anota("lineas " + std::to_string(lista->count()) + ", la primera " +
                      (lista->count() > 0 && lista->item(0)->isSelected() ? "elegida"
                                                                          : "sin elegir"));
                Pulsa(*carga.Icono(OrdenCarga::Cargar));
                primera_.Espera("cargar", [&carga] { return !carga.isVisible(); });
                fase_ = FaseCarga::Juega;
                return;
            }
            case FaseCarga::Juega:
                if (!mesaVista_ && mesa.isVisible()) {
                    mesaVista_ = true;
                    Anota(std::string("mesa con el menu ") +
                          (menu.isVisible() ? "visible" : "oculto"));
                }
                Juega(mesa);
                return;
            case FaseCarga::Vuelta:
                if (!menu.isVisible()) return;
                Anota(std::string("menu de vuelta, mesa ") +
                      (mesa.isVisible() ? "visible" : "oculta"));
                Pulsa(*menu.Rotulo(OrdenMenu::Salir));
                primera_.Espera("salir", [&menu] { return !menu.isVisible(); });
                fase_ = FaseCarga::Fuera;
                return;
            case FaseCarga::Fuera:
                return;
        }
    }

  private:
    void Anota(const std::string& linea)
    {
        std::ofstream(informe_, std::ios::app) << linea << '\n';
    }
    static void Pulsa(QWidget& boton) { Clic(boton, boton.rect().center()); }
    double Segundos() const { return SegundosSeguidos(p_.juego.plataforma.sistema.Ahora()); }

    // Play by the keyboard to the end; the records closed, and ACEPTAR to
    // another match once the loaded file is gone.
    void Juega(VentanaMesa& mesa)
    {
        CajasQt& cajas = p_.plataforma.CajasEscritorio();
        if (VentanaCaja& pregunta = cajas.Ventana(ClaseCaja::Pregunta); pregunta.isVisible()) {
            const bool fin = !fs::exists(fichero_);
            Anota(std::string("pregunta ") + (fin ? "aceptada, fichero borrado" : "cancelada"));
            Tecla(pregunta, fin ? Qt::Key_Return : Qt::Key_Escape);
            primera_.Espera("la pregunta", CajaRespondida(pregunta));
            if (fin) {
                fase_ = FaseCarga::Vuelta;
                aceptadaEn_ = Segundos();
            }
        } else if (VentanaCaja& aviso = cajas.Ventana(ClaseCaja::Aviso); aviso.isVisible()) {
            Tecla(aviso, Qt::Key_Return);
            primera_.Espera("el aviso", CajaRespondida(aviso));
        } else if (QWidget* records = VentanaVisible(kTituloRecords)) {
            Tecla(*records, Qt::Key_Escape);
            primera_.Espera("cerrar los records",
                            [] { return VentanaVisible(kTituloRecords) == nullptr; });
        } else {
            JuegaConTeclas(mesa, p_.plataforma.MesaEscritorio().Dibujo(), primera_);
        }
    }

    ProgramaDePrueba& p_;
    ProgramaQt& programa_;
    fs::path fichero_;
    std::string informe_;
    FaseCarga fase_ = FaseCarga::Menu;
    PrimeraVez primera_{informe_};
    bool mesaVista_ = false;
    bool menuVisto_ = false;
    double aceptadaEn_ = 0;
};

[[noreturn]] void JuegaLaCargada(const fs::path& fichero, const std::string& informe)
{
    ProgramaDePrueba p;
    ProgramaQt programa(p.juego, p.plataforma);
    p.Arranca(programa);
    Cargador cargador(p, programa, fichero, informe);
    p.Conduce([&cargador] { cargador.Paso(); });
}

}  // namespace

TEST_F(CasaPropia, UnaPartidaSalvadaSeCargaSeJuegaYVuelveElMenu)
{
    // A match of one game saved at 29 to 29, where the program keeps them:
    // the first count ends it.
    DatosPartida guardada;
    guardada.piedras = {29, 29};
    guardada.opciones.PiedrasPorJuego = 30;
    guardada.opciones.VacasPorPartida = 0;
    const fs::path partidas = casa_ / ".local/share" / kNombreAplicacion / "Partidas";
    fs::create_directories(partidas);
    const std::string nombre = "Mus-2026-12-13_1.sav";
    EscribeFicheroAnsi((partidas / nombre).string(),
                       LineasPartida(guardada, "13-Dic-2026", "20:00:00"), {});

    JuegaEnHijo([&] { JuegaLaCargada(partidas / nombre, informe_); });
    const std::string informe = Informe();
    const std::string historial = Registro(kFicheroHistorial);
    SCOPED_TRACE(informe);
    EXPECT_NE(informe.find("cargar desde el menu\nlineas 1, la primera elegida\n"
                           "mesa con el menu oculto\n"),
              std::string::npos);
    EXPECT_NE(historial.find("Cargada partida = " + nombre), std::string::npos);
    // The first hand goes on from the loaded score, and the first count ends the match.
    EXPECT_NE(historial.find("Tanteo:  Piedras= 29 29"), std::string::npos);
    EXPECT_NE(historial.find(" se anota 1 JUEGO"), std::string::npos);
    EXPECT_NE(informe.find("pregunta aceptada, fichero borrado\nmenu enseguida"),
              std::string::npos);
    EXPECT_NE(informe.find("\nmenu de vuelta, mesa oculta\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(partidas / nombre));
    EXPECT_NE(historial.find("Finaliza Programa a las"), std::string::npos);
    EXPECT_EQ(Registro(kFicheroEventos).find("*** ERROR"), std::string::npos);
}
