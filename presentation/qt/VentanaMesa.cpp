/*
 * Turns mouse, keyboard and window events into calls to the game's handlers. A click is moved to
 * the canvas's coordinates, HitMesa says which control is there and a switch picks the handler;
 * keys take the same path through AccionTeclaMesa. The handlers are asked of entrada_ at each
 * event and run through Entrega, and input that is not taken is reported to Pierde. Both paths
 * change interaccion_, which holds the focus and the highlight that paintEvent draws. Resizes and
 * state changes feed seguimiento_.
 */
#include "presentation/qt/VentanaMesa.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "presentation/qt/Escritorio.h"

namespace {

// What plays the match: a paused match takes none of it.
bool DelJuego(ControlMesa::Tipo tipo)
{
    // Controls left to the default, such as Pausa, Salvar, Ayuda and Cerrar, keep answering clicks
    // during a pause. A new control that plays the match has to be listed here.
    switch (tipo) {
        case ControlMesa::Opcion:
        case ControlMesa::Carta:
        case ControlMesa::Descarte:
        case ControlMesa::OpcionSena:
        case ControlMesa::BotonSena:
        case ControlMesa::Consejo:
            return true;
        default:
            return false;
    }
}

}  // namespace

VentanaMesa::VentanaMesa(const MesaDibujada& mesa, std::function<const EntradaMesa&()> entrada,
                         std::string carpetaImagenes)
    : VentanaPrograma(GrupoVentana::Mesa, Qt::Window | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint |
                                              Qt::WindowCloseButtonHint),
      mesa_(mesa),
      entrada_(std::move(entrada)),
      lienzo_(std::move(carpetaImagenes))
{
    setWindowTitle(QStringLiteral("Borinda"));
    // Qt no longer clears the window before painting, so the canvas must cover all of it or old
    // pixels remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events come only while a button is held, and the highlight and the
    // hand cursor would not follow the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Gives the canvas a size before the first resize event arrives.
    lienzo_.PonTamano(size());
}

void VentanaMesa::MuestraMaximizada()
{
    MuestraPantallaCompleta(*this);
}

void VentanaMesa::Oculta()
{
    // With nobody to minimise the window it stays on the screen, and alSinOcultar is told so at
    // once.
    if (!HayQuienMinimice()) {
        Entrega(alSinOcultar);
        return;
    }
    showMinimized();
    // Where nothing will say when it comes back, the match waits paused.
    if (!EstaOculta(*this).has_value()) {
        Entrega(alSinOcultar);
        return;
    }
    // A window manager minimises at once; 2 s on, a window it left on the
    // screen would hold the match for good.
    constexpr int kMsParaOcultarse = 2000;
    // The window is the timer's context, so the check is dropped if the window is destroyed first.
    QTimer::singleShot(kMsParaOcultarse, this, [this] {
        // An unknown state counts as hidden here. The window is brought back only when it is not
        // minimised and is positively reported as not hidden.
        if (!isMinimized() || EstaOculta(*this).value_or(true)) return;
        MuestraMaximizada();
        Entrega(alSinOcultar);
    });
}

// Rounds to whole pixels and takes away where the drawing starts in the window: with the origin at
// (40, 0), a click at (100.4, 50.6) becomes (60, 51). Hit tests and hints need this form.
QPoint VentanaMesa::EnElDiseno(QPointF punto) const
{
    return punto.toPoint() - lienzo_.Origen();
}

bool VentanaMesa::event(QEvent* evento)
{
    if (evento->type() != QEvent::ToolTip) return QWidget::event(evento);
    const auto* ayuda = static_cast<QHelpEvent*>(evento);
    // The hint is looked up with the canvas's own characters and scale factors, as the hit tests
    // are, so that it matches the control under the mouse.
    const QPoint punto = EnElDiseno(ayuda->pos());
    const std::string consejo =
        ConsejoMesa(mesa_, lienzo_.Datos().personajes, lienzo_.Factores(), punto.x(), punto.y());
    // An empty hint must hide the tip actively, or the one of the control just left could stay on
    // the screen.
    if (consejo.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(ayuda->globalPos(), QString::fromStdString(consejo), this);
    return true;
}

void VentanaMesa::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    lienzo_.Pinta(p, mesa_, interaccion_);
}

void VentanaMesa::resizeEvent(QResizeEvent*)
{
    lienzo_.PonTamano(size());
    // A restore may report its state before its new size.
    ActualizaEstado();
}

void VentanaMesa::hideEvent(QHideEvent* evento)
{
    // Between matches the table waits hidden: its pictures go until it shows again.
    lienzo_.Suelta();
    VentanaPrograma::hideEvent(evento);
}

void VentanaMesa::ActualizaEstado()
{
    const Qt::WindowStates s = windowState();
    const QScreen* pantalla = screen();
    // Covering means at least nine tenths of the free area both ways: on 1920 by 1040 that is 1728
    // by 936. It is measured apart from the state flags, and without a screen it is false.
    const bool cubre = pantalla && width() >= pantalla->availableGeometry().width() * 9 / 10 &&
                       height() >= pantalla->availableGeometry().height() * 9 / 10;
    seguimiento_.Cambia(s.testFlag(Qt::WindowMinimized),
                        s.testFlag(Qt::WindowMaximized) || s.testFlag(Qt::WindowFullScreen), cubre);
}

void VentanaMesa::ClicYSuelta(const std::function<void(int)>& pulsa, int valor)
{
    // The option answers as the key or button goes down: one routine presses
    // it and lets it go, and the panel's wait resumes at once.
    pulsa(valor);
    // The handlers are asked for after pulsa has returned, because the press may have changed
    // them.
    const EntradaMesa& e = entrada_();
    if (e.sueltaOpcion) e.sueltaOpcion();
}

// The result tells the callers whether the input was taken; when it is false they report it to
// Pierde.
bool VentanaMesa::Entrega(const std::function<void()>& manejador)
{
    return VentanaPrograma::Entrega(manejador, "un manejador de la mesa");
}

void VentanaMesa::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) return;
    const QPoint punto = EnElDiseno(evento->position());
    const ControlMesa control =
        HitMesa(mesa_, lienzo_.Datos().personajes, lienzo_.Factores(), punto.x(), punto.y());
    const EntradaMesa& e = entrada_();
    // For handlers that take an index. An empty one gives false, so the click is reported as lost
    // and no empty function is called.
    const auto con = [&](const std::function<void(int)>& manejador, int valor) {
        return manejador && Entrega([&] { manejador(valor); });
    };
    bool tomada = false;
    // Stops the match's controls before the switch, so no handler runs and the focus stays as it
    // was.
    if (mesa_.pausaVisible && DelJuego(control.tipo)) {
        Pierde("un clic en la partida en pausa");
        return;
    }
    switch (control.tipo) {
        case ControlMesa::Opcion:
            // -1 means that no option has the keyboard focus; choosing with the mouse drops the
            // mark the arrows left.
            interaccion_.foco = -1;
            // clicOpcion is tested here because ClicYSuelta calls its argument without looking.
            tomada = e.clicOpcion && Entrega([&] { ClicYSuelta(e.clicOpcion, control.indice); });
            break;
        case ControlMesa::Carta:
            tomada = con(e.clicCarta, control.indice);
            break;
        case ControlMesa::OpcionSena:
            tomada = con(e.clicOpcionSena, control.indice);
            break;
        case ControlMesa::BotonSena:
            tomada = con(e.clicBotonSena, control.indice);
            break;
        case ControlMesa::InfoJugador:
            tomada = con(e.clicInfoJugador, control.indice);
            break;
        case ControlMesa::Ayuda:
            tomada = con(e.clicAyuda, control.indice);
            break;
        case ControlMesa::Descarte:
            tomada = Entrega(e.hechoDescarte);
            break;
        case ControlMesa::Voces:
            tomada = Entrega(e.clicVoces);
            break;
        case ControlMesa::Comida:
            tomada = Entrega(e.clicComida);
            break;
        case ControlMesa::Estadisticas:
            tomada = Entrega(e.clicEstadisticas);
            break;
        case ControlMesa::Salvar:
            tomada = Entrega(e.clicSalvar);
            break;
        case ControlMesa::Pausa:
            tomada = Entrega(e.clicPausa);
            break;
        case ControlMesa::Minimizar:
            // The window hides itself whatever the game makes of it.
            Entrega(e.clicMinimizar);
            Oculta();
            tomada = true;
            break;
        case ControlMesa::Cerrar:
            tomada = Entrega(e.clicCerrar);
            break;
        case ControlMesa::Consejo:
            tomada = Entrega(e.clicConsejo);
            break;
        case ControlMesa::Ninguno:
            break;
    }
    // Reached for empty table, a missing handler or a delivery that returned false. The point is
    // given in canvas coordinates, so it can be compared with the layout at that scale.
    if (!tomada)
        Pierde("un clic en " + std::to_string(punto.x()) + "," + std::to_string(punto.y()) +
               " del diseño");
    update();
}

void VentanaMesa::mouseMoveEvent(QMouseEvent* evento)
{
    const QPoint punto = EnElDiseno(evento->position());
    const ControlMesa control =
        HitMesa(mesa_, lienzo_.Datos().personajes, lienzo_.Factores(), punto.x(), punto.y());
    // Moves within one control stop here, so the sound plays once on entering a label and the
    // window is not repainted for each pixel.
    if (control == interaccion_.resaltado) return;
    interaccion_.resaltado = control;
    setCursor(control.tipo == ControlMesa::Ninguno ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
    // Only the labels light up with a sound; pictures and icons just take the hand.
    const bool rotulo =
        control.tipo == ControlMesa::Opcion || control.tipo == ControlMesa::OpcionSena ||
        control.tipo == ControlMesa::BotonSena || control.tipo == ControlMesa::Descarte;
    if (rotulo) Entrega(alResaltar);
}

void VentanaMesa::keyPressEvent(QKeyEvent* evento)
{
    // Keys with a meaning of their own get a TeclaMesa and leave caracter at 0; the rest stay
    // Caracter and carry their code.
    TeclaMesa tecla = TeclaMesa::Caracter;
    int caracter = 0;
    switch (evento->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            tecla = TeclaMesa::Arriba;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            tecla = TeclaMesa::Abajo;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            tecla = TeclaMesa::Intro;
            break;
        case Qt::Key_Pause:
            tecla = TeclaMesa::Pausa;
            break;
        case Qt::Key_F2:
            tecla = TeclaMesa::Consejo;
            break;
        default: {
            const QString texto = evento->text();
            // Keys such as Shift alone produce no text and are dropped without being reported as
            // lost.
            if (texto.isEmpty()) return;
            // The game reads keys as Windows-1252 codes; one outside it matches nothing.
            const char32_t codigo = texto.toUcs4().value(0);
            // Only the first character counts. An ñ is 241 and passes; an Ω is 937, becomes 0 and
            // is reported as lost.
            caracter = codigo < 256 ? static_cast<int>(codigo) : 0;
            if (caracter == 0) {
                Pierde("la tecla " + texto.toStdString());
                return;
            }
        }
    }
    // The table's state and the present focus decide what the key means, so one key can give
    // different actions at different moments.
    const AccionTecla accion = AccionTeclaMesa(mesa_, interaccion_.foco, tecla, caracter);
    const EntradaMesa& e = entrada_();
    bool tomada = true;
    switch (accion.tipo) {
        case AccionTecla::MueveFoco:
            // Moving the focus calls no handler; the update() at the end makes it visible.
            interaccion_.foco = accion.valor;
            break;
        case AccionTecla::Opcion:
            interaccion_.foco = -1;
            tomada = e.clicOpcion && Entrega([&] { ClicYSuelta(e.clicOpcion, accion.valor); });
            break;
        case AccionTecla::Carta:
            tomada = e.clicCarta && Entrega([&] { e.clicCarta(accion.valor); });
            break;
        case AccionTecla::Descarte:
            tomada = Entrega(e.hechoDescarte);
            break;
        case AccionTecla::Pausa:
            tomada = Entrega(e.clicPausa);
            break;
        case AccionTecla::Consejo:
            tomada = Entrega(e.clicConsejo);
            break;
        case AccionTecla::Caracter:
            // A typed character also drops the focus, and is pressed and released as an option is.
            interaccion_.foco = -1;
            tomada = e.tecla && Entrega([&] { ClicYSuelta(e.tecla, accion.valor); });
            break;
        case AccionTecla::Nada:
            tomada = false;
            break;
    }
    // QKeySequence gives a readable name even to keys without text, such as Up.
    if (!tomada) Pierde("la tecla " + QKeySequence(evento->key()).toString().toStdString());
    update();
}

void VentanaMesa::changeEvent(QEvent* evento)
{
    // Minimising or maximising need not change the size, so the state is read here as well as in
    // resizeEvent.
    if (evento->type() == QEvent::WindowStateChange) ActualizaEstado();
    VentanaPrograma::changeEvent(evento);
}

void VentanaMesa::OrdenDeCierre()
{
    // The window is not closed here: the order is passed on and alCerrar decides what follows.
    Entrega(alCerrar);
}
