// A Qt application on an X server of its own, for a test that shows real
// windows; the test is skipped where there is no Xvfb.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "comun_qt/Servidores.h"

class AplicacionEnX : public ::testing::Test {
  protected:
    void SetUp() override
    {
        servidor_ = std::make_unique<ServidorX>(1024, 768);
        if (!servidor_->Arrancado()) GTEST_SKIP() << "sin Xvfb";
        setenv("DISPLAY", servidor_->Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        aplicacion_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override
    {
        aplicacion_.reset();
        servidor_.reset();
    }

    std::unique_ptr<ServidorX> servidor_;

  private:
    int argc_ = 1;
    char nombre_[8] = "pruebas";
    char* argv_[2] = {nombre_, nullptr};
    std::unique_ptr<QApplication> aplicacion_;
};
