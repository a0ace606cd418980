/*
 * Turns the server's arguments into an OrdenServidor: the options to run with, or a text to show
 * with the number 2 for an error and 0 for help or version. LeeLineaDeOrdenesServidor goes from
 * left to right and returns at the first argument that settles the matter, so a --help after a
 * wrong option is not reached. Each value is checked as it is read; the rule that joins
 * certificate and key waits until the end. No file or socket is opened here.
 */
#include "red/LineaDeOrdenesServidor.h"

#include <arpa/inet.h>

#include <charconv>

namespace Red {

namespace {

// The defaults quoted here are plain text, and the reader below sets none of them: a change to
// those of OpcionesServidor has to be made here too.
constexpr const char* kAyuda =
    "uso: borinda-servidor [opciones]\n"
    "Borinda en red: reúne mesas de mus a las que se llega con su código; los asientos que\n"
    "nadie toma los juegan los personajes. Habla WebSocket, y con certificado, TLS (wss).\n"
    "  --direccion IP         dónde escucha: una dirección IP, o «todas» (IPv4 e IPv6);\n"
    "                         127.0.0.1 si no se da, solo este ordenador\n"
    "  --puerto N             el puerto, de 0 a 65535 (8431 si no se da; 0: lo elige el\n"
    "                         sistema y el servidor lo dice al arrancar)\n"
    "  --certificado FICHERO  el certificado TLS en PEM (con su cadena), junto con --clave\n"
    "  --clave FICHERO        la clave privada del certificado, en PEM\n"
    "  --mesas N              cuántas mesas a la vez como mucho (1000)\n"
    "  --conexiones N         cuántas conexiones a la vez como mucho (4000)\n"
    "  --vida SEGUNDOS        termina solo pasado ese tiempo (para pruebas; 0: nunca)\n"
    "  --version              la versión del protocolo\n"
    "  --help, -h             esta ayuda\n";

OrdenServidor Falla(const std::string& linea)
{
    return {OrdenServidor::Error,
            "borinda-servidor: " + linea + " (borinda-servidor --help da las opciones)\n",
            2,
            {}};
}

bool Entero(const std::string& texto, long long minimo, long long maximo, long long& valor)
{
    // from_chars takes no leading blank or plus sign and stops at the first character that is not
    // a digit, so «80x» leaves resto short of fin and is refused. A number in bad range has
    // already been written to valor, which is why callers look at the result first.
    const char* fin = texto.data() + texto.size();
    const auto [resto, ec] = std::from_chars(texto.data(), fin, valor);
    return !texto.empty() && ec == std::errc() && resto == fin && valor >= minimo &&
           valor <= maximo;
}

bool DireccionIp(const std::string& texto)
{
    // Room for an IPv6 address, the longer of the two; the bytes are not used afterwards.
    // inet_pton looks up no names, so «localhost» is refused.
    unsigned char bytes[16];
    return texto == "todas" || inet_pton(AF_INET, texto.c_str(), bytes) == 1 ||
           inet_pton(AF_INET6, texto.c_str(), bytes) == 1;
}

}  // namespace

OrdenServidor LeeLineaDeOrdenesServidor(const std::vector<std::string>& argumentos)
{
    OrdenServidor orden;
    OpcionesServidor& o = orden.opciones;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& opcion = argumentos[i];
        if (opcion == "--help" || opcion == "-h") return {OrdenServidor::Ayuda, kAyuda, 0, {}};
        if (opcion == "--version")
            return {OrdenServidor::Version,
                    "borinda-servidor: protocolo de red, versión " +
                        std::to_string(kVersionProtocolo) + "\n",
                    0,
                    {}};
        if (!opcion.starts_with("--")) return Falla("argumento no reconocido: " + opcion);
        const bool conocida = opcion == "--direccion" || opcion == "--puerto" ||
                              opcion == "--certificado" || opcion == "--clave" ||
                              opcion == "--mesas" || opcion == "--conexiones" || opcion == "--vida";
        // Asked before looking for a value, so that an unknown option at the end is called unknown
        // and not short of its value.
        if (!conocida) return Falla("opción desconocida: " + opcion);
        if (i + 1 == argumentos.size()) return Falla("falta el valor de " + opcion);
        // The next argument is the value whatever it looks like: «--puerto --help» is a bad port,
        // not a call for help. An option given twice keeps the last value.
        const std::string& valor = argumentos[++i];
        long long n = 0;
        const auto numero = [&](long long minimo, long long maximo) {
            return Entero(valor, minimo, maximo, n);
        };
        const std::string mal = "valor no válido para " + opcion + ": " + valor;
        if (opcion == "--direccion") {
            if (!DireccionIp(valor)) return Falla(mal + " (ha de ser una dirección IP o «todas»)");
            o.direccion = valor;
        } else if (opcion == "--puerto") {
            if (!numero(0, 65535)) return Falla(mal + " (de 0 a 65535)");
            o.puerto = static_cast<int>(n);
        } else if (opcion == "--certificado" || opcion == "--clave") {
            if (valor.empty()) return Falla(mal);
            (opcion == "--clave" ? o.clave : o.certificado) = valor;
        } else if (opcion == "--mesas" || opcion == "--conexiones") {
            if (!numero(1, 1000000)) return Falla(mal + " (de 1 a 1000000)");
            (opcion == "--mesas" ? o.limites.mesas : o.limites.conexiones) =
                static_cast<std::size_t>(n);
        } else {
            // Only --vida gets here, because conocida lets no other name through. An option added
            // to that list needs its own branch above, or its value would be stored as vida.
            if (!numero(0, 31536000)) return Falla(mal + " (en segundos, de 0 a 31536000)");
            o.vida = static_cast<int>(n);
        }
    }
    // Different only when exactly one of the two was given. It has to wait for the end of the loop
    // because they may come in either order.
    if (o.certificado.empty() != o.clave.empty())
        return Falla("--certificado y --clave van juntos: falta " +
                     std::string(o.clave.empty() ? "--clave" : "--certificado"));
    return orden;
}

}  // namespace Red
