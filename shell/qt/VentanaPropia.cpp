/*
 * Gives a window its letters, size, background and command buttons, scaled to the screen. Once its
 * letters are set with PonLetra and its controls added, a window calls Coloca or CubreLaPantalla,
 * and then Presenta, which chooses how to show it by the flag those two leave. They share letra_,
 * the base font: Coloca may shrink it until the contents fit, and AplicaLetra spreads it to the
 * controls.
 */
#include "shell/qt/VentanaPropia.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

#include "presentation/qt/Escritorio.h"
#include "presentation/qt/EstiloVentanas.h"
#include "shell/MenuAyuda.h"

namespace {

constexpr const char* kVecesLetra = "vecesLetra";

}  // namespace

VentanaPropia::VentanaPropia(const QString& titulo, int degradado)
    : VentanaPrograma(GrupoVentana::Otras, Qt::Window | Qt::WindowStaysOnTopHint |
                                               Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowCloseButtonHint),
      degradado_(degradado)
{
    setWindowTitle(titulo);
    setStyleSheet(QStringLiteral("QLabel { %1 }").arg(QLatin1String(kEstiloTextoBlanco)) +
                  QLatin1String(kEstiloBotonOrden));
}

FactoresEscala VentanaPropia::Factores()
{
    const QSize pantalla = PixelesPantalla();
    return FactoresDeVentana(pantalla.width(), pantalla.height());
}

void VentanaPropia::PonLetra(double puntos, bool negrita)
{
    letra_ = font();
    letra_.setBold(negrita);
    letra_.setPixelSize(PixelesFuente(puntos, Factores()));
    AplicaLetra();
}

void VentanaPropia::AgrandaLetra(QWidget* control, double veces)
{
    // Only noted here: the size changes at the next AplicaLetra, which multiplies the base by it,
    // so the proportion survives a shrunk base.
    control->setProperty(kVecesLetra, veces);
}

void VentanaPropia::AplicaLetra()
{
    // A font never given a pixel size reports -1, so until PonLetra has run the controls are left
    // alone.
    if (letra_.pixelSize() <= 0) return;
    setFont(letra_);
    for (QWidget* control : findChildren<QWidget*>()) {
        QFont letra = letra_;
        const QVariant veces = control->property(kVecesLetra);
        // A base of 12 pixels and a factor of 1.5 give 18; std::max keeps a tiny factor from
        // giving 0.
        if (veces.isValid())
            letra.setPixelSize(std::max(1, qRound(letra_.pixelSize() * veces.toDouble())));
        control->setFont(letra);
    }
}

void VentanaPropia::Coloca(int anchoTwips, int arriba)
{
    // Between the desktop's panels, title bar included: a window manager
    // keeps them above any window that does not cover the screen.
    const QSize espacio = EspacioParaVentana(*this);
    AplicaLetra();
    // Lifts the fixed size that an earlier Coloca left, so the window is measured anew.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (layout()) layout()->activate();
    // Contents that cannot fit take smaller letters until they do.
    constexpr int kLetraMinima = 7;
    // Stops at 7 pixels even if the contents are still too big; the limits below then cut the
    // window to the space. The smaller letters stay in letra_ until the next PonLetra.
    while (letra_.pixelSize() > kLetraMinima && (minimumSizeHint().width() > espacio.width() ||
                                                 minimumSizeHint().height() > espacio.height())) {
        letra_.setPixelSize(letra_.pixelSize() - 1);
        AplicaLetra();
        if (layout()) layout()->activate();
    }
    const QSize contenido = minimumSizeHint();
    // With 1000 pixels of space and 600 asked for, contents of 400 give 600, and contents of 1200
    // give 1000.
    const int ancho = std::min(
        espacio.width(),
        std::max(contenido.width(), ControlAPixeles({0, 0, anchoTwips, 0}, Factores()).ancho));
    // Wrapped text grows taller as it narrows, so its height is asked for the width just chosen.
    const int alto = std::min(
        espacio.height(), std::max(contenido.height(), layout() && layout()->hasHeightForWidth()
                                                           ? layout()->totalHeightForWidth(ancho)
                                                           : sizeHint().height()));
    setFixedSize(ancho, alto);
    // The rise is limited to half the free height: 800 of space and 700 of window allow 50, even
    // if arriba is 80.
    CentraEnLaPantalla(*this, std::min(arriba, std::max(0, (espacio.height() - alto) / 2)));
    PintaFondo(degradado_, size(), PixelesPantalla().height());
    pantallaCompleta_ = false;
}

void VentanaPropia::CubreLaPantalla()
{
    AplicaLetra();
    const QSize pantalla = PixelesPantalla();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    PintaFondo(degradado_, pantalla, pantalla.height());
    pantallaCompleta_ = true;
}

void VentanaPropia::Presenta(QWidget* foco)
{
    if (pantallaCompleta_) {
        MuestraPantallaCompleta(*this);
    } else {
        SobreLaDeFondo(*this);
        show();
        TraeAlFrente(*this);
    }
    if (foco) foco->setFocus();
}

QPushButton* VentanaPropia::Orden(const QString& texto, std::function<void()> accion)
{
    auto* boton = new QPushButton(texto, this);
    boton->setAccessibleName(texto.trimmed());
    boton->setCursor(Qt::PointingHandCursor);
    boton->setAutoDefault(true);
    connect(boton, &QPushButton::clicked, this, [accion = std::move(accion)] { Entrega(accion); });
    return boton;
}

QPushButton* VentanaPropia::OrdenCerrar()
{
    // alCerrar is looked up at the click, so it may be set after the button is made.
    return Orden(QString::fromUtf8(kRotuloCerrar), [this] { Entrega(alCerrar); });
}

void VentanaPropia::CierraConSuGrupo()
{
    if (isVisible() && alCerrar) alCerrar();
}

void VentanaPropia::PonIcono(QPushButton* boton, const std::string& ruta)
{
    // One and a half times the line height, in whole pixels: 17 gives 25. AplicaLetra does not
    // work it out again if the letters change later.
    const int lado = boton->fontMetrics().height() * 3 / 2;
    boton->setIconSize(QSize(lado, lado));
    boton->setIcon(QIcon(QPixmap(QString::fromStdString(ruta))));
}

void VentanaPropia::hideEvent(QHideEvent* evento)
{
    // A minimised window hides too, and keeps the keyboard for its return.
    if (!evento->spontaneous()) DevuelveElTeclado(*this);
}

QLabel* VentanaPropia::EtiquetaVersion()
{
    if (version_ == nullptr) {
        version_ = new QLabel(this);
        version_->setAlignment(Qt::AlignRight);
        // QLabel has no double-click signal, so eventFilter catches the event.
        version_->installEventFilter(this);
    }
    return version_;
}

QHBoxLayout* VentanaPropia::PieConVersion(QPushButton* boton)
{
    auto* pie = new QHBoxLayout;
    pie->addWidget(boton);
    pie->addStretch();
    pie->addWidget(EtiquetaVersion());
    return pie;
}

void VentanaPropia::PonVersion(const std::string& version)
{
    // This call makes the label if need be, so version_ is not null on the next line.
    EtiquetaVersion()->setText(QString::fromStdString(version));
    version_->setAccessibleName(version_->text());
}

bool VentanaPropia::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == version_ && evento->type() == QEvent::MouseButtonDblClick) {
        Entrega(alDobleClicVersion);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
