// The message windows on a real X display: the game's routine blocks in Pausa
// while the test clicks and types on the boxes, as a person would, and the
// answer reaches the game through the boxes' entry, on the wall clock as a
// person's clicks come. With BORINDA_CAPTURAS set to a folder, the question
// and the information box are saved there as PNGs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ComunPruebas.h"
#include "base/Formato.h"
#include "comun_qt/EnRutina.h"
#include "comun_qt/Servidores.h"
#include "presentation/ServiciosMesa.h"
#include "presentation/VistaMesaDibujada.h"
#include "presentation/qt/CajasQt.h"
#include "presentation/qt/RelojQt.h"

namespace {

// A game whose boxes are the desktop's; the rest needs no window.
struct JuegoConCajasQt {
    // The body runs once the members below are built, so the temporary folder and the game both
    // exist when the data path is set.
    JuegoConCajasQt()
    {
        std::filesystem::create_directories(carpeta.Ruta() + "Datos");
        juego.carpetas.datos = carpeta.Ruta() + "Datos/";
    }
    // Declaration order is construction order: traza comes before sonido and pintor, and
    // plataforma is built from the parts above it, then juego from plataforma. Destruction runs
    // the other way, so juego goes first.
    CarpetaTemporal carpeta;
    TrazaMesa traza;
    RelojQt reloj;
    CajasQt cajas{std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/" + kCarpetaImagenes};
    VistaMesaDibujada mesa;
    SonidoSinVentanas sonido{traza};
    PintorSinVentanas pintor{traza};
    Plataforma plataforma{reloj, cajas, mesa, sonido, pintor};
    Juego juego{plataforma, 1};
};

class CajasEnPantalla : public ::testing::Test {
  protected:
    // The order matters: Qt reads DISPLAY and QT_QPA_PLATFORM when the QApplication is built, and
    // widgets such as the boxes can only be made after it.
    void SetUp() override
    {
        servidor_ = std::make_unique<ServidorX>(1280, 1024);
        // Skipping here leaves aplicacion_ and m_ null and the test body unrun; TearDown still
        // runs, and resetting a null pointer does nothing.
        if (!servidor_->Arrancado()) GTEST_SKIP() << "sin Xvfb no hay pantalla para las cajas";
        ::setenv("DISPLAY", servidor_->Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        aplicacion_ = std::make_unique<QApplication>(argc_, argv_);
        m_ = std::make_unique<JuegoConCajasQt>();
        // Should a step miss its box, the wait ends here instead of hanging.
        QTimer::singleShot(10000, aplicacion_.get(), [this] {
            // The timer can't tell which box is up, so it releases the three kinds of wait at
            // once.
            vigilante_ = true;
            m_->juego.ventanas.RespuestaNo = true;
            m_->juego.ventanas.AvisoLeido = true;
            m_->juego.ventanas.InformacionAbierta = false;
        });
    }
    void TearDown() override
    {
        // Reverse of SetUp: the boxes go before the QApplication they need, and that before the X
        // server it is connected to.
        m_.reset();
        aplicacion_.reset();
        servidor_.reset();
    }

    VentanaCaja& Ventana(ClaseCaja clase) { return m_->cajas.Ventana(clase); }

    // The leading :: is needed, as this member hides the free function of the same name.
    void EnRutina(const std::function<void()>& rutina) { ::EnRutina(m_->reloj, rutina); }

    // Looks at the accessible name because the visible text carries padding, as in " Aceptar ".
    // Null when no button matches.
    static QPushButton* Boton(QWidget& ventana, const QString& nombre)
    {
        for (QPushButton* b : ventana.findChildren<QPushButton*>())
            if (b->accessibleName() == nombre) return b;
        return nullptr;
    }

    // The whole text must match, so finding a label also proves that its text was not shortened.
    // Null when none does.
    static QLabel* Etiqueta(QWidget& ventana, const QString& texto)
    {
        for (QLabel* l : ventana.findChildren<QLabel*>())
            if (l->text() == texto) return l;
        return nullptr;
    }

    static void Captura(QWidget& ventana, const char* nombre)
    {
        if (const char* carpeta = std::getenv("BORINDA_CAPTURAS"))
            ventana.grab().save(QString(carpeta) + "/" + nombre);
    }

    std::unique_ptr<ServidorX> servidor_;
    // QApplication keeps references to argc and argv, so they live in the fixture, declared before
    // aplicacion_ to outlast it.
    int argc_ = 1;
    char nombre_[8] = "prueba";
    char* argv_[2] = {nombre_, nullptr};
    std::unique_ptr<QApplication> aplicacion_;
    std::unique_ptr<JuegoConCajasQt> m_;
    // Tells a rescued wait from an answered one. A missed Escape would still end with RespuestaNo
    // true, so the answer alone would not show it.
    bool vigilante_ = false;
};

}  // namespace

TEST_F(CajasEnPantalla, PreguntaContestadaConUnClicEnAceptarYOtraConEscape)
{
    QStringList vistos;
    // Set before the question is asked, since Pregunta does not return until answered; the loop
    // inside EnRutina fires it 400 ms later.
    QTimer::singleShot(400, [&] {
        VentanaCaja& v = Ventana(ClaseCaja::Pregunta);
        vistos << v.windowTitle() << (v.isVisible() ? "visible" : "oculta");
        for (QPushButton* b : v.findChildren<QPushButton*>())
            vistos << b->text();
        Captura(v, "caja_pregunta.png");
        if (QPushButton* aceptar = Boton(v, "Aceptar")) QTest::mouseClick(aceptar, Qt::LeftButton);
    });
    bool si = false;
    EnRutina([&] {
        si = Pregunta(m_->juego, TipoMensaje::Pregunta,
                      "La partida ha terminado.\r\n¿Quieres jugar otra partida?");
    });
    EXPECT_TRUE(si);
    EXPECT_EQ(vistos, (QStringList{"Información del MUS", "visible", " Aceptar ", " Cancelar   "}));
    EXPECT_FALSE(Ventana(ClaseCaja::Pregunta).isVisible());

    QTimer::singleShot(300,
                       [&] { QTest::keyClick(&Ventana(ClaseCaja::Pregunta), Qt::Key_Escape); });
    // si is still true from the first question, so false here can only come from this second
    // answer.
    EnRutina([&] { si = Pregunta(m_->juego, TipoMensaje::Atencion, "¿Salvar la partida?"); });
    EXPECT_FALSE(si);
    EXPECT_TRUE(m_->juego.ventanas.RespuestaNo);
    EXPECT_FALSE(vigilante_);
}

TEST_F(CajasEnPantalla, AvisoCerradoConEnterYSuTextoLargoEncogeSinCortarse)
{
    // One word of 700 wide letters has no space to wrap at.
    const std::string largo(700, 'm');
    // Stays 0 if no label holds the full text, which the check above zero then catches.
    int pixeles = 0;
    QTimer::singleShot(300, [&] {
        VentanaCaja& v = Ventana(ClaseCaja::Aviso);
        if (const QLabel* texto = Etiqueta(v, QString::fromStdString(largo)))
            pixeles = texto->font().pixelSize();
        QTest::keyClick(&v, Qt::Key_Return);
    });
    EnRutina([&] { Aviso(m_->juego, TipoMensaje::Cruz, largo); });
    EXPECT_TRUE(m_->juego.ventanas.AvisoLeido);
    VentanaCaja& aviso = Ventana(ClaseCaja::Aviso);
    EXPECT_FALSE(aviso.isVisible());
    EXPECT_EQ(aviso.EntradasPerdidas(), 0);
    // A second Enter reaches a box no longer up: it answers nothing, and says so.
    m_->juego.ventanas.AvisoLeido = false;
    // sendEvent delivers at once, even to a hidden widget, and does not take ownership, so the
    // event can live on the stack and be checked right after.
    QKeyEvent tarde(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&aviso, &tarde);
    EXPECT_FALSE(m_->juego.ventanas.AvisoLeido);
    EXPECT_EQ(aviso.EntradasPerdidas(), 1);
    // 10 points on a 1280 x 1024 screen are 27 pixels; the text took fewer.
    EXPECT_GT(pixeles, 0);
    EXPECT_LT(pixeles, 27);
    EXPECT_FALSE(vigilante_);
}

TEST_F(CajasEnPantalla, UnClicCierraLaInformacionMientrasElJuegoEspera)
{
    const std::string texto =
        "Has pedido mus. Ahora marca las cartas que quieres descartar y pulsa Hecho el descarte.";
    QTimer::singleShot(1200, [&] {
        VentanaCaja& v = Ventana(ClaseCaja::Informacion);
        Captura(v, "caja_informacion.png");
        // geometry() is in the parent's coordinates, so this point falls on the text as long as
        // the label is a direct child of the box. With no label there is no click, and the time
        // limit below fails.
        if (QLabel* etiqueta = Etiqueta(v, QString::fromStdString(texto)))
            QTest::mouseClick(&v, Qt::LeftButton, {}, etiqueta->geometry().center());
    });
    QElapsedTimer reloj;
    reloj.start();
    EnRutina([&] { MuestraInformacion(m_->juego, texto); });
    // Left alone it stays 4.5 s; the click ended the wait at the next pause.
    EXPECT_GE(reloj.elapsed(), 1200);
    // Clicked at about 1200 ms, the wait has some 2300 ms to notice, yet still ends well short of
    // the 4500 ms it would last alone.
    EXPECT_LT(reloj.elapsed(), 3500);
    EXPECT_FALSE(Ventana(ClaseCaja::Informacion).isVisible());
    EXPECT_FALSE(m_->juego.ventanas.InformacionAbierta);
    EXPECT_FALSE(vigilante_);
}

TEST_F(CajasEnPantalla, ElMensajeFlotanteSeVeSinEsperarConLaVersionDebajo)
{
    // Called straight from the test, outside any routine: the call returns with the box still up,
    // so it can be examined without timers.
    MuestraMensaje(m_->juego, "Preparando el escenario, espere un momento...");
    VentanaCaja& v = Ventana(ClaseCaja::Mensaje);
    EXPECT_TRUE(v.isVisible());
    EXPECT_NE(Etiqueta(v, "Preparando el escenario, espere un momento..."), nullptr);
    EXPECT_NE(Etiqueta(v, QString::fromStdString(TextoVersion(m_->juego))), nullptr);
    m_->plataforma.cajas.OcultaMensaje();
    EXPECT_FALSE(v.isVisible());
}
