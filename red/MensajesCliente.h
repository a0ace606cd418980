// What a client sends the server, one value type per message, and the
// strict reader the server puts every incoming frame through.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "red/Protocolo.h"
#include "rules/TiposSena.h"

namespace Red {

// The first message of every connection.
struct Hola {
    int version = kVersionProtocolo;
    bool operator==(const Hola&) const = default;
};
// Opens a new table and joins it as its host.
struct CreaMesa {
    std::string nombre;
    bool operator==(const CreaMesa&) const = default;
};
struct EntraEnMesa {
    std::string mesa;  // the table's code
    std::string nombre;
    bool operator==(const EntraEnMesa&) const = default;
};
struct Sienta {
    int asiento = 0;
    bool operator==(const Sienta&) const = default;
};
// Back to the seat a person had, with the secret given at sitting.
struct ReclamaAsiento {
    std::string mesa;
    std::string ficha;
    bool operator==(const ReclamaAsiento&) const = default;
};

enum class TipoJugada { Paso, Envido, Quiero, NoQuiero, Ordago, Mus, CortaMus, Descarta, Declara };
// A decision at the table; only the fields of its kind mean anything.
struct Jugada {
    TipoJugada tipo = TipoJugada::Paso;
    int piedras = 0;                  // Envido: 2..kPiedrasMaximasEnvido
    std::vector<int> cartas;          // Descarta: 1 to 4 distinct cards 0..39
    TipoSena declaracion = kSinSena;  // Declara: pares, juego, both, or ciego
    bool operator==(const Jugada&) const = default;
};
inline constexpr int kPiedrasMaximasEnvido = 40;

// Passes the seat's seña to its partner.
struct PasaSena {
    TipoSena sena = kSinSena;
    bool operator==(const PasaSena&) const = default;
};
// "He visto seña": what seat `asiento` signalled, as this person saw it.
struct HeVistoSena {
    int asiento = 0;
    TipoSena sena = kSinSena;
    bool operator==(const HeVistoSena&) const = default;
};
// Watching a player's face, where a seña is seen or caught; -1 none.
struct Mira {
    int asiento = -1;
    bool operator==(const Mira&) const = default;
};
// A quick phrase: a line of the game's own phrase table.
struct FraseRapida {
    int linea = 0;
    bool operator==(const FraseRapida&) const = default;
};
// Leaves the table for good: a character takes the seat.
struct SaleDeMesa {
    bool operator==(const SaleDeMesa&) const = default;
};

using MensajeCliente = std::variant<Hola, CreaMesa, EntraEnMesa, Sienta, ReclamaAsiento, Jugada,
                                    PasaSena, HeVistoSena, Mira, FraseRapida, SaleDeMesa>;

struct LecturaCliente {
    std::optional<MensajeCliente> mensaje;
    Rechazo rechazo;  // why there is no message
};

// Any bytes at all: a message, or the reason it is refused. A "hola" of
// another version is refused with CodigoRechazo::Version whatever else it
// carries.
LecturaCliente LeeMensajeCliente(std::string_view texto);
std::string EscribeMensaje(const MensajeCliente& mensaje);

}  // namespace Red
