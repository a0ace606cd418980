// The server's reader and its tables on arbitrary bytes. The whole input is
// one frame for the reader, whose message must write and read back as
// itself; then each line is a frame from one of three greeted connections,
// the first at a table of its own, and whatever the server answers must be a
// frame its clients can read. Codes and secrets are random, so in a line
// "@MESA@" stands for the table's code and "@FICHA@" for the last secret
// handed out, or the fuzzer would never reach a table but the first.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Objetivos.h"
#include "red/Salon.h"

using namespace Red;

namespace {

void Exige(bool condicion, const char* que)
{
    if (condicion) return;
    std::fprintf(stderr, "fallo del protocolo: %s\n", que);
    std::abort();
}

struct Secretos {
    std::string mesa = "@MESA@";
    std::string ficha = "@FICHA@";
};

void Comprueba(const Efectos& efectos, Secretos& secretos)
{
    for (const Envio& e : efectos.envios) {
        const LecturaServidor l = LeeMensajeServidor(e.texto);
        Exige(l.mensaje.has_value(), "el servidor escribe algo ilegible");
        if (const auto* m = std::get_if<OcupacionMesa>(&*l.mensaje)) secretos.mesa = m->mesa;
        if (const auto* s = std::get_if<Sentado>(&*l.mensaje)) secretos.ficha = s->ficha;
    }
}

std::string Sustituye(std::string linea, const std::string& marca, const std::string& valor)
{
    for (auto donde = linea.find(marca); donde != std::string::npos;
         donde = linea.find(marca, donde + valor.size()))
        linea.replace(donde, marca.size(), valor);
    return linea;
}

}  // namespace

void FuzzMensajes(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const LecturaCliente lectura = LeeMensajeCliente(texto);
    Exige(lectura.mensaje.has_value() || !lectura.rechazo.motivo.empty(), "rechazo sin motivo");
    if (lectura.mensaje) {
        const LecturaCliente otra = LeeMensajeCliente(EscribeMensaje(*lectura.mensaje));
        Exige(otra.mensaje == lectura.mensaje, "el mensaje no se lee como se escribió");
    }

    Salon salon;
    Salon::Instante ahora{};
    Secretos secretos;
    for (IdConexion id : {1, 2, 3}) {
        Comprueba(salon.Conecta(id, ahora), secretos);
        Comprueba(salon.Recibe(id, EscribeMensaje(Hola{}), ahora), secretos);
    }
    Comprueba(salon.Recibe(1, EscribeMensaje(CreaMesa{"Ana"}), ahora), secretos);
    IdConexion id = 1;
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
        std::string linea(texto.substr(inicio, fin - inicio));
        linea = Sustituye(Sustituye(linea, "@MESA@", secretos.mesa), "@FICHA@", secretos.ficha);
        Comprueba(salon.Recibe(id, linea, ahora), secretos);
        // A line that is only "-" drops the connection whose turn it was.
        if (linea == "-") Comprueba(salon.Desconecta(id, ahora), secretos);
        id = id % 3 + 1;
        ahora += std::chrono::seconds(1);
        inicio = fin + 1;
    }
    Comprueba(salon.Vence(ahora + std::chrono::seconds(121)), secretos);
    Comprueba(salon.Vence(ahora + std::chrono::hours(1)), secretos);
}
