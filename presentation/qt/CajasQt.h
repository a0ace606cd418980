// The message windows on the desktop. For now modal QMessageBoxes: the
// information box waits for OK and the floating message is not shown.
#pragma once

#include "presentation/CajasMensaje.h"

class CajasQt : public CajasMensaje {
  public:
    void Aviso(TipoMensaje tipo, const std::string& texto) override;
    void MensajeCritico(const std::string& texto) override;
    void MuestraInformacion(const std::string& texto) override;
    void ProgresoInformacion(int) override {}
    void CierraInformacion() override {}
    void MuestraMensaje(const std::string&) override {}
    void OcultaMensaje() override {}
    bool Pregunta(TipoMensaje tipo, const std::string& texto) override;
};
