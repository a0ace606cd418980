// The real load window on an X server of its own: every command is reached
// with the keyboard and the mouse, the close box and Escape cancel, and each
// lands on its function of the core (a headless game underneath).
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ComunPruebas.h"
#include "comun_qt/Servidores.h"
#include "shell/qt/VentanaCargaQt.h"

namespace fs = std::filesystem;

namespace {

QApplication* Aplicacion()
{
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    return new QApplication(argc, argv);
}

}  // namespace

TEST(VentanaCargaQt, CadaOrdenSeAlcanzaConTecladoYRatonYLlegaASuFuncion)
{
    ServidorX pantalla(1024, 768);
    if (!pantalla.Arrancado()) GTEST_SKIP() << "sin Xvfb";
    ::setenv("DISPLAY", pantalla.Display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::unique_ptr<QApplication> aplicacion(Aplicacion());

    MesaDePrueba mesa;
    Juego& j = mesa.juego;
    fs::create_directories(j.carpetas.partidas);
    for (const char* n : {"Mus-2025-01-05_0.sav", "Mus-2025-01-05_1.sav", "Mus-2025-01-06_0.sav"})
        std::ofstream(j.carpetas.partidas + n) << "x";
    j.partida.PartidaEnMarcha = true;  // a load stops before playing
    // The command leaves the match it chose to the routine that opened the window.
    const auto elegida = [&](const std::string& nombre) {
        const PartidasSalvadas& s = j.partidasSalvadas;
        return s.CierraVentanaCarga && s.eleccion == PartidasSalvadas::Eleccion::Cargar &&
               s.elegida == nombre;
    };

    VentanaCargaQt ventana(j, std::string(BORINDA_RECURSOS_CONSTRUIDOS) + "/Imagenes/");
    ventana.Muestra(ContenidoCarga(j));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(ventana.windowTitle(), "Cargar Partida salvada");
    EXPECT_EQ(ventana.Lista()->count(), 3);
    if (const char* capturas = std::getenv("BORINDA_CAPTURAS")) {
        QTest::qWait(200);  // only for pictures: the last paint is in
        ventana.grab().save(QString::fromUtf8(capturas) + "/carga.png");
    }

    // Tab goes from the list through the four commands, Shift+Tab back.
    const std::vector<OrdenCarga> ordenes = {OrdenCarga::Cargar, OrdenCarga::Nueva,
                                             OrdenCarga::Borrar, OrdenCarga::Cancelar};
    // Without a window manager the activation, and the focus with it, come a moment later.
    ventana.activateWindow();
    for (int i = 0; i < 100 && QApplication::focusWidget() != ventana.Lista(); ++i)
        QTest::qWait(20);
    ASSERT_EQ(QApplication::focusWidget(), ventana.Lista());
    for (const OrdenCarga o : ordenes) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QPushButton* rotulo = ventana.Rotulo(o);
        EXPECT_EQ(QApplication::focusWidget(), rotulo);
        EXPECT_EQ(rotulo->accessibleName(), rotulo->text().trimmed());
        EXPECT_EQ(ventana.Icono(o)->accessibleName(), rotulo->accessibleName());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), ventana.Rotulo(OrdenCarga::Borrar));

    // Cancelling: Space on the label, a click on its icon, Escape, the close box.
    const std::vector<std::function<void()>> cancelaciones = {
        [&] {
            ventana.Rotulo(OrdenCarga::Cancelar)->setFocus();
            QTest::keyClick(ventana.Rotulo(OrdenCarga::Cancelar), Qt::Key_Space);
        },
        [&] { QTest::mouseClick(ventana.Icono(OrdenCarga::Cancelar), Qt::LeftButton); },
        [&] { QTest::keyClick(ventana.Lista(), Qt::Key_Escape); },
        [&] { EXPECT_FALSE(ventana.close()); },
    };
    for (std::size_t i = 0; i < cancelaciones.size(); ++i) {
        j.partidasSalvadas.CierraVentanaCarga = false;
        j.partidasSalvadas.VentanaCargaAbierta = true;
        cancelaciones[i]();
        EXPECT_TRUE(j.partidasSalvadas.CierraVentanaCarga) << i;
        EXPECT_FALSE(j.partidasSalvadas.VentanaCargaAbierta) << i;
        EXPECT_TRUE(ventana.isVisible()) << i;  // the wait closes it
    }

    // The entry that shows as chosen when the window opens, the first, is
    // chosen: Enter on " Cargar partida seleccionada " loads it.
    QListWidget* lista = ventana.Lista();
    ASSERT_NE(lista->currentItem(), nullptr);
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_EQ(lista->selectedItems(), QList<QListWidgetItem*>{lista->currentItem()});
    ventana.Rotulo(OrdenCarga::Cargar)->setFocus();
    QTest::keyClick(ventana.Rotulo(OrdenCarga::Cargar), Qt::Key_Return);
    EXPECT_TRUE(elegida("Mus-2025-01-05_0.sav"));
    EXPECT_FALSE(ventana.isVisible());

    // With that entry unchosen (Ctrl and a click), loading names none.
    j.partidasSalvadas.eleccion = PartidasSalvadas::Eleccion::Ninguna;
    ventana.Muestra(ContenidoCarga(j));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    EXPECT_EQ(lista->currentRow(), 0);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      lista->visualItemRect(lista->item(0)).center());
    ASSERT_TRUE(lista->selectedItems().isEmpty());
    QTest::mouseClick(ventana.Rotulo(OrdenCarga::Cargar), Qt::LeftButton);
    EXPECT_TRUE(elegida(""));

    // A double click on an entry loads it.
    j.partidasSalvadas.eleccion = PartidasSalvadas::Eleccion::Ninguna;
    ventana.Muestra(ContenidoCarga(j));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QRect segunda = lista->visualItemRect(lista->item(1));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, segunda.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, segunda.center());
    EXPECT_TRUE(elegida("Mus-2025-01-05_1.sav"));
    EXPECT_FALSE(ventana.isVisible());
}
