/*
 * Builds the menu's controls once, lays them out again at each resize and turns clicks and Escape
 * into calls to the core. The constructor fills the maps and arrays of buttons and labels; Coloca
 * later walks the same tables to place them, so a control must exist before the first resize.
 * Commands leave through Entrega with the Juego, and the Pon methods bring back the texts and
 * pictures to show. Escape is split in two: the press is remembered in two flags and the release
 * acts on them, whichever control receives it.
 */
#include "shell/qt/MenuQt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <utility>

#include "base/Juego.h"
#include "presentation/Escala.h"
#include "presentation/qt/Escritorio.h"
#include "presentation/qt/VentanaCaja.h"
#include "shell/CajaNombre.h"
#include "shell/qt/BarraDibujada.h"
#include "shell/qt/ControlesVentana.h"

namespace {

constexpr int kMsFundido = 250;
// How soon after a box went a person's Escape may still be meant for it.
constexpr std::chrono::milliseconds kMomentoTrasCaja{1500};
constexpr const char* kEstiloGrupo = "color: rgb(255, 255, 160); background: transparent";

// The texts are read as UTF-8, so accented letters in them come out right.
QString Texto(const char* texto)
{
    return QString::fromUtf8(texto);
}

}  // namespace

// explicacion_ starts null because its parent, the button of the explanatory text, does not exist
// until CreaComandos makes it.
MenuQt::MenuQt(Juego& juego)
    : VentanaPrograma(GrupoVentana::Menu, Qt::Window | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      juego_(juego),
      ocultarArriba_(CreaIcono(this, Texto(kOcultar))),
      grupoPartida_(new QLabel(Texto(kGrupoPartida), this)),
      grupoAyuda_(new QLabel(Texto(kGrupoAyuda), this)),
      rotuloJugadores_(new QLabel(Texto(kRotuloJugadores), this)),
      rotuloRetratos_(new QLabel(Texto(kRotuloRetratos), this)),
      nombreJugador_(new QLabel(this)),
      version_(new QLabel(this)),
      explicacion_(nullptr),
      cajaNombre_(CreaCajaNombre(this, juego)),
      barra_(new BarraDibujada(this))
{
    setWindowTitle(Texto(kTituloMenu));
    // Both must run before the loop below: findChildren sees just the children that exist by then,
    // and a control made later would miss the Escape filter.
    CreaComandos();
    CreaTextos();
    // A control may keep the release of a key for itself (the name box does).
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void MenuQt::CreaComandos()
{
    for (const ComandoMenu& c : kComandosMenu) {
        QPushButton* rotulo = CreaRotuloSonoro(this, Texto(c.rotulo), juego_);
        QPushButton* icono = CreaIcono(this, Texto(c.rotulo));
        const OrdenMenu orden = c.orden;
        // An icon may carry another order than its label, so each click captures its own.
        const OrdenMenu ordenIcono = c.ordenIcono;
        connect(rotulo, &QPushButton::clicked, this, [this, orden] { Ejecuta(orden); });
        connect(icono, &QPushButton::clicked, this, [this, ordenIcono] { Ejecuta(ordenIcono); });
        // Both maps use the label's order as key, even when the icon runs a different one; Coloca
        // and Icono look the icon up by it.
        rotulos_[orden] = rotulo;
        iconos_[orden] = icono;
    }
    // Loading shows once startup knows the saved matches' folder.
    rotulos_[OrdenMenu::CargarPartida]->hide();
    iconos_[OrdenMenu::CargarPartida]->hide();
    ocultarArriba_->setToolTip(Texto(kConsejoOcultar));
    rotulos_[OrdenMenu::Ocultar]->setToolTip(Texto(kConsejoOcultar));
    connect(ocultarArriba_, &QPushButton::clicked, this, [this] { Ejecuta(OrdenMenu::Ocultar); });

    // Clickable texts without an icon of their own. They share rotulos_ with the commands, so
    // Coloca and Rotulo find them the same way. The last two have no text: a child label and a
    // picture fill them.
    const std::pair<OrdenMenu, const char*> textos[] = {
        {OrdenMenu::RotuloNombre, kRotuloNombre},
        {OrdenMenu::RotuloDificultad, kRotuloDificultad},
        {OrdenMenu::PorcentajeDificultad, "100 %"},
        {OrdenMenu::RotuloOpcionesRapidas, kOpcionesRapidas},
        {OrdenMenu::TextoExplicativo, ""},
        {OrdenMenu::Banner, ""},
    };
    for (const auto& [orden, texto] : textos) {
        QPushButton* rotulo = CreaRotuloSonoro(this, Texto(texto), juego_);
        // The init capture makes a plain copy, since C++17 does not let a lambda capture a
        // structured binding by name.
        connect(rotulo, &QPushButton::clicked, this, [this, orden = orden] { Ejecuta(orden); });
        rotulos_[orden] = rotulo;
    }
    // The "100 %" given above is just a first text; PonDificultad replaces it.
    rotulos_[OrdenMenu::PorcentajeDificultad]->setToolTip(Texto(kConsejoDificultad));
    // The banner is a picture, so without this name a screen reader would have nothing to say for
    // it.
    rotulos_[OrdenMenu::Banner]->setAccessibleName(Texto(kTituloMenu));
    // The explanatory text wraps: a label inside its button, which the
    // pointer passes through.
    QPushButton* explicativo = rotulos_[OrdenMenu::TextoExplicativo];
    explicativo->setAccessibleName(Texto(kTextoExplicativo));
    explicacion_ = new QLabel(Texto(kTextoExplicativo), explicativo);
    explicacion_->setWordWrap(true);
    explicacion_->setAttribute(Qt::WA_TransparentForMouseEvents);
    explicacion_->setStyleSheet(QString::fromLatin1(kEstiloTextoBlanco));

    for (int i = 0; i < kIconosRapidos; ++i) {
        QPushButton* icono = CreaIcono(this, Texto(kOpcionesRapidas));
        // CreaIcono takes the focus away because a label normally stands beside the icon. These
        // have none, so they must accept it themselves or the keyboard could not reach them.
        icono->setFocusPolicy(Qt::StrongFocus);
        connect(icono, &QPushButton::clicked, this, [this, i] {
            Entrega([this, i] { ClicIconoRapido(juego_, i); }, "el menú principal");
        });
        // Buttons outside the visible list are made all the same and stay hidden, so the array has
        // no null and PonIconoRapido can fill any index in range.
        icono->setVisible(std::find(kIconosRapidosVisibles.begin(), kIconosRapidosVisibles.end(),
                                    i) != kIconosRapidosVisibles.end());
        rapidos_[static_cast<std::size_t>(i)] = icono;
    }
    // Seats run from 1 to 3 and the array from 0 to 2: the portrait of seat 3 is retratos_[2].
    for (int asiento = 1; asiento <= 3; ++asiento) {
        QPushButton* retrato = CreaIcono(this, Texto(kConsejoRetrato));
        retrato->setFocusPolicy(Qt::StrongFocus);
        retrato->setToolTip(Texto(kConsejoRetrato));
        connect(retrato, &QPushButton::clicked, this, [this, asiento] {
            Entrega([this, asiento] { ClicRetratoMenu(juego_, asiento); }, "el menú principal");
        });
        retratos_[static_cast<std::size_t>(asiento - 1)] = retrato;
    }
}

void MenuQt::CreaTextos()
{
    const char* lemas[] = {kLemaMenu, kLemaInteligencia, kLemaTaberna};
    for (std::size_t i = 0; i < lemas_.size(); ++i)
        lemas_[i] = new QLabel(Texto(lemas[i]), this);
    for (QLabel* etiqueta : {rotuloJugadores_, rotuloRetratos_, nombreJugador_, version_, lemas_[0],
                             lemas_[1], lemas_[2]})
        etiqueta->setStyleSheet(QString::fromLatin1(kEstiloTextoBlanco));
    for (QLabel* grupo : {grupoPartida_, grupoAyuda_})
        grupo->setStyleSheet(QString::fromLatin1(kEstiloGrupo));
    // The reference to the pointer is what fills the array; a plain copy would leave its slots
    // null.
    for (QLabel*& digito : reloj_) {
        digito = new QLabel(this);
        // Stretches the digit's picture to the cell that Coloca gives it, whatever the picture's
        // own size.
        digito->setScaledContents(true);
    }
    barra_->setToolTip(Texto(kConsejoDificultad));
    ConsolaEnVersion(version_, juego_);
}

void MenuQt::PonIconoRapido(int icono, const std::string& imagen, const std::string& consejo)
{
    // An index out of range is ignored, so the accesses below need no check of their own.
    if (icono < 0 || icono >= kIconosRapidos) return;
    const auto i = static_cast<std::size_t>(icono);
    imagenesRapidas_[i] = imagen;
    rapidos_[i]->setIcon(QIcon(Dibujo(juego_, imagen)));
    rapidos_[i]->setToolTip(QString::fromStdString(consejo));
    rapidos_[i]->setAccessibleName(QString::fromStdString(consejo));
}

void MenuQt::PonRetrato(int asiento, const std::string& imagen, const std::string& consejo)
{
    // Seats other than 1, 2 and 3 have no portrait here and are ignored.
    if (asiento < 1 || asiento > 3) return;
    const auto i = static_cast<std::size_t>(asiento - 1);
    imagenesRetratos_[i] = imagen;
    retratos_[i]->setIcon(QIcon(Dibujo(juego_, imagen)));
    retratos_[i]->setToolTip(QString::fromStdString(consejo));
    retratos_[i]->setAccessibleName(QString::fromStdString(consejo));
}

void MenuQt::PonDificultad(int dificultad, const std::string& texto)
{
    // The options screen passes the same 200 to its own difficulty bar; change both together or
    // the two bars will disagree.
    barra_->PonValor(dificultad, 200);
    rotulos_[OrdenMenu::PorcentajeDificultad]->setText(QString::fromStdString(texto));
    // CreaRotulo fixed the accessible name when the button was made, so it has to follow the text
    // by hand.
    rotulos_[OrdenMenu::PorcentajeDificultad]->setAccessibleName(QString::fromStdString(texto));
}

void MenuQt::PonNombreJugador(const std::string& primerNombre)
{
    nombreJugador_->setText(QString::fromStdString(primerNombre));
}

// This method hides the shared function of the same name, hence the leading colons in the call.
void MenuQt::PonCajaNombre(const std::string& nombre)
{
    ::PonCajaNombre(cajaNombre_, nombre);
}

void MenuQt::PonVersion(const std::string& texto)
{
    version_->setText(QString::fromStdString(texto));
}

void MenuQt::PonReloj(const ImagenesReloj& digitos)
{
    // reloj_ takes its size from ImagenesReloj, so the same index is valid in both.
    for (std::size_t i = 0; i < reloj_.size(); ++i)
        reloj_[i]->setPixmap(Dibujo(juego_, digitos[i]));
}

void MenuQt::MuestraCargarPartida()
{
    rotulos_[OrdenMenu::CargarPartida]->show();
    iconos_[OrdenMenu::CargarPartida]->show();
}

void MenuQt::Muestra()
{
    // A short fade in where the platform can set a window's opacity; a menu
    // already up only comes to the front.
    if (HayOpacidad() && !isVisible()) {
        // The window must be transparent before it is shown, or it would flash at full strength
        // before the fade.
        setWindowOpacity(0.0);
        auto* fundido = new QPropertyAnimation(this, "windowOpacity", this);
        fundido->setDuration(kMsFundido);
        fundido->setStartValue(0.0);
        fundido->setEndValue(1.0);
        // The animation deletes itself at its end, so repeated showings do not pile them up under
        // the window.
        fundido->start(QAbstractAnimation::DeleteWhenStopped);
    }
    MuestraPantallaCompleta(*this);
    rotulos_[OrdenMenu::ComenzarPartida]->setFocus();
}

// Qt sends a resize before a window is first seen, so Muestra does not have to call Coloca itself.
void MenuQt::resizeEvent(QResizeEvent*)
{
    Coloca();
}

void MenuQt::Coloca()
{
    const QRect area = rect();
    // The factors come from the window's real size and serve every place and font below, which
    // keeps letters and boxes in proportion.
    const FactoresEscala f = FactoresDeVentana(area.width(), area.height());
    PintaFondo(kDegradadoMenu, area.size(), area.height());

    const Colocador lugar{f};
    for (const ComandoMenu& c : kComandosMenu) {
        lugar.Texto(rotulos_[c.orden], c.lugarRotulo, kPuntosComandoMenu);
        lugar.Icono(iconos_[c.orden], c.lugarIcono);
        // The pictures are asked for again at each layout; Dibujo's cache keeps that cheap.
        iconos_[c.orden]->setIcon(QIcon(Dibujo(juego_, ImagenIconoMenu(c.icono))));
    }
    lugar.Icono(ocultarArriba_, kLugarOcultarArriba);
    ocultarArriba_->setIcon(QIcon(Dibujo(juego_, ImagenIconoMenu(MenuOcultar))));
    QPushButton* banner = rotulos_[OrdenMenu::Banner];
    lugar.Icono(banner, kLugarBanner);
    banner->setIcon(QIcon(Dibujo(juego_, ImagenBanner())));
    lugar.Texto(rotulos_[OrdenMenu::RotuloNombre], kLugarRotuloNombre, kPuntosTextoMenu);
    lugar.Texto(rotulos_[OrdenMenu::RotuloDificultad], kLugarRotuloDificultad, kPuntosTextoMenu);
    lugar.Texto(rotulos_[OrdenMenu::PorcentajeDificultad], kLugarPorcentaje, kPuntosTextoMenu);
    lugar.Texto(rotulos_[OrdenMenu::RotuloOpcionesRapidas], kLugarRotuloRapidas, kPuntosTextoMenu);
    lugar.Texto(rotulos_[OrdenMenu::TextoExplicativo], kLugarTextoExplicativo, kPuntosPequenosMenu);
    // These are pixels inside the button, not units of the design: a button 300 wide gives a label
    // from 2 to 298. The button must already be placed, as its size is read here.
    explicacion_->setGeometry(2, 0, rotulos_[OrdenMenu::TextoExplicativo]->width() - 4,
                              rotulos_[OrdenMenu::TextoExplicativo]->height());
    explicacion_->setFont(FuenteVentana(PixelesFuente(kPuntosPequenosMenu, f)));
    for (std::size_t i = 0; i < lemas_.size(); ++i)
        lugar.Texto(lemas_[i], kLugaresLemas[i], kPuntosLemasMenu);
    lugar.Texto(grupoPartida_, kLugarGrupoPartida, kPuntosGrupoMenu);
    lugar.Texto(grupoAyuda_, kLugarGrupoAyuda, kPuntosGrupoMenu);
    lugar.Texto(rotuloJugadores_, kLugarRotuloJugadores, kPuntosTextoMenu);
    lugar.Texto(rotuloRetratos_, kLugarRotuloRetratos, kPuntosPequenosMenu);
    lugar.Texto(nombreJugador_, kLugarNombreJugador, kPuntosPequenosMenu);
    lugar.Texto(cajaNombre_, kLugarCajaNombre, kPuntosTextoMenu);
    lugar.Texto(version_, kLugarVersionMenu, kPuntosPequenosMenu);
    for (int i = 0; i < kIconosRapidos; ++i)
        lugar.Icono(rapidos_[static_cast<std::size_t>(i)], LugarIconoRapido(i));
    for (std::size_t i = 0; i < retratos_.size(); ++i)
        lugar.Icono(retratos_[i], kLugaresRetratos[i]);
    const Rectangulo reloj = kLugarReloj;
    // The division is done in design units and drops the remainder: a width of 103 shared by 5
    // digits would give cells of 20 and leave 3 units free at the right.
    const int ancho = reloj.ancho / static_cast<int>(reloj_.size());
    for (std::size_t i = 0; i < reloj_.size(); ++i)
        reloj_[i]->setGeometry(ARect(ControlAPixeles(
            {reloj.izquierda + static_cast<int>(i) * ancho, reloj.arriba, ancho, reloj.alto}, f)));
    barra_->setGeometry(ARect(ControlAPixeles(kLugarBarraDificultad, f)));
    barra_->PonDibujos(Dibujo(juego_, ImagenFondoBarra()),
                       Dibujo(juego_, ImagenBarraProgreso(BarraVerde)));
}

QPushButton* MenuQt::Rotulo(OrdenMenu orden) const
{
    // Looks up with find because [] would add a null entry for an unknown order; the caller gets
    // null instead.
    const auto i = rotulos_.find(orden);
    return i == rotulos_.end() ? nullptr : i->second;
}

QPushButton* MenuQt::Icono(OrdenMenu orden) const
{
    const auto i = iconos_.find(orden);
    return i == iconos_.end() ? nullptr : i->second;
}

QPushButton* MenuQt::IconoRapido(int icono) const
{
    // An index out of range throws std::out_of_range; a negative one becomes a huge unsigned
    // number and throws as well.
    return rapidos_.at(static_cast<std::size_t>(icono));
}

QPushButton* MenuQt::Retrato(int asiento) const
{
    // Seat 0 wraps round to the largest index, so it throws like seat 4.
    return retratos_.at(static_cast<std::size_t>(asiento - 1));
}

void MenuQt::Ejecuta(OrdenMenu orden)
{
    // A start plays a whole match in this command's routine.
    Entrega([this, orden] { OrdenDelMenu(juego_, orden); }, "el menú principal");
}

void MenuQt::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Escape) {
        VentanaPrograma::keyPressEvent(evento);
        return;
    }
    // A key held down since before the menu had the keyboard arrives here as repeats. They do not
    // count as a press, so its release will do nothing.
    if (evento->isAutoRepeat()) return;
    escapePulsado_ = true;
    // Measured at the press, not at the release: Escape pressed 1000 ms after a box closed still
    // asks first, even if it is let go at 2000 ms.
    escapeTrasCaja_ = VentanaCaja::CerradaHaceMenosDe(kMomentoTrasCaja);
}

void MenuQt::keyReleaseEvent(QKeyEvent* evento)
{
    // Some platforms send releases while a key is held; those repeats are not the real end of the
    // press.
    if (evento->key() != Qt::Key_Escape || evento->isAutoRepeat()) {
        VentanaPrograma::keyReleaseEvent(evento);
        return;
    }
    SueltaEscape();
}

bool MenuQt::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape && !tecla->isAutoRepeat()) {
            SueltaEscape();
            // Consumed here, so the control that has the focus does not handle the same release
            // too.
            return true;
        }
    }
    return VentanaPrograma::eventFilter(objeto, evento);
}

void MenuQt::SueltaEscape()
{
    // Reads and clears the flag in one step, before the command runs, so a second release without
    // a new press does nothing.
    if (!std::exchange(escapePulsado_, false)) return;
    // The flag is copied into the closure, so a later press cannot change the question this
    // release asks for.
    Entrega([this, pregunta = escapeTrasCaja_] { EscapeEnMenu(juego_, pregunta); },
            "el menú principal");
}

void MenuQt::changeEvent(QEvent* evento)
{
    // Once another window is active the release may go there. Forgetting the press keeps a later,
    // unrelated release from leaving the program.
    if (evento->type() == QEvent::ActivationChange && !isActiveWindow()) escapePulsado_ = false;
    VentanaPrograma::changeEvent(evento);
}

void MenuQt::OrdenDeCierre()
{
    // The exit routine; the window itself is never destroyed.
    Entrega([this] { CierraVentanaMenu(juego_); }, "el menú principal");
}
