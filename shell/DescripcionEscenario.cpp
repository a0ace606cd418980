/*
 * Turns a scene number into its description by position in a fixed table, and hands back the
 * caller's own text when the number has no entry.
 */
#include "shell/DescripcionEscenario.h"

#include <array>

namespace {

// The position is the scene number, so an entry inserted in the middle shifts all the later ones.
// The size is written out: with too few texts the rest would be null pointers, from which no
// string can be built. Scene 5 is two literals joined by the compiler; a comma between them would
// make two entries.
constexpr std::array<const char*, 23> kDescripciones = {
    "Cuarto de estar de Jesús Penso. Un lugar acogedor para corregir exámenes.",
    "Cocina de Ricardo Borriquero, moderna y funcional.",
    "Sala de espera de la consulta de Héctor Tícolis. Hoy no hay muchos clientes.",
    "Salón de la casa de Hector Tícolis. Estilo moderno.",
    "Restaurante de verano de Baldomero Ensalsa, un lugar muy cálido.",
    "Salón clásico de Francisco Rupto. Detrás del cuadro está la caja fuerte con los fajos de "
    "billetes.",
    "Patio de Leandro Gado. La planta de la maceta es de maría.",
    "Patio de la casa de Johnny Melavo, muy al estilo americano.",
    "Patio de la Cafetería Chuelo testigo de muchas partidas de mus.",
    "Salón de Néstor Nillador. No se ve ni una llave inglesa.",
    "Patio y casa de Alejando Id. La wifi llega a todas partes.",
    "Cocina de Héctor Tícolis. Un cochinillo en el horno.",
    "Salón de la casa de Aitor Tazo. A ver si cambia de TV.",
    "Patio de Baldomero Ensalsa. Para tomar un cafelito.",
    "El precioso patio de la casa de Francisco Rupto",
    "Taller de coches de Néstor Nillador, hoy hay currelo.",
    "El gran patio de la casa de Ricardo Borriquero en Burgos.",
    "Salón moderno de Jesús Penso.",
    "Salón de la casa de Cosme Nopausia.",
    "Restaurante de invierno de Baldomero Ensalsa.",
    "Piscina de la casa de de Filemón Aguillo.",
    "Fondo neutro azul.",
    "Fondo neutro verde.",
};

}  // namespace

std::string DescripcionEscenario(int escena, const std::string& anterior)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. 22 is the last
    // scene with a text; 23 returns anterior.
    if (escena < 0 || escena >= static_cast<int>(kDescripciones.size())) return anterior;
    return kDescripciones[static_cast<std::size_t>(escena)];
}
