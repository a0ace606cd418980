// The message windows: the self-closing information box, the question, the
// alert, the floating message and the critical box. One of each at a time.
// A platform only shows and hides them: the core waits for their answers,
// which come back through EntradaCajas.
#pragma once

#include <functional>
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

// Where the boxes' clicks and keys go; the platform calls these from
// ProcesaEventos, as a window calls its handlers.
struct EntradaCajas {
    std::function<void()> clicInformacion;                // the information box
    std::function<void(bool aceptar)> respuestaPregunta;  // Aceptar or Cancelar
    std::function<void()> avisoLeido;                     // the alert's Aceptar
};

class CajasMensaje {
  public:
    virtual ~CajasMensaje() = default;

    // Handed again before every box, so a platform never keeps an older one.
    virtual void ConectaEntradaCajas(EntradaCajas entrada) = 0;

    // Each shows its box and returns at once.
    virtual void MuestraAviso(TipoMensaje tipo, const std::string& texto) = 0;
    virtual void CierraAviso() = 0;
    virtual void MuestraPregunta(TipoMensaje tipo, const std::string& texto) = 0;
    virtual void CierraPregunta() = 0;
    virtual void MuestraInformacion(const std::string& texto) = 0;
    // The information box's progress bar, percent 0..100.
    virtual void ProgresoInformacion(int porcentaje) = 0;
    virtual void CierraInformacion() = 0;
    // The floating message, shown without waiting, with the version line
    // below its text; and its hiding.
    virtual void MuestraMensaje(const std::string& texto, const std::string& version) = 0;
    virtual void OcultaMensaje() = 0;

    // The box with the critical-error icon; the one box that blocks on its own.
    virtual void MensajeCritico(const std::string& texto) = 0;
};
