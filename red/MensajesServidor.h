// What the server sends a client, one value type per message. Each client
// hears only of its own seat: the table's seats name who sits, never what
// they hold.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "red/Protocolo.h"

namespace Red {

// The answer to a "hola" of the same version.
struct Bienvenida {
    int version = kVersionProtocolo;
    bool operator==(const Bienvenida&) const = default;
};
// A refused message; with `cierra`, the server closes the connection after it.
struct ErrorRed {
    Rechazo rechazo;
    bool cierra = false;
    bool operator==(const ErrorRed&) const = default;
};

struct AsientoEnMesa {
    bool persona = false;  // false: a computer character plays it
    std::string nombre;    // the person's
    bool ausente = false;  // the person's connection dropped; the seat waits for them
    bool operator==(const AsientoEnMesa&) const = default;
};
// Who is at the table, sent to each of its people whenever that changes.
struct OcupacionMesa {
    std::string mesa;  // its code
    std::string anfitrion;
    std::array<AsientoEnMesa, 4> asientos;
    std::vector<std::string> dePie;  // joined, not seated
    int tuAsiento = -1;              // the receiver's seat, -1 standing
    bool operator==(const OcupacionMesa&) const = default;
};
inline constexpr std::size_t kPersonasMaximasMesa = 8;

// The receiver now sits at `asiento`; `ficha` gets the seat back after a
// dropped connection.
struct Sentado {
    int asiento = 0;
    std::string ficha;
    bool operator==(const Sentado&) const = default;
};

using MensajeServidor = std::variant<Bienvenida, ErrorRed, OcupacionMesa, Sentado>;

struct LecturaServidor {
    std::optional<MensajeServidor> mensaje;
    Rechazo rechazo;
};

// For the client side: a server's frame, read as strictly as the server
// reads a client's.
LecturaServidor LeeMensajeServidor(std::string_view texto);
std::string EscribeMensaje(const MensajeServidor& mensaje);

}  // namespace Red
