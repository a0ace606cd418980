// The load window on the desktop: a top-level window above all others, made
// once and hidden between uses. Each command (label, its icon, a double click
// or Enter on the list, Escape and the close box for cancelling) goes to its
// function of VentanaCarga.h; the window decides nothing.
#pragma once

#include <string>
#include <vector>

#include "presentation/qt/VentanaPrograma.h"
#include "shell/AspectoVentanaCarga.h"
#include "shell/VentanaCarga.h"

class QLabel;
class QListWidget;
class QPushButton;
struct Juego;

class VentanaCargaQt : public VentanaPrograma, public VistaVentanaCarga {
  public:
    VentanaCargaQt(Juego& juego, std::string carpetaImagenes);

    void Muestra(const ContenidoVentanaCarga& contenido) override;
    void AlFrente() override;
    void Cierra() override;

    // For tests: the command's label and its icon.
    QPushButton* Rotulo(OrdenCarga orden) const;
    QPushButton* Icono(OrdenCarga orden) const;
    QListWidget* Lista() const { return lista_; }

  protected:
    void OrdenDeCierre() override;

  private:
    void Ejecuta(OrdenCarga orden);

    Juego& juego_;
    std::string carpetaImagenes_;
    QLabel* rotuloLista_;
    QLabel* explicacion_;
    QLabel* carpeta_;
    QLabel* version_;
    QListWidget* lista_;
    std::vector<QPushButton*> rotulos_;
    std::vector<QPushButton*> iconos_;
};
