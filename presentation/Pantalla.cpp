/*
 * Reads the screen size once and derives from it the type text and the scale factors, stored in
 * juego.sistema for the windows to use.
 */
#include "presentation/Pantalla.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Errores.h"
#include "base/Juego.h"
#include "base/Registro.h"

void CalculaPantalla(Juego& juego)
{
    Protegido(juego, "CPP", [&] {
        InfoSistema& s = juego.sistema;
        const TamanoPantalla pantalla = juego.plataforma.sistema.Pantalla();
        s.anchoPantalla = pantalla.ancho;
        s.altoPantalla = pantalla.alto;
        const std::string evento(kEvento);
        Historial(juego, evento + "Resolución pantalla =" + std::to_string(s.anchoPantalla) + "x" +
                             std::to_string(s.altoPantalla));
        // A height of zero gives a ratio of 0 instead of a division by zero, and so takes the
        // second branch.
        const double proporcion =
            s.altoPantalla > 0 ? static_cast<double>(s.anchoPantalla) / s.altoPantalla : 0;
        if (std::fabs(proporcion - 4.0 / 3.0) < 1.0 / 100.0) {
            s.tipoPantalla = "Pantalla normal 4:3";
            Historial(juego, evento + "Ratio de pantalla 4:3");
        } else {
            s.tipoPantalla = "Pantalla panorámica 16:10";
            Historial(juego, evento + "Ratio de pantalla 16:10");
        }
        float x =
            static_cast<float>(kTwipsPorPixel) * static_cast<float>(s.anchoPantalla) / 9600.0f;
        const float y =
            static_cast<float>(kTwipsPorPixel) * static_cast<float>(s.altoPantalla) / 6000.0f;
        // Caps the horizontal stretch on wide screens: 2560x1080 gives x = 4.0 and y = 2.7, so x
        // drops to 3.0.
        if (x > (10.0f / 9.0f) * y) x = (10.0f / 9.0f) * y;
        s.escalaObjetosX = x;
        s.escalaObjetosY = y;
        // The smaller factor keeps text within both dimensions: 1024x768 gives 1.6 and 1.92, so
        // fonts scale by 1.6.
        s.escalaFuente = std::min(x, y);
    });
}
