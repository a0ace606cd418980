/*
 * Makes the labels, icon buttons, pictures and name box that windows are built from, and turns
 * places of the design into pixels. A window creates its controls once with the Crea functions,
 * then places them through a Colocador holding the scale factors of its present size. Controls
 * belong to their Qt parent and event filters to the control they watch, so nothing here is
 * deleted by hand. The filters and the name box keep a reference to the Juego, which must outlive
 * them.
 */
#include "shell/qt/ControlesVentana.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <algorithm>

#include "base/Juego.h"
#include "presentation/Efectos.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/ManejadorProtegido.h"
#include "shell/CajaNombre.h"
#include "shell/MenuPrincipal.h"

namespace {

constexpr const char* kEstiloRotulo =
    "QPushButton { color: white; background: transparent; border: 1px solid transparent;"
    " text-align: left; }"
    "QPushButton:focus { border: 1px dotted white; }"
    "QPushButton:hover { color: rgb(255, 255, 160); }";

class SonidoAlPasar : public QObject {
  public:
    SonidoAlPasar(QObject* padre, Juego& juego) : QObject(padre), juego_(juego) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The event still goes on to the base class, which lets it through, so the button also
        // gets its own hover change.
        if (evento->type() == QEvent::Enter)
            EjecutaProtegido([this] { EfectoSonido(juego_, Efecto::Opcion); }, "una ventana");
        return QObject::eventFilter(objeto, evento);
    }

  private:
    Juego& juego_;
};

}  // namespace

void Colocador::Texto(QWidget* control, const Rectangulo& lugar, double puntos) const
{
    control->setGeometry(ARect(ControlAPixeles(lugar, f)));
    control->setFont(FuenteVentana(PixelesFuente(puntos, f)));
}

void AjustaLetraAlTexto(QLabel* etiqueta, int pixeles)
{
    // The box comes from the label's present geometry, so the label must be placed before its
    // letters are fitted.
    const QRect caja = etiqueta->contentsRect();
    const int banderas =
        static_cast<int>(etiqueta->alignment()) | (etiqueta->wordWrap() ? Qt::TextWordWrap : 0);
    QFont letra = etiqueta->font();
    // The largest size that fits wins: if the box is 30 pixels high and the text needs 36 at size
    // 14, 33 at 13 and 30 at 12, the loop stops at 12. When nothing fits it ends at 1; a zero or
    // negative start also becomes 1, as a font's pixel size must be positive.
    for (pixeles = std::max(1, pixeles); pixeles > 1; --pixeles) {
        letra.setPixelSize(pixeles);
        // The great height lets the text run past the box, so the measure tells what it really
        // needs. The width counts too, because a single long word does not wrap.
        const QRect medida = QFontMetrics(letra).boundingRect(QRect(0, 0, caja.width(), 100000),
                                                              banderas, etiqueta->text());
        if (medida.width() <= caja.width() && medida.height() <= caja.height()) break;
    }
    letra.setPixelSize(pixeles);
    etiqueta->setFont(letra);
}

void Colocador::Icono(QPushButton* boton, const Rectangulo& lugar) const
{
    boton->setGeometry(ARect(ControlAPixeles(lugar, f)));
    boton->setIconSize(boton->size());
}

QPushButton* CreaRotulo(QWidget* padre, const QString& texto)
{
    auto* rotulo = new QPushButton(texto, padre);
    rotulo->setStyleSheet(QString::fromLatin1(kEstiloRotulo));
    rotulo->setCursor(Qt::PointingHandCursor);
    rotulo->setAccessibleName(texto.trimmed());
    return rotulo;
}

QPushButton* CreaRotuloSonoro(QWidget* padre, const QString& texto, Juego& juego)
{
    QPushButton* rotulo = CreaRotulo(padre, texto);
    rotulo->installEventFilter(new SonidoAlPasar(rotulo, juego));
    return rotulo;
}

QPushButton* CreaIcono(QWidget* padre, const QString& nombreAccesible)
{
    auto* icono = new QPushButton(padre);
    icono->setFlat(true);
    icono->setFocusPolicy(Qt::NoFocus);
    icono->setCursor(Qt::PointingHandCursor);
    icono->setAccessibleName(nombreAccesible.trimmed());
    icono->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return icono;
}

QPixmap Dibujo(const Juego& juego, const std::string& imagen)
{
    // The full path is the key. QPixmapCache may drop a picture when it fills up, and the next
    // call then reads the file again.
    const QString clave =
        QString::fromStdString(juego.carpetas.instalacion + kCarpetaImagenes + imagen);
    QPixmap dibujo;
    if (QPixmapCache::find(clave, &dibujo)) return dibujo;
    dibujo.load(clave);
    QPixmapCache::insert(clave, dibujo);
    return dibujo;
}

QLineEdit* CreaCajaNombre(QWidget* padre, Juego& juego)
{
    auto* caja = new QLineEdit(padre);
    caja->setMaxLength(kLargoNombre);
    caja->setToolTip(QString::fromUtf8(kConsejoNombre));
    caja->setAccessibleName(QString::fromUtf8(kRotuloNombre));
    // textEdited comes from typing and not from setText, so writing the returned name back does
    // not start this handler again.
    QObject::connect(caja, &QLineEdit::textEdited, caja, [caja, &juego](const QString& texto) {
        EjecutaProtegido(
            [&] { PonCajaNombre(caja, CambiaNombreJugador(juego, texto.toStdString())); },
            "una ventana");
    });
    return caja;
}

void PonCajaNombre(QLineEdit* caja, const std::string& nombre)
{
    const QString texto = QString::fromStdString(nombre);
    if (texto != caja->text()) caja->setText(texto);
}

namespace {

class FiltroConsola : public QObject {
  public:
    FiltroConsola(QObject* padre, Juego& juego) : QObject(padre), juego_(juego) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(objeto, evento);
        EjecutaProtegido(
            [this] {
                if (juego_.programa.servicios.AbreConsola)
                    juego_.programa.servicios.AbreConsola(juego_);
            },
            "una ventana");
        // The double click is consumed even when the program has no console.
        return true;
    }

  private:
    Juego& juego_;
};

}  // namespace

void ConsolaEnVersion(QLabel* version, Juego& juego)
{
    version->installEventFilter(new FiltroConsola(version, juego));
}
