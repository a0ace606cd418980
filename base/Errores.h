// Error reports. Inside the program a failure is an exception; each routine
// that has a location tag runs its body through Protegido, which turns an
// escaping exception into the pending error, reports it with the tag and
// returns the routine's neutral result, so the caller goes on.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/ErrorBorinda.h"
#include "plataforma/RelojYSistema.h"

struct Juego;

// The error a trap has caught and not yet reported. An empty field is filled
// with its default when the report line is written.
struct ErrorPendiente {
    bool activo = false;
    std::string numero;
    std::string origen;
    std::string descripcion;
};

enum class GravedadError { NoCritico, Critico };

// "*** ERROR ***  " + kind + tag + ". #" + number + ... as both reporters write it.
std::string LineaInformeError(GravedadError gravedad, std::string_view etiqueta,
                              const ErrorPendiente& error);

// Makes the exception being handled the pending error. Call only inside a catch.
void AnotaExcepcionActual(Juego& juego);

// Writes the pending error's report to the event log, then clears it; with no
// pending error writes nothing.
void ErrorNoCritico(Juego& juego, std::string_view etiqueta);

// Reports to both logs and to the user, then ends the program. Never returns.
[[noreturn]] void ErrorCritico(Juego& juego, std::string_view texto);

// Runs cuerpo; an exception escaping it is reported under etiqueta and
// neutro is returned instead. ProgramaTerminado always passes through.
template <class Cuerpo, class Resultado = std::invoke_result_t<Cuerpo&>>
Resultado Protegido(Juego& juego, std::string_view etiqueta, Cuerpo&& cuerpo,
                    Resultado neutro = Resultado{})
{
    try {
        return cuerpo();
    } catch (const ProgramaTerminado&) {
        throw;
    } catch (...) {
        AnotaExcepcionActual(juego);
        ErrorNoCritico(juego, etiqueta);
        return neutro;
    }
}

template <class Cuerpo>
requires std::is_void_v<std::invoke_result_t<Cuerpo&>>
void Protegido(Juego& juego, std::string_view etiqueta, Cuerpo&& cuerpo)
{
    try {
        cuerpo();
    } catch (const ProgramaTerminado&) {
        throw;
    } catch (...) {
        AnotaExcepcionActual(juego);
        ErrorNoCritico(juego, etiqueta);
    }
}
