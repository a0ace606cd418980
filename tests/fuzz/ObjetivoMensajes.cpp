// The server's reader and its tables on arbitrary bytes. The whole input is
// one frame for the reader, whose message must write and read back as
// itself; then each line is a frame from one of two greeted connections at
// one table, and whatever the server answers must be a frame its clients can
// read.
#include <cstdio>
#include <cstdlib>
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

void Comprueba(const Efectos& efectos)
{
    for (const Envio& e : efectos.envios)
        Exige(LeeMensajeServidor(e.texto).mensaje.has_value(), "el servidor escribe algo ilegible");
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
    for (IdConexion id : {1, 2}) {
        Comprueba(salon.Conecta(id, ahora));
        Comprueba(salon.Recibe(id, EscribeMensaje(Hola{}), ahora));
    }
    Comprueba(salon.Recibe(1, EscribeMensaje(CreaMesa{"Ana"}), ahora));
    IdConexion id = 1;
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
        Comprueba(salon.Recibe(id, texto.substr(inicio, fin - inicio), ahora));
        id = 3 - id;
        ahora += std::chrono::milliseconds(50);
        inicio = fin + 1;
    }
    Comprueba(salon.Desconecta(1, ahora));
    Comprueba(salon.Vence(ahora + std::chrono::hours(1)));
}
