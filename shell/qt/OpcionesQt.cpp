/*
 * Shows the options screen and passes its clicks to the core. The constructor makes the controls
 * with most texts and pictures still empty, the Pon methods fill them, and Coloca sizes them each
 * time Muestra opens the window; Cierra just hides it, so the contents last until the next
 * showing. Buttons are kept in maps by option or order, and the three other players in an array by
 * seat minus one. The size of the name letters, set by Coloca, is shared with PonJugador, which
 * fits each new name from it.
 */
#include "shell/qt/OpcionesQt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/Juego.h"
#include "presentation/Escala.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/Escritorio.h"
#include "shell/AspectoOpciones.h"
#include "shell/CajaNombre.h"
#include "shell/MenuPrincipal.h"
#include "shell/qt/BarraDibujada.h"
#include "shell/qt/ControlesVentana.h"

namespace {

constexpr const char* kEstiloGrupo = "color: rgb(255, 255, 160); background: transparent";

QString Texto(const char* texto)
{
    return QString::fromUtf8(texto);
}

// A text that does not change while the program runs, with its place in the design and its size in
// points.
struct TextoFijo {
    const char* texto;
    Rectangulo lugar;
    double puntos;
};

// The rows and the labels in fijos_ go by the same index, so a new text needs just a row here.
const TextoFijo kTextosFijos[] = {
    {kCabeceraOpciones, kLugarCabeceraOpciones, kPuntosCabeceraOpciones},
    {kGrupoOpcionesPartida, kLugarGrupoPartidaOpciones, kPuntosGrupoOpciones},
    {kGrupoOtrasOpciones, kLugarGrupoOtrasOpciones, kPuntosGrupoOpciones},
    {kGrupoJugadores, kLugarGrupoJugadores, kPuntosGrupoOpciones},
    {kGrupoLugar, kLugarGrupoLugar, kPuntosGrupoOpciones},
    {kRotuloDificultadOpciones, kLugarRotuloDificultadOpciones, kPuntosTextoOpciones},
};

}  // namespace

OpcionesQt::OpcionesQt(Juego& juego)
    : VentanaPrograma(GrupoVentana::Otras,
                      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      juego_(juego),
      iconoAyuda_(CreaIcono(this, Texto(kAyudaOpciones))),
      iconoGuardar_(CreaIcono(this, Texto(kGuardarYCerrar))),
      cajaNombre_(CreaCajaNombre(this, juego)),
      barraDificultad_(new BarraDibujada(this)),
      porcentaje_(new QLabel(this)),
      descripcion_(new QLabel(this)),
      version_(new QLabel(this))
{
    setWindowTitle(Texto(kTituloOpciones));
    for (const LugarOpcionPantalla& lugar : kLugaresOpciones) {
        const OpcionPantalla opcion = lugar.opcion;
        // Option buttons start without text, tooltip or picture; PonOpcion supplies them.
        QPushButton* rotulo = CreaRotuloSonoro(this, {}, juego_);
        QPushButton* icono = CreaIcono(this, {});
        // Label and icon run the same option here, unlike the main menu, where an icon may have
        // its own order.
        for (QPushButton* boton : {rotulo, icono})
            connect(boton, &QPushButton::clicked, this, [this, opcion] {
                Entrega([this, opcion] { ClicOpcion(juego_, opcion); }, "la pantalla de opciones");
            });
        rotulos_[opcion] = rotulo;
        iconos_[opcion] = icono;
    }
    const std::pair<OrdenOpciones, const char*> ordenes[] = {
        {OrdenOpciones::RotuloNombre, kRotuloNombre},     {OrdenOpciones::Ayuda, kAyudaOpciones},
        {OrdenOpciones::GuardarYCerrar, kGuardarYCerrar}, {OrdenOpciones::Escenario, ""},
        {OrdenOpciones::ExperienciaCompanero, ""},
    };
    // The icons of help and of saving are separate members, connected below to the same orders as
    // these labels.
    for (const auto& [orden, texto] : ordenes) {
        QPushButton* rotulo = CreaRotuloSonoro(this, Texto(texto), juego_);
        connect(rotulo, &QPushButton::clicked, this, [this, orden = orden] { Ejecuta(orden); });
        ordenes_[orden] = rotulo;
    }
    connect(iconoAyuda_, &QPushButton::clicked, this, [this] { Ejecuta(OrdenOpciones::Ayuda); });
    connect(iconoGuardar_, &QPushButton::clicked, this,
            [this] { Ejecuta(OrdenOpciones::GuardarYCerrar); });
    QPushButton* escenario = ordenes_[OrdenOpciones::Escenario];
    escenario->setToolTip(Texto(kConsejoLugar));
    // The scene's button shows a picture and no text, so it takes its accessible name from the
    // group's heading.
    escenario->setAccessibleName(Texto(kGrupoLugar));
    // This button has no text either; its name joins the two labels, trimmed of the blanks that
    // serve the layout.
    ordenes_[OrdenOpciones::ExperienciaCompanero]->setAccessibleName(
        Texto(kCompanero).trimmed() + QStringLiteral(", ") + Texto(kRotuloExperiencia).trimmed());

    for (const TextoFijo& t : kTextosFijos) {
        auto* etiqueta = new QLabel(Texto(t.texto), this);
        // The size tells headings from plain text. Comparing doubles for equality works because
        // the table copies the very same constant; giving headings that size would turn them
        // white.
        etiqueta->setStyleSheet(QString::fromLatin1(
            t.puntos == kPuntosTextoOpciones ? kEstiloTextoBlanco : kEstiloGrupo));
        fijos_.push_back(etiqueta);
    }
    ConsolaEnVersion(version_, juego_);
    for (QLabel* etiqueta : {porcentaje_, descripcion_, version_})
        etiqueta->setStyleSheet(QString::fromLatin1(kEstiloTextoBlanco));
    descripcion_->setWordWrap(true);
    descripcion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreaJugadores();
}

void OpcionesQt::CreaJugadores()
{
    for (int asiento = 1; asiento <= 3; ++asiento) {
        Jugador& j = jugadores_[static_cast<std::size_t>(asiento - 1)];
        // Seat 2 is the partner; seats 1 and 3 are the opposing pair.
        j.pareja = new QLabel(Texto(asiento == 2 ? kCompanero : kParejaContraria), this);
        j.retrato = CreaIcono(this, Texto(kConsejoRetrato));
        // A portrait has no command label beside it, so it must take the focus itself to be
        // reached by keyboard.
        j.retrato->setFocusPolicy(Qt::StrongFocus);
        connect(j.retrato, &QPushButton::clicked, this, [this, asiento] {
            Entrega([this, asiento] { ClicJugadorOpciones(juego_, asiento); },
                    "la pantalla de opciones");
        });
        j.nombre = new QLabel(this);
        j.experiencia = new QLabel(Texto(kRotuloExperiencia), this);
        j.nombre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        j.nombre->setWordWrap(true);  // a long name takes a third line
        j.barra = new BarraDibujada(this);
        for (QLabel* etiqueta : {j.pareja, j.nombre, j.experiencia})
            etiqueta->setStyleSheet(QString::fromLatin1(kEstiloTextoBlanco));
    }
}

QLabel* OpcionesQt::NombreJugador(int asiento) const
{
    // A seat outside 1 to 3 throws std::out_of_range, while PonJugador ignores it.
    return jugadores_.at(static_cast<std::size_t>(asiento - 1)).nombre;
}

QPushButton* OpcionesQt::Retrato(int asiento) const
{
    return jugadores_.at(static_cast<std::size_t>(asiento - 1)).retrato;
}

void OpcionesQt::PonOpcion(OpcionPantalla opcion, const std::string& texto,
                           const std::string& imagen, const std::string& consejo)
{
    const QString rotulo = QString::fromStdString(texto);
    // The option must be one of kLugaresOpciones: the constructor made buttons for those, and []
    // would give a null pointer for another.
    for (QPushButton* boton : {rotulos_[opcion], iconos_[opcion]}) {
        boton->setToolTip(QString::fromStdString(consejo));
        // The accessible name drops the outer blanks, while the visible text below keeps them.
        boton->setAccessibleName(rotulo.trimmed());
    }
    rotulos_[opcion]->setText(rotulo);
    iconos_[opcion]->setIcon(QIcon(Dibujo(juego_, imagen)));
}

void OpcionesQt::PonJugador(int asiento, const std::string& imagen, const std::string& nombre,
                            const std::string& consejo, int experiencia)
{
    // Other seats have no column on this screen and are ignored.
    if (asiento < 1 || asiento > 3) return;
    Jugador& j = jugadores_[static_cast<std::size_t>(asiento - 1)];
    j.retrato->setIcon(QIcon(Dibujo(juego_, imagen)));
    j.retrato->setToolTip(QString::fromStdString(consejo));
    j.retrato->setAccessibleName(QString::fromStdString(consejo));
    // The caption takes the first line and the name starts on the second, so the box must hold at
    // least two lines.
    j.nombre->setText(Texto(kRotuloNombreJugador) + QLatin1Char('\n') +
                      QString::fromStdString(nombre));
    // Fitting starts again from the full size each time, so a short name after a long one gets its
    // large letters back.
    AjustaLetraAlTexto(j.nombre, pixelesNombre_);
    j.barra->PonValor(experiencia, 100);
}

void OpcionesQt::PonEscenario(const std::string& imagen, const std::string& descripcion)
{
    QPushButton* escenario = ordenes_[OrdenOpciones::Escenario];
    escenario->setIcon(QIcon(Dibujo(juego_, imagen)));
    descripcion_->setText(QString::fromStdString(descripcion));
}

void OpcionesQt::PonDificultad(int dificultad, const std::string& texto)
{
    // The same scale of 200 as the difficulty bar of the main menu.
    barraDificultad_->PonValor(dificultad, 200);
    porcentaje_->setText(QString::fromStdString(texto));
}

// The leading colons reach the shared function; without them the name would mean this method.
void OpcionesQt::PonCajaNombre(const std::string& nombre)
{
    ::PonCajaNombre(cajaNombre_, nombre);
}

void OpcionesQt::PonVersion(const std::string& texto)
{
    version_->setText(QString::fromStdString(texto));
}

void OpcionesQt::Muestra()
{
    // Laid out before it is shown, so the window does not appear with controls in old places.
    Coloca();
    SobreLaDeFondo(*this);
    show();
    TraeAlFrente(*this);
    // The keyboard starts on the same option at each opening, wherever the focus was when the
    // screen closed.
    rotulos_[OpcionPantalla::Piedras]->setFocus();
}

void OpcionesQt::Cierra()
{
    // Hidden first, so that this window no longer holds the keyboard when it is given back.
    hide();
    DevuelveElTeclado(*this);
}

void OpcionesQt::Coloca()
{
    // Sizes and fonts below depend on these factors, so this call comes first.
    const FactoresEscala f = ColocaFija(kVentanaOpciones, kDegradadoOpciones);

    const Colocador en{f};
    // Uses the same points as the name labels below, and must be set before their letters are
    // fitted.
    pixelesNombre_ = PixelesFuente(kPuntosPequenosOpciones, f);
    for (const LugarOpcionPantalla& lugar : kLugaresOpciones) {
        en.Texto(rotulos_[lugar.opcion], lugar.rotulo, kPuntosTextoOpciones);
        en.Icono(iconos_[lugar.opcion], lugar.icono);
    }
    // Index i means the same text in both lists, since the constructor filled fijos_ in the
    // table's order.
    for (std::size_t i = 0; i < fijos_.size(); ++i)
        en.Texto(fijos_[i], kTextosFijos[i].lugar, kTextosFijos[i].puntos);
    en.Texto(ordenes_[OrdenOpciones::RotuloNombre], kLugarRotuloNombreOpciones,
             kPuntosTextoOpciones);
    en.Texto(cajaNombre_, kLugarCajaNombreOpciones, kPuntosTextoOpciones);
    barraDificultad_->setGeometry(ARect(ControlAPixeles(kLugarBarraDificultadOpciones, f)));
    en.Texto(porcentaje_, kLugarPorcentajeOpciones, kPuntosTextoOpciones);
    // Fetched once and shared by the difficulty bar and the three experience bars.
    const QPixmap fondoBarra = Dibujo(juego_, ImagenFondoBarra());
    barraDificultad_->PonDibujos(fondoBarra, Dibujo(juego_, ImagenBarraProgreso(BarraVerde)));
    for (int asiento = 1; asiento <= 3; ++asiento) {
        Jugador& j = jugadores_[static_cast<std::size_t>(asiento - 1)];
        en.Texto(j.pareja, LugarColumnaJugador(asiento, kPareja, 250), kPuntosPequenosOpciones);
        Rectangulo retrato = LugarColumnaJugador(asiento, kRetratoArriba, kRetratoAlto);
        // The column's own width does not suit a portrait, so it is replaced before placing; Icono
        // then sizes the picture to the button.
        retrato.ancho = kRetratoAncho;
        en.Icono(j.retrato, retrato);
        en.Texto(j.nombre, LugarColumnaJugador(asiento, kNombreArriba, 440),
                 kPuntosPequenosOpciones);
        // Texto has just put the letters back to full size, so a long name must be shrunk again,
        // now against its new box.
        AjustaLetraAlTexto(j.nombre, pixelesNombre_);
        en.Texto(j.experiencia, LugarColumnaJugador(asiento, kExperienciaArriba, 230),
                 kPuntosPequenosOpciones);
        const Rectangulo barra = LugarColumnaJugador(asiento, kBarraExperienciaArriba, 160);
        j.barra->setGeometry(ARect(ControlAPixeles(barra, f)));
        // Experience is drawn in blue, apart from the green of the difficulty.
        j.barra->PonDibujos(fondoBarra, Dibujo(juego_, ImagenBarraProgreso(BarraAzul)));
        // The partner's bar is also a command: over it lies its invisible button.
        if (asiento == 2)
            ordenes_[OrdenOpciones::ExperienciaCompanero]->setGeometry(j.barra->geometry());
    }
    // Placed as an icon, not as a text, because the scene's miniature fills the whole button.
    en.Icono(ordenes_[OrdenOpciones::Escenario], kLugarMiniatura);
    en.Texto(descripcion_, kLugarDescripcion, kPuntosPequenosOpciones);
    en.Texto(ordenes_[OrdenOpciones::Ayuda], kLugarRotuloAyudaOpciones, kPuntosTextoOpciones);
    en.Icono(iconoAyuda_, kLugarIconoAyudaOpciones);
    iconoAyuda_->setIcon(QIcon(Dibujo(juego_, ImagenIconoMenu(MenuAyuda))));
    en.Texto(ordenes_[OrdenOpciones::GuardarYCerrar], kLugarRotuloGuardar, kPuntosTextoOpciones);
    en.Icono(iconoGuardar_, kLugarIconoGuardar);
    iconoGuardar_->setIcon(QIcon(Dibujo(juego_, ImagenIconoMenu(MenuGuardarCerrar))));
    en.Texto(version_, kLugarVersionOpciones, kPuntosPequenosOpciones);
}

void OpcionesQt::Ejecuta(OrdenOpciones orden)
{
    // The order is captured by value, so the closure does not depend on the click handler that
    // made it.
    Entrega([this, orden] { OrdenDeOpciones(juego_, orden); }, "la pantalla de opciones");
}

void OpcionesQt::OrdenDeCierre()
{
    // No close box; a desktop that closes it anyway saves and closes.
    Ejecuta(OrdenOpciones::GuardarYCerrar);
}
