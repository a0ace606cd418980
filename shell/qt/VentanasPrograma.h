// The program's windows by group, as CierraVentanas closes them: each group
// hides its windows, which stay made for the next time.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "presentation/CierraVentanas.h"

class VentanasPrograma : public CierreVentanas {
  public:
    void PonMenu(QWidget* menu) { menu_ = menu; }
    void PonMesa(QWidget* mesa) { mesa_ = mesa; }
    // Any other window: load, options, exit dialog...
    void AnadeOtra(QWidget* ventana) { otras_.emplace_back(ventana); }
    // Windows that must close by their own command, as their waits end there.
    void AnadeCierre(std::function<void()> cierre) { cierres_.push_back(std::move(cierre)); }

    void CierraMenu() override { Oculta(menu_); }
    void CierraMesa() override { Oculta(mesa_); }
    void CierraOtras() override
    {
        for (const std::function<void()>& cierre : cierres_)
            cierre();
        for (const QPointer<QWidget>& ventana : otras_)
            Oculta(ventana);
    }

  private:
    static void Oculta(QWidget* ventana)
    {
        if (ventana != nullptr) ventana->hide();
    }

    QPointer<QWidget> menu_;
    QPointer<QWidget> mesa_;
    std::vector<QPointer<QWidget>> otras_;
    std::vector<std::function<void()>> cierres_;
};
