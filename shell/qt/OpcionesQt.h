// The match options screen on the desktop: a fixed window centred on the
// screen, without a close box, made once and hidden by " Guardar y cerrar".
// Every option label and icon, the portraits, the scene, the name box and
// the commands go to their function of PantallaOpciones.h; Escape saves and
// closes as its command does. The window decides nothing.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "presentation/qt/VentanaPrograma.h"
#include "shell/PantallaOpciones.h"

class BarraDibujada;
class QLabel;
class QLineEdit;
class QPushButton;
struct Juego;

class OpcionesQt : public VentanaPrograma, public VistaOpciones {
  public:
    explicit OpcionesQt(Juego& juego);

    void PonOpcion(OpcionPantalla opcion, const std::string& texto, const std::string& imagen,
                   const std::string& consejo) override;
    void PonJugador(int asiento, const std::string& imagen, const std::string& nombre,
                    const std::string& consejo, int experiencia) override;
    void PonEscenario(const std::string& imagen, const std::string& descripcion) override;
    void PonDificultad(int dificultad, const std::string& texto) override;
    void PonCajaNombre(const std::string& nombre) override;
    void PonVersion(const std::string& texto) override;
    void Muestra() override;
    void Cierra() override;

    // For tests.
    QPushButton* Rotulo(OpcionPantalla opcion) const { return rotulos_.at(opcion); }
    QPushButton* Icono(OpcionPantalla opcion) const { return iconos_.at(opcion); }
    QPushButton* Orden(OrdenOpciones orden) const { return ordenes_.at(orden); }
    QPushButton* Retrato(int asiento) const;
    QLineEdit* CajaNombre() const { return cajaNombre_; }
    QLabel* NombreJugador(int asiento) const;
    QLabel* Descripcion() const { return descripcion_; }

  protected:
    void OrdenDeCierre() override;

  private:
    struct Jugador {
        QLabel* pareja;
        QPushButton* retrato;
        QLabel* nombre;
        QLabel* experiencia;
        BarraDibujada* barra;
    };

    void CreaJugadores();
    void Coloca();
    void Ejecuta(OrdenOpciones orden);

    Juego& juego_;
    std::map<OpcionPantalla, QPushButton*> rotulos_;
    std::map<OpcionPantalla, QPushButton*> iconos_;
    std::map<OrdenOpciones, QPushButton*> ordenes_;
    std::array<Jugador, 3> jugadores_{};
    std::vector<QLabel*> fijos_;  // the texts that never change
    QPushButton* iconoAyuda_;
    QPushButton* iconoGuardar_;
    QLineEdit* cajaNombre_;
    BarraDibujada* barraDificultad_;
    QLabel* porcentaje_;
    QLabel* descripcion_;
    QLabel* version_;
    int pixelesNombre_ = 12;  // the players' names' letters before they shrink to fit
};
