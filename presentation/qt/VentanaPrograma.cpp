/*
 * Keeps each window in the register from construction to destruction and gives it a fitted size, a
 * gradient background and default handling of keys and closing. ColocaFija settles the scale
 * first, then sizes, centres and paints with it; the one-pixel column PintaFondo leaves behind is
 * what paintEvent stretches later. Escape and the close box both end in OrdenDeCierre, so a
 * derived window overrides one method for the two.
 */
#include "presentation/qt/VentanaPrograma.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "presentation/Degradados.h"
#include "presentation/qt/Escritorio.h"
#include "presentation/qt/EstiloVentanas.h"
#include "presentation/qt/ManejadorProtegido.h"
#include "presentation/qt/PintorDegradado.h"
#include "presentation/qt/RegistroVentanas.h"

VentanaPrograma::VentanaPrograma(GrupoVentana grupo, Qt::WindowFlags banderas)
    : QWidget(nullptr, banderas), grupo_(grupo)
{
    // The derived constructor has not run yet: a virtual call made on the window from here would
    // reach this class's version.
    RegistraVentana(*this);
}

VentanaPrograma::~VentanaPrograma()
{
    RetiraVentana(*this);
}

bool VentanaPrograma::Entrega(const std::function<void()>& manejador, const char* donde)
{
    if (!manejador) return false;
    EjecutaProtegido(manejador, donde);
    return true;
}

void VentanaPrograma::Pierde(std::string entrada)
{
    ++perdidas_;
    ultimaPerdida_ = std::move(entrada);
}

void VentanaPrograma::PintaFondo(int degradado, QSize tamano, int altoPantalla)
{
    // A code with no gradient leaves the column and width of the last painting as they were.
    if (const auto d = DegradadoDeCodigo(degradado)) {
        columnaFondo_ = PintaDegradado(*d, QSize(1, tamano.height()), altoPantalla);
        anchoFondo_ = tamano.width();
    }
}

FactoresEscala VentanaPrograma::ColocaFija(const Rectangulo& diseno, int degradado, int arriba)
{
    const QSize pantalla = PixelesPantalla();
    FactoresEscala f = FactoresDeVentana(pantalla.width(), pantalla.height());
    QSize tamano = ARect(ControlAPixeles(diseno, f)).size();
    // All three factors shrink by the same ratio, so the design keeps its proportions. The size is
    // worked out again from the design, so that the window is rounded with the same factors its
    // controls will get.
    if (const double cabe = CabeEnLaPantalla(*this, tamano); cabe < 1) {
        f.x *= cabe;
        f.y *= cabe;
        f.fuente *= cabe;
        tamano = ARect(ControlAPixeles(diseno, f)).size();
    }
    setFixedSize(tamano);
    CentraEnLaPantalla(*this, arriba == 0 ? 0 : ControlAPixeles({0, 0, 0, arriba}, f).alto);
    PintaFondo(degradado, tamano, pantalla.height());
    return f;
}

void VentanaPrograma::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::ActivationChange) AnotaActivada(*this);
    QWidget::changeEvent(evento);
}

void VentanaPrograma::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    if (columnaFondo_.isNull())
        pintor.fillRect(rect(), kAzulVentana);
    else
        pintor.drawImage(QRect(0, 0, anchoFondo_, columnaFondo_.height()), columnaFondo_);
}

void VentanaPrograma::hideEvent(QHideEvent* evento)
{
    // A hidden window keeps its backing store, a full screen of shared memory
    // for the menu, the table and the records; the next painting sizes it again.
    if (QBackingStore* memoria = backingStore(); memoria != nullptr && !evento->spontaneous())
        memoria->resize(QSize(1, 1));
    QWidget::hideEvent(evento);
}

bool VentanaPrograma::OrdenIntro()
{
    // A button takes Space by itself, Enter only in dialogs.
    auto* boton = qobject_cast<QPushButton*>(focusWidget());
    if (boton == nullptr) return false;
    boton->click();
    return true;
}

void VentanaPrograma::keyPressEvent(QKeyEvent* evento)
{
    // Return and Enter go on to QWidget only when OrdenIntro took nothing; Escape never does.
    const int tecla = evento->key();
    if (tecla == Qt::Key_Escape)
        OrdenDeCierre();
    else if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter) || !OrdenIntro())
        QWidget::keyPressEvent(evento);
}

void VentanaPrograma::closeEvent(QCloseEvent* evento)
{
    // Refused before the command runs, so Qt does not hide the window by itself: whether it goes
    // is up to OrdenDeCierre.
    evento->ignore();
    if (!ignoraCajaCierre) OrdenDeCierre();
}
