/*
 * Presents three choices as a column of buttons and reports the one taken through alElegir. The
 * constructor builds the widgets; Muestra places and scales them again at each showing. Elige
 * doesn't hide the dialog: that is left to Cierra, which also gives the keyboard back. A close
 * order counts as choosing to go on playing.
 */
#include "shell/qt/DialogoSalirQt.h"

#include <QLabel>
#include <QPushButton>

#include "presentation/Escala.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/Escritorio.h"
#include "shell/qt/ControlesVentana.h"

namespace {

// The dialog's design in twips: the window, the heading and three choices.
constexpr Rectangulo kVentana{0, 0, 6000, 2700};
constexpr Rectangulo kCabecera{240, 120, 5520, 420};
// The step exceeds the height by 100 twips, the gap between buttons. The third starts at 720 + 2 *
// 620 = 1960 and ends at 2480, inside the window's 2700.
constexpr int kArribaEleccion = 720;
constexpr int kAltoEleccion = 520;
constexpr int kPasoEleccion = 620;
constexpr int kDegradadoDialogo = 0;  // the blue of the message windows
constexpr int kEncimaDelCentro = 40;

}  // namespace

DialogoSalirQt::DialogoSalirQt(std::string carpetaImagenes)
    : VentanaPrograma(GrupoVentana::Otras, Qt::Tool | Qt::WindowStaysOnTopHint |
                                               Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      carpetaImagenes_(std::move(carpetaImagenes)),
      cabecera_(new QLabel(QString::fromUtf8(kCabeceraDialogoSalir), this))
{
    setWindowTitle(QString::fromUtf8(kTituloDialogoSalir));
    ignoraCajaCierre = true;
    cabecera_->setAlignment(Qt::AlignCenter);
    cabecera_->setStyleSheet(QStringLiteral("color: yellow; background: transparent"));
    static constexpr const char* kTextos[3] = {kSalirSinSalvar, kSeguirJugando, kSalvarYSalir};
    for (int i = 0; i < 3; ++i) {
        auto* boton = new QPushButton(QString::fromUtf8(kTextos[i]), this);
        boton->setCursor(Qt::PointingHandCursor);
        boton->setAutoDefault(true);
        boton->setStyleSheet(QString::fromLatin1(kEstiloBotonOrden));
        // The index becomes the Eleccion, so the captions must stand in the order of its values;
        // kIconos in Muestra follows the same order.
        const auto eleccion = static_cast<Eleccion>(i);
        connect(boton, &QPushButton::clicked, this, [this, eleccion] { Elige(eleccion); });
        botones_[static_cast<std::size_t>(i)] = boton;
    }
    setTabOrder(botones_[0], botones_[1]);
    setTabOrder(botones_[1], botones_[2]);
}

void DialogoSalirQt::Muestra(const std::string& rotuloSalvar)
{
    const FactoresEscala f = ColocaFija(kVentana, kDegradadoDialogo, kEncimaDelCentro);
    cabecera_->setGeometry(ARect(ControlAPixeles(kCabecera, f)));
    QFont grande = font();
    grande.setBold(true);
    grande.setPixelSize(PixelesFuente(12, f));
    cabecera_->setFont(grande);
    // Replaces the constructor's caption before the accessible name is taken from the button's
    // text below.
    botones_[2]->setText(QString::fromUtf8(rotuloSalvar.c_str()));
    static constexpr int kIconos[3] = {IconoCerrar, IconoContinuar, IconoSalvar};
    QFont letra = font();
    letra.setBold(true);
    letra.setPixelSize(PixelesFuente(9, f));
    for (int i = 0; i < 3; ++i) {
        QPushButton* boton = botones_[static_cast<std::size_t>(i)];
        boton->setGeometry(
            ARect(ControlAPixeles({kCabecera.izquierda, kArribaEleccion + i * kPasoEleccion,
                                   kCabecera.ancho, kAltoEleccion},
                                  f)));
        boton->setFont(letra);
        boton->setAccessibleName(boton->text().trimmed());
        // Three quarters of the button's height: 40 pixels give a 30-pixel icon.
        const int lado = boton->height() * 3 / 4;
        boton->setIconSize(QSize(lado, lado));
        boton->setIcon(QIcon(
            QPixmap(QString::fromStdString(carpetaImagenes_ + ImagenIconoBarra(kIconos[i])))));
    }
    SobreLaDeFondo(*this);
    show();
    TraeAlFrente(*this);
    // The focus starts on the choice to go on, so a hasty Enter doesn't end the match.
    botones_[1]->setFocus();
}

void DialogoSalirQt::Cierra()
{
    hide();
    DevuelveElTeclado(*this);
}

void DialogoSalirQt::Elige(Eleccion eleccion)
{
    // A choice that arrives after the dialog is hidden is dropped, as is one with no callback set.
    if (!isVisible() || !alElegir) return;
    Entrega([this, eleccion] { alElegir(eleccion); }, "el diálogo de salida");
}

void DialogoSalirQt::OrdenDeCierre()
{
    Elige(SeguirJugando);
}
