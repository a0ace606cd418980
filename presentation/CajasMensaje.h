// The message windows: the self-closing information box, the question, the
// alert, the floating message and the critical box. One of each at a time.
#pragma once

#include <string>

// The kind of an alert or a question, which picks its picture: attention,
// cross, information, or the question mark. The values are the game's codes.
enum class TipoMensaje : int {
    Informacion = 0,
    Atencion = 1,
    Pregunta = 2,
    Cruz = 3,
    Imagen = 10,  // an alert with the information picture
};

class CajasMensaje {
  public:
    virtual ~CajasMensaje() = default;

    // Modal alert; blocks until closed.
    virtual void Aviso(TipoMensaje tipo, const std::string& texto) = 0;
    // The modal box with the critical-error icon.
    virtual void MensajeCritico(const std::string& texto) = 0;
    // Shows the information box and returns; the core times and closes it.
    virtual void MuestraInformacion(const std::string& texto) = 0;
    // The information box's progress bar, percent 0..100, and its closing.
    virtual void ProgresoInformacion(int porcentaje) = 0;
    virtual void CierraInformacion() = 0;
    // The floating message, shown without waiting, and its hiding.
    virtual void MuestraMensaje(const std::string& texto) = 0;
    virtual void OcultaMensaje() = 0;
    // Modal question: true for ACEPTAR, false for CANCELAR.
    virtual bool Pregunta(TipoMensaje tipo, const std::string& texto) = 0;
};
