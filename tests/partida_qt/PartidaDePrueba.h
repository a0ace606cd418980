// What the tests that play through the real windows share: a home and a
// display of their own for the program, the files it leaves, and events
// posted to a window as a person's clicks and keys would arrive.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "comun_qt/Servidores.h"
#include "storage/FicheroAnsi.h"

namespace partida_de_prueba {

namespace fs = std::filesystem;

inline std::string Lee(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Posted, not sent: a handler that waits must not run inside the driver's tick.
inline void Clic(QWidget& w, QPoint p)
{
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &w, new QMouseEvent(tipo, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::LeftButton,
                                tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
}
inline void Tecla(QWidget& w, int tecla, const QString& texto = {})
{
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, texto));
}

// A home of its own for the run (no sound server: the match must play on
// without one), and the display. The program runs in a child process.
class CasaPropia : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!fs::is_directory(BORINDA_RECURSOS_CONSTRUIDOS "/Imagenes"))
            GTEST_SKIP() << "sin recursos generados";
        casa_ = fs::temp_directory_path() / ("borinda-partida-" + std::to_string(getpid()));
        fs::remove_all(casa_);
        fs::create_directories(casa_ / "run");
        fs::permissions(casa_ / "run", fs::perms::owner_all);
        setenv("HOME", casa_.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        setenv("XDG_RUNTIME_DIR", (casa_ / "run").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("PULSE_SERVER", "unix:/nonexistent", 1);
        servidor_ = std::make_unique<ServidorX>(1024, 768);
        if (!servidor_->Arrancado()) GTEST_SKIP() << "sin Xvfb";
        setenv("DISPLAY", servidor_->Display().c_str(), 1);
        informe_ = (casa_ / "informe.txt").string();
        GTEST_FLAG_SET(death_test_style, "fast");
    }
    void TearDown() override
    {
        servidor_.reset();
        if (!casa_.empty() && !HasFailure()) fs::remove_all(casa_);
    }

    // What the driver wrote down.
    std::string Informe() const { return Lee(informe_); }
    // A log of the data folder, wherever the program settled it.
    std::string Registro(const std::string& nombre) const
    {
        for (const auto& e : fs::recursive_directory_iterator(casa_))
            if (e.path().filename() == nombre) return Cp1252AUtf8(Lee(e.path()));
        return {};
    }

    fs::path casa_;
    std::unique_ptr<ServidorX> servidor_;
    std::string informe_;
};

}  // namespace partida_de_prueba
