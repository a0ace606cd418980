#include "presentation/Director.h"

#include <string>
#include <variant>

#include "base/Registro.h"
#include "presentation/Escenas.h"

void Director::Oye(Juego& juego, const Suceso& suceso)
{
    std::visit(
        [&](const auto& que) {
            if constexpr (requires { Escena(juego, que); }) {
                Escena(juego, que);
            } else if (desconocidos_.insert(suceso.que.index()).second) {
                RegistroEventos(juego, std::string(kEvento) + "Suceso sin escena en la mesa: " +
                                           std::to_string(suceso.que.index()));
            }
        },
        suceso.que);
}
