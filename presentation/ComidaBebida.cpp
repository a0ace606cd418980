/*
 * Draws a picture for seats 1 to 3, lets the pictures of the character seated there override it by
 * chance, and passes the outcome to the table view. The number of tries and their odds come from a
 * small table by character.
 */
#include "presentation/ComidaBebida.h"

#include <string>
#include <vector>

#include "base/Azar.h"
#include "base/Errores.h"
#include "base/Juego.h"
#include "presentation/Efectos.h"
#include "presentation/NombresImagenes.h"

namespace {

// How often a character's own picture is tried and the chance of each try:
// one in `uno`. Character 12 tries each of its three pictures once, in order.
struct PruebasPersonaje {
    int veces;
    int uno;
};

PruebasPersonaje Pruebas(int personaje)
{
    switch (personaje) {
        case 3:
        case 9:
            return {2, 2};
        case 12:
            return {3, 3};
        case 4:
        case 5:
        case 6:
        case 7:
        case 10:
        case 11:
            return {1, 2};
        default:
            // With no tries the general picture stays, and the second number is not used.
            return {0, 2};
    }
}

}  // namespace

void CambiaComidaBebida(Juego& juego)
{
    Protegido(juego, "PCA", [&] {
        for (int jugador = 1; jugador <= 3; ++jugador) {
            std::string imagen = ImagenComidaBebida(Aleatorio(juego, kComidasBebidas));
            const int personaje = juego.opciones.JugadorGlobalQueJuega[jugador];
            const std::vector<std::string> propias = ImagenesComidaPersonaje(personaje);
            const PruebasPersonaje pruebas = Pruebas(personaje);
            // A later hit overwrites an earlier one, so the last picture is favoured: with three
            // pictures, character 12 ends on the third with chance 1/3, the second 2/9, the first
            // 4/27. The empty test also keeps the remainder below from dividing by zero.
            for (int vez = 0; vez < pruebas.veces && !propias.empty(); ++vez) {
                if (Aleatorio(juego, pruebas.uno) == 0)
                    imagen = propias[static_cast<std::size_t>(vez) % propias.size()];
            }
            juego.plataforma.mesa.MuestraComidaBebida(jugador, imagen);
            EfectoSonido(juego, Efecto::Pulsacion);
        }
        EfectoSonido(juego, Efecto::Cualquiera);
    });
}
