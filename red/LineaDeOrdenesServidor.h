// The server's command line: where it listens, with or without TLS, its
// limits, and the help. Every answer is one text for the terminal and the
// program's exit code, as the desktop program's.
#pragma once

#include <string>
#include <vector>

#include "red/Salon.h"

namespace Red {

inline constexpr int kPuertoServidor = 8431;

struct OpcionesServidor {
    // An IP address, or "todas" for every interface of IPv4 and IPv6.
    std::string direccion = "127.0.0.1";
    int puerto = kPuertoServidor;  // 0: the system chooses
    std::string certificado;       // both given: wss
    std::string clave;
    LimitesSalon limites;
    int vida = 0;  // seconds before the server ends by itself; 0 never
};

struct OrdenServidor {
    enum Tipo { Servir, Ayuda, Version, Error };
    Tipo tipo = Servir;
    std::string texto;  // help, version or the error line, ending in a line break
    int codigo = 0;
    OpcionesServidor opciones;
};

// `argumentos` without the program's name. A bad option, a missing or
// wrong value or a stray word end with code 2.
OrdenServidor LeeLineaDeOrdenesServidor(const std::vector<std::string>& argumentos);

}  // namespace Red
