// The message windows on the desktop: one top-level window per box, made on
// first use and only hidden afterwards. They show and hand answers back; the
// core waits on them through Pausa. Only the critical box is modal.
#pragma once

#include <memory>
#include <string>

#include "plataforma/CajasMensaje.h"
#include "presentation/NombresImagenes.h"
#include "presentation/qt/VentanaCaja.h"

class CajasQt : public CajasMensaje {
  public:
    explicit CajasQt(std::string carpetaImagenes = kCarpetaImagenes);
    ~CajasQt() override;

    void ConectaEntradaCajas(EntradaCajas entrada) override { entrada_ = std::move(entrada); }
    void MuestraAviso(TipoMensaje tipo, const std::string& texto) override;
    void CierraAviso() override;
    void MuestraPregunta(TipoMensaje tipo, const std::string& texto) override;
    void CierraPregunta() override;
    void MuestraInformacion(const std::string& texto) override;
    void ProgresoInformacion(int porcentaje) override;
    void CierraInformacion() override;
    void MuestraMensaje(const std::string& texto, const std::string& version) override;
    void OcultaMensaje() override;
    void MensajeCritico(const std::string& texto) override;

    // Where the boxes' pictures are, once the installation is known.
    void PonCarpetaImagenes(std::string carpeta);
    // The window of a box, made if it was not; for tests and screenshots.
    VentanaCaja& Ventana(ClaseCaja clase);

  private:
    std::string carpetaImagenes_;
    EntradaCajas entrada_;
    std::unique_ptr<VentanaCaja> ventanas_[4];
};
