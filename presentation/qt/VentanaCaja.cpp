/*
 * Builds the labels and buttons of a message box once and refills them for each message. Muestra
 * takes the look for the class and type, scales its places by the factors ColocaFija returns, fits
 * the texts and prepares the bar that paintEvent draws. Buttons, Enter, the close command and
 * clicks on an information box all end in Responde, which delivers an answer while the box is
 * visible and has a handler. The time of the last close is shared by all boxes.
 */
#include "presentation/qt/VentanaCaja.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "presentation/NombresImagenes.h"
#include "presentation/qt/Escritorio.h"
#include "presentation/qt/EstiloVentanas.h"

namespace {

// The size is in pixels, not points, so the text follows the scaled layout and not the screen's
// DPI.
QFont Fuente(int pixeles)
{
    QFont fuente(FamiliaEstrecha());
    fuente.setPixelSize(pixeles);
    return fuente;
}

// The floating message is a plain window: a tool window is a transient of
// the whole program for an X11 window manager, which may hide it with a
// minimised table, and "Borinda minimizado..." must show on the desktop.
Qt::WindowFlags Banderas(ClaseCaja clase)
{
    const Qt::WindowFlags comunes = Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint;
    if (clase == ClaseCaja::Mensaje)
        return comunes | Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    // CustomizeWindowHint drops the default decorations, so the title bar has to be asked for
    // again.
    return comunes | Qt::Tool | Qt::WindowTitleHint;
}

// When a box that had the keyboard last went.
std::chrono::steady_clock::time_point ultimoCierre;

}  // namespace

VentanaCaja::VentanaCaja(ClaseCaja clase, std::string carpetaImagenes)
    : VentanaPrograma(GrupoVentana::Cajas, Banderas(clase)),
      clase_(clase),
      carpetaImagenes_(std::move(carpetaImagenes)),
      icono_(new QLabel(this)),
      texto_(new QLabel(this)),
      pie_(new QLabel(this))
{
    ignoraCajaCierre = true;
    if (clase == ClaseCaja::Mensaje) setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QPalette(Qt::white, kAzulVentana));
    setCursor(Qt::ArrowCursor);
    for (QLabel* etiqueta : {icono_, texto_, pie_}) {
        // The window itself sees the clicks, so one rule decides them.
        etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
        etiqueta->setStyleSheet(QString::fromLatin1(kEstiloTextoBlanco));
    }
    texto_->setWordWrap(true);
    texto_->setAlignment(Qt::AlignCenter);
    pie_->setAlignment(Qt::AlignCenter);
    // A picture that cannot be loaded falls back to the system's pointing hand. For one 32 pixels
    // wide the hot spot is at x = 32 * 37 / 100 = 11, on the top row.
    const QPixmap dibujoMano(QString::fromStdString(carpetaImagenes_ + ImagenCursorMano()));
    // The hot spot is the fingertip, at 37 % of the picture's width.
    const QCursor mano = dibujoMano.isNull()
                             ? QCursor(Qt::PointingHandCursor)
                             : QCursor(dibujoMano, dibujoMano.width() * 37 / 100, 0);
    // The buttons are made from the Informacion look, yet Muestra indexes the look of whatever
    // type it gets with the same positions. Each type of a class therefore needs at least as many
    // buttons, in the same order of meaning.
    for (const BotonCaja& b : AspectoDeCaja(clase, TipoMensaje::Informacion).botones) {
        auto* boton = new QPushButton(QString::fromStdString(b.texto), this);
        // The keyboard stays with the window, so Enter goes through OrdenIntro and not to
        // whichever button was clicked last.
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setCursor(mano);
        boton->setAccessibleName(QString::fromStdString(b.texto).trimmed());
        boton->setProperty("aceptar", b.aceptar);
        const bool aceptar = b.aceptar;
        connect(boton, &QPushButton::clicked, this, [this, aceptar] { Responde(aceptar); });
        botones_.push_back(boton);
    }
}

// Stretches the picture to exactly the size asked, without keeping its proportions. A file that
// cannot be read gives an empty pixmap.
QPixmap VentanaCaja::Imagen(const std::string& nombre, QSize tamano) const
{
    const QImage imagen(QString::fromStdString(carpetaImagenes_ + nombre));
    if (imagen.isNull()) return {};
    return QPixmap::fromImage(
        imagen.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The label must already have its geometry, since its size is the limit. Starting at 20, a text
// that first fits at 17 is measured at 20, 19, 18 and 17; at 1 pixel the loop gives up and the
// text is set whether it fits or not.
void VentanaCaja::AjustaTexto(QLabel* etiqueta, const QString& texto, int pixeles)
{
    const QRect caja(QPoint(0, 0), etiqueta->size());
    for (; pixeles > 1; --pixeles) {
        const QFontMetrics medida(Fuente(pixeles));
        const QRect ocupa = medida.boundingRect(caja, Qt::AlignCenter | Qt::TextWordWrap, texto);
        if (ocupa.width() <= caja.width() && ocupa.height() <= caja.height()) break;
    }
    etiqueta->setFont(Fuente(pixeles));
    etiqueta->setText(texto);
}

void VentanaCaja::Muestra(TipoMensaje tipo, const std::string& texto, const std::string& pie)
{
    ++veces_;
    const AspectoCaja a = AspectoDeCaja(clase_, tipo);
    setWindowTitle(QString::fromStdString(a.titulo));
    const FactoresEscala f = ColocaFija(a.ventana, a.degradado);

    // Geometry goes first here and below: the picture is scaled to the label's size and
    // AjustaTexto measures against it.
    icono_->setGeometry(ARect(ControlAPixeles(a.lugarIcono, f)));
    icono_->setPixmap(Imagen(a.icono, icono_->size()));
    texto_->setGeometry(ARect(ControlAPixeles(a.lugarTexto, f)));
    QString limpio = QString::fromStdString(texto);
    limpio.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    AjustaTexto(texto_, limpio, PixelesFuente(kPuntosTextoCaja, f));
    pie_->setVisible(!pie.empty());
    pie_->setGeometry(ARect(ControlAPixeles(a.lugarPie, f)));
    AjustaTexto(pie_, QString::fromStdString(pie), PixelesFuente(kPuntosPieCaja, f));
    for (std::size_t i = 0; i < botones_.size(); ++i) {
        const BotonCaja& b = a.botones[i];
        QPushButton* boton = botones_[i];
        boton->setGeometry(ARect(ControlAPixeles(b.lugar, f)));
        boton->setFont(Fuente(PixelesFuente(kPuntosTextoCaja, f)));
        // Square icon of three quarters of the button's height: 40 pixels give 30.
        const int lado = boton->height() * 3 / 4;
        boton->setIconSize(QSize(lado, lado));
        boton->setIcon(QIcon(Imagen(b.imagen, QSize(lado, lado))));
    }
    barra_ = ARect(ControlAPixeles(a.lugarBarra, f));
    // A look without a bar leaves barra_ empty, which is also what makes paintEvent skip it.
    if (!barra_.isEmpty()) {
        fondoBarra_ = Imagen(ImagenFondoBarra(), barra_.size());
        rellenoBarra_ = Imagen(ImagenBarraProgreso(BarraAzul), barra_.size());
        // The narrowest fill, scaled with the window: a factor of 12 gives 10 * 12 / 15 = 8
        // pixels, and never less than 1.
        minimoBarra_ = std::max(1, static_cast<int>(10 * f.x / 15));
    }
    // The window is reused, so the progress of the previous message must not show in this one.
    porcentaje_ = 0;
    SobreLaDeFondo(*this);
    show();
    raise();
    // The floating message leaves the keyboard where it is; the other classes take it, so that
    // Enter and Escape reach them.
    if (clase_ != ClaseCaja::Mensaje) {
        TraeAlFrente(*this);
        setFocus();
    }
    update();
}

void VentanaCaja::Oculta()
{
    // Read before hide(), after which isVisible() is false. A box already hidden or a floating
    // message neither marks the time nor hands the keyboard back.
    const bool conTeclado = isVisible() && clase_ != ClaseCaja::Mensaje;
    hide();
    if (!conTeclado) return;
    ultimoCierre = std::chrono::steady_clock::now();
    DevuelveElTeclado(*this);
}

bool VentanaCaja::CerradaHaceMenosDe(std::chrono::milliseconds tiempo)
{
    // A count of zero means no box has closed yet. Without this test a steady clock that has just
    // started could look like a recent close.
    return ultimoCierre.time_since_epoch().count() != 0 &&
           std::chrono::steady_clock::now() - ultimoCierre < tiempo;
}

void VentanaCaja::Progreso(int porcentaje)
{
    porcentaje_ = std::clamp(porcentaje, 0, 100);
    update(barra_);
}

void VentanaCaja::paintEvent(QPaintEvent* evento)
{
    // The base class paints first, so that the bar lies on top of its background.
    VentanaPrograma::paintEvent(evento);
    if (barra_.isEmpty()) return;
    QPainter pintor(this);
    pintor.drawPixmap(barra_.topLeft(), fondoBarra_);
    // In a bar 200 pixels wide with a minimum of 8, 50 % fills 100, while 1 % would fill 2 and is
    // raised to 8; so is 0 %.
    const int ancho = std::clamp(barra_.width() * porcentaje_ / 100, minimoBarra_, barra_.width());
    // The source rectangle cuts the full-width picture at ancho, so the fill is uncovered as it
    // grows and not squeezed.
    pintor.drawPixmap(barra_.topLeft(), rellenoBarra_, QRect(0, 0, ancho, barra_.height()));
}

void VentanaCaja::mousePressEvent(QMouseEvent* evento)
{
    // The labels let the mouse through, so their areas are tested here by geometry.
    const QPoint punto = evento->position().toPoint();
    if (clase_ == ClaseCaja::Informacion &&
        (icono_->geometry().contains(punto) || texto_->geometry().contains(punto)))
        Responde(true);
    else
        Pierde("un clic fuera de los botones de la caja");
}

bool VentanaCaja::OrdenIntro()
{
    Responde(true);
    return true;
}

void VentanaCaja::Responde(bool aceptar)
{
    // A click or key may arrive after Oculta; the visibility test keeps it from answering a
    // question already closed.
    if (isVisible() && alResponder)
        Entrega([this, aceptar] { alResponder(aceptar); }, "una caja");
    else
        Pierde("la respuesta de una caja que no espera ninguna");
}
