// The table on the desktop: the record of what it shows, painted by the
// table window. The window is made on first use, so the platform can be
// built before a match needs it.
#pragma once

#include <memory>
#include <string>

#include "presentation/VistaMesaDibujada.h"
#include "presentation/qt/VentanaMesa.h"

class MesaDibujadaQt : public VistaMesaDibujada {
  public:
    // The folder that holds "Imagenes/"; read when the window is made.
    void PonCarpetaInstalacion(std::string carpeta) { carpeta_ = std::move(carpeta); }
    VentanaMesa& Ventana()
    {
        if (!ventana_)
            ventana_ = std::make_unique<VentanaMesa>(
                Dibujo(), [this]() -> const EntradaMesa& { return Entrada(); }, carpeta_);
        return *ventana_;
    }
    EstadoVentana EstadoVentanaMesa() const override
    {
        return ventana_ ? ventana_->Estado() : VistaMesaDibujada::EstadoVentanaMesa();
    }
    void PonEstadoVentanaMesa(EstadoVentana estado) override
    {
        VistaMesaDibujada::PonEstadoVentanaMesa(estado);
        if (!ventana_) return;
        if (estado == EstadoVentana::Minimizada)
            ventana_->Oculta();
        else if (estado == EstadoVentana::Maximizada)
            ventana_->MuestraMaximizada();
        else
            ventana_->showNormal();
    }

  protected:
    // Painted when Qt next runs its events: many changes, one repaint.
    void Cambia() override
    {
        if (ventana_) ventana_->update();
    }

  private:
    std::string carpeta_;
    std::unique_ptr<VentanaMesa> ventana_;
};
