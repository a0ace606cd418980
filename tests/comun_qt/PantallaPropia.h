// A fixture for tests of real windows: one X server of the test program's
// own and one application for all its tests (CTest runs each test in a
// process of its own). A test skips when there is no Xvfb.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "comun_qt/Servidores.h"

class PantallaPropia : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        servidor_ = new ServidorX();
        if (!servidor_->Arrancado()) return;
        ::setenv("DISPLAY", servidor_->Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char nombre[] = "pruebas";
        static char* argv[] = {nombre, nullptr};
        aplicacion_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete aplicacion_;
        aplicacion_ = nullptr;
        delete servidor_;
        servidor_ = nullptr;
    }
    static bool HayPantalla() { return aplicacion_ != nullptr; }
    // Without a window manager the activation, and the focus with it, come a
    // moment after the window shows: whether `control` has it within 2 s.
    static bool EsperaFoco(QWidget* control)
    {
        control->window()->activateWindow();
        for (int i = 0; i < 100 && QApplication::focusWidget() != control; ++i)
            QTest::qWait(20);
        return QApplication::focusWidget() == control;
    }

  private:
    static inline ServidorX* servidor_ = nullptr;
    static inline QApplication* aplicacion_ = nullptr;
};
