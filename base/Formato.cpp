/*
 * Builds the shared display texts. Each public routine runs its body through Protegido, so an
 * exception is logged under the routine's tag and the caller gets an empty string.
 */
#include "base/Formato.h"

#include <cmath>
#include <cstdio>

#include "base/Errores.h"
#include "base/Juego.h"

namespace {

constexpr const char* kMeses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                  "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

std::string ConMiles(long long entero)
{
    std::string digitos = std::to_string(entero);
    // Goes from right to left, so a point put in does not move the places still to visit: 1234567
    // gets one at 4, then at 1, giving 1.234.567. The number must not be negative, since -123
    // would become -.123.
    for (int i = static_cast<int>(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, ".");
    return digitos;
}

}  // namespace

std::string FormatoNumero(Juego& juego, double valor, int decimales)
{
    return Protegido(juego, "RED", [&] {
        decimales = decimales < 0 ? 0 : decimales > 4 ? 4 : decimales;
        const bool negativo = valor < 0;
        const double absoluto = std::fabs(valor);
        long long entero = 0;
        long long fraccion = 0;
        long long escala = 1;
        for (int i = 0; i < decimales; ++i)
            escala *= 10;
        if (decimales == 0) {
            entero = static_cast<long long>(absoluto + 0.5);
        } else {
            entero = static_cast<long long>(absoluto);
            fraccion = static_cast<long long>((absoluto - entero) * escala + 0.5);
            // Rounding can fill a whole unit: 2.999 with two decimals gives 99.9 + 0.5, cut to
            // 100. Without the carry the text would be 2,100 instead of 3,00.
            if (fraccion >= escala) {
                ++entero;
                fraccion = 0;
            }
        }
        std::string texto = (negativo ? "-" : "") + ConMiles(entero);
        if (decimales > 0) {
            char cifras[24];
            // Zeros on the left keep the decimal places: 3.05 with two decimals leaves a fraccion
            // of 5, written as 05.
            std::snprintf(cifras, sizeof cifras, "%0*lld", decimales, fraccion);
            texto += std::string(",") + cifras;
        }
        return texto;
    });
}

std::string TextoFecha(Juego& juego, int estilo)
{
    return Protegido(juego, "FA", [&] {
        const MomentoLocal hoy = juego.plataforma.sistema.Ahora();
        char texto[32];
        switch (estilo) {
            case 1:
                std::snprintf(texto, sizeof texto, "%02d-%02d-%04d", hoy.dia, hoy.mes, hoy.anio);
                break;
            case 2:
                std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", hoy.anio, hoy.mes, hoy.dia);
                break;
            // Takes 0 and any style other than 1 and 2. Months count from 1 and the table from 0,
            // so month 1 reads Ene.
            default:
                std::snprintf(texto, sizeof texto, "%d-%s-%04d", hoy.dia, kMeses[hoy.mes - 1],
                              hoy.anio);
        }
        return std::string(texto);
    });
}

std::string TextoVersion(Juego& juego)
{
    return Protegido(juego, "TVBDA", [] { return std::string("Versión 2025-01. Enero 2025"); });
}
