/*
 * Sends each show, progress and close request to the window of its class of box. Ventana is the
 * one road to those windows: it makes a missing one with the current picture folder, keeps it in
 * ventanas_ and ties its answer to entrada_. An answer therefore travels from the window through
 * alResponder to whichever callback ConectaEntradaCajas stored last.
 */
#include "presentation/qt/CajasQt.h"

#include <QMessageBox>

CajasQt::CajasQt(std::string carpetaImagenes) : carpetaImagenes_(std::move(carpetaImagenes)) {}

CajasQt::~CajasQt() = default;

void CajasQt::PonCarpetaImagenes(std::string carpeta)
{
    // Stored before the loop, so windows made later start with the new folder too; slots still
    // empty are skipped.
    carpetaImagenes_ = std::move(carpeta);
    for (auto& ventana : ventanas_)
        if (ventana) ventana->PonCarpetaImagenes(carpetaImagenes_);
}

VentanaCaja& CajasQt::Ventana(ClaseCaja clase)
{
    // The enum value is the index, so ClaseCaja has to stay within 0 to 3. The reference lets the
    // assignment below fill the slot itself.
    auto& ventana = ventanas_[static_cast<int>(clase)];
    if (ventana) return *ventana;
    ventana = std::make_unique<VentanaCaja>(clase, carpetaImagenes_);
    // Through this object, so the entry the core handed last is the one used.
    ventana->alResponder = [this, clase](bool aceptar) {
        switch (clase) {
            case ClaseCaja::Informacion:
                if (entrada_.clicInformacion) entrada_.clicInformacion();
                break;
            case ClaseCaja::Pregunta:
                if (entrada_.respuestaPregunta) entrada_.respuestaPregunta(aceptar);
                break;
            case ClaseCaja::Aviso:
                if (entrada_.avisoLeido) entrada_.avisoLeido();
                break;
            case ClaseCaja::Mensaje:
                break;
        }
    };
    return *ventana;
}

void CajasQt::MuestraAviso(TipoMensaje tipo, const std::string& texto)
{
    Ventana(ClaseCaja::Aviso).Muestra(tipo, texto);
}

void CajasQt::CierraAviso()
{
    Ventana(ClaseCaja::Aviso).Oculta();
}

void CajasQt::MuestraPregunta(TipoMensaje tipo, const std::string& texto)
{
    Ventana(ClaseCaja::Pregunta).Muestra(tipo, texto);
}

void CajasQt::CierraPregunta()
{
    Ventana(ClaseCaja::Pregunta).Oculta();
}

void CajasQt::MuestraInformacion(const std::string& texto)
{
    Ventana(ClaseCaja::Informacion).Muestra(TipoMensaje::Informacion, texto);
}

void CajasQt::ProgresoInformacion(int porcentaje)
{
    Ventana(ClaseCaja::Informacion).Progreso(porcentaje);
}

void CajasQt::CierraInformacion()
{
    Ventana(ClaseCaja::Informacion).Oculta();
}

void CajasQt::MuestraMensaje(const std::string& texto, const std::string& version)
{
    Ventana(ClaseCaja::Mensaje).Muestra(TipoMensaje::Informacion, texto, version);
}

void CajasQt::OcultaMensaje()
{
    // Looks at the slot first, so hiding a message that was never shown does not build a window
    // just to hide it.
    if (ventanas_[static_cast<int>(ClaseCaja::Mensaje)]) Ventana(ClaseCaja::Mensaje).Oculta();
}

void CajasQt::MensajeCritico(const std::string& texto)
{
    QMessageBox::critical(nullptr, QStringLiteral("Borinda"), QString::fromStdString(texto));
}
