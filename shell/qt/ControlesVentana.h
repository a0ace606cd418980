// The pieces our shell windows share: places of the design, a command label
// and its icon as buttons, pictures by name. Their commands run through the
// one trap, EjecutaProtegido.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>

#include "presentation/Escala.h"
#include "presentation/Rectangulo.h"
#include "presentation/qt/EstiloVentanas.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct Juego;

// Places controls of the design in a window scaled by `f`.
struct Colocador {
    FactoresEscala f;
    // A text control and its font of `puntos` points.
    void Texto(QWidget* control, const Rectangulo& lugar, double puntos) const;
    // A picture button, its picture as large as the button.
    void Icono(QPushButton* boton, const Rectangulo& lugar) const;
};

// The label's letters at `pixeles`, or smaller until its whole text, broken
// at blanks and line breaks, fits inside it: a name never loses a line.
void AjustaLetraAlTexto(QLabel* etiqueta, int pixeles);

// A command label: white text on the window's gradient, lit when the pointer
// or the focus is on it; its accessible name is its text without the blanks.
QPushButton* CreaRotulo(QWidget* padre, const QString& texto);
// The same label that also lights up with the sound of the table's options
// when the pointer comes over it.
QPushButton* CreaRotuloSonoro(QWidget* padre, const QString& texto, Juego& juego);
// A command's picture: reached by the pointer only, its label takes the focus.
QPushButton* CreaIcono(QWidget* padre, const QString& nombreAccesible);

// A picture of the installation's pictures folder by its name, loaded once.
QPixmap Dibujo(const Juego& juego, const std::string& imagen);

// The name box of the menu and of the options screen: every change goes to
// CambiaNombreJugador and the box keeps what it returns.
QLineEdit* CreaCajaNombre(QWidget* padre, Juego& juego);
// The box's text, set only when it differs (the cursor stays put otherwise).
void PonCajaNombre(QLineEdit* caja, const std::string& nombre);

// A double click on a window's version label opens the trick console, when
// the program has one.
void ConsolaEnVersion(QLabel* version, Juego& juego);
