// How the director picks a happening's scene: by its kind, at compile time;
// a kind with no scene is written once to the event log and the match goes on.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <variant>

#include "base/Registro.h"
#include "presentation/Escenas.h"

template <class... Tipos>
void Dirige(Juego& juego, const std::variant<Tipos...>& que, std::set<std::size_t>& desconocidos)
{
    std::visit(
        [&](const auto& suceso) {
            if constexpr (requires { Escena(juego, suceso); }) {
                Escena(juego, suceso);
            } else if (desconocidos.insert(que.index()).second) {
                RegistroEventos(juego, std::string(kEvento) + "Suceso sin escena en la mesa: " +
                                           std::to_string(que.index()));
            }
        },
        que);
}
