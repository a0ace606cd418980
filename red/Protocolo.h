// The network protocol's fixed numbers and its refusals: what every message,
// from a client or from the server, is held to before its meaning is read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Red {

// Raised whenever a message changes shape or meaning: a client and a server
// of different versions refuse each other with a clear reason.
inline constexpr int kVersionProtocolo = 1;

// A frame is one JSON object in UTF-8; nothing the protocol says needs more.
inline constexpr std::size_t kTamanoMaximoMensaje = 4096;
// Characters (not bytes) of a person's name.
inline constexpr std::size_t kLargoMaximoNombre = 24;
// A table's code: letters and digits that read unambiguously aloud and on a
// phone's keyboard (no 0/O, 1/I/L).
inline constexpr std::string_view kAlfabetoCodigo = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t kLargoCodigoMesa = 6;
// A seat's secret: 128 random bits in lowercase hexadecimal.
inline constexpr std::size_t kLargoFicha = 32;

enum class CodigoRechazo {
    Version,      // the other side speaks another version; the connection closes
    Formato,      // not JSON, not an object, a field missing, of the wrong type or out of range
    Tamano,       // larger than kTamanoMaximoMensaje
    Desconocido,  // a message type this version does not have
    Ritmo,        // too many messages in too short a time
    Mesa,         // no table with that code, or it is full
    Asiento,      // the seat is someone else's
    Ficha,        // the seat's secret does not match
    Estado,       // the message is well formed but not for this moment
    Limite,       // the server holds all the tables or connections it may
};

// What a refusal is called on the wire ("version", "formato"...), and back.
std::string_view NombreRechazo(CodigoRechazo codigo);
bool RechazoPorNombre(std::string_view nombre, CodigoRechazo& codigo);

// A refusal: its code for programs and its reason, in Spanish, for people.
struct Rechazo {
    CodigoRechazo codigo = CodigoRechazo::Formato;
    std::string motivo;
    bool operator==(const Rechazo&) const = default;
};

// Said to a client whose "hola" names protocol version `suya`, before the
// server closes: what differs and what to do.
std::string TextoVersionDistinta(int suya);

}  // namespace Red
