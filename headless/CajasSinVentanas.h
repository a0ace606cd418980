// The message windows without windows: each is recorded and answered at once;
// a question takes the next answer given, or ACEPTAR.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "headless/TrazaMesa.h"
#include "plataforma/CajasMensaje.h"

class CajasSinVentanas : public CajasMensaje {
  public:
    struct AvisoMostrado {
        int tipo;
        std::string texto;
    };

    explicit CajasSinVentanas(TrazaMesa& traza) : traza_(traza) {}

    void ConectaEntradaCajas(EntradaCajas entrada) override { entrada_ = std::move(entrada); }
    void MuestraAviso(TipoMensaje tipo, const std::string& texto) override;
    void CierraAviso() override {}
    void MuestraPregunta(TipoMensaje tipo, const std::string& texto) override;
    void CierraPregunta() override {}
    void MuestraInformacion(const std::string& texto) override;
    void ProgresoInformacion(int porcentaje) override;
    void CierraInformacion() override;
    void MuestraMensaje(const std::string& texto, const std::string& version) override;
    void OcultaMensaje() override {}
    void MensajeCritico(const std::string& texto) override;

    // Answers for the next questions; with none left a question gets ACEPTAR.
    void RespondePreguntas(std::deque<bool> respuestas) { respuestas_ = std::move(respuestas); }
    // The alerts shown while the table is recorded.
    const std::vector<AvisoMostrado>& Avisos() const { return avisos_; }
    const std::vector<std::string>& MensajesCriticos() const { return criticos_; }

  private:
    TrazaMesa& traza_;
    EntradaCajas entrada_;
    std::vector<AvisoMostrado> avisos_;
    std::vector<std::string> criticos_;
    std::deque<bool> respuestas_;
};
