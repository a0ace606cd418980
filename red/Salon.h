// Everything the server decides, without sockets: the connections, the
// tables they sit at, and the answer to each frame, drop and tick. The
// Qt WebSockets server only carries frames in and the answers out, so all of
// this is tested and fuzzed on its own.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "red/MensajesCliente.h"
#include "red/MesaRed.h"
#include "red/Ritmo.h"

namespace Red {

struct LimitesSalon {
    std::size_t mesas = 1000;
    std::size_t conexiones = 4000;
    double mensajesPorSegundo = 20;
    double rafaga = 40;
    // Refusals for the rate in a row before the connection is closed.
    int rechazosPorRitmo = 20;
    // Wrong codes and wrong secrets before the connection is closed.
    int intentosFallidos = 5;
    std::chrono::seconds esperaHola{10};
    std::chrono::seconds esperaRegreso{120};
    std::chrono::seconds mesaOciosa{600};
};

struct Envio {
    IdConexion conexion;
    std::string texto;
};
// What the server does next: frames to send, in order, then connections to close.
struct Efectos {
    std::vector<Envio> envios;
    std::vector<IdConexion> cierres;
};

class Salon {
  public:
    using Instante = std::chrono::steady_clock::time_point;

    explicit Salon(LimitesSalon limites = {}) : limites_(limites) {}

    // Past the connection limit the newcomer is told and closed.
    Efectos Conecta(IdConexion conexion, Instante ahora);
    Efectos Recibe(IdConexion conexion, std::string_view texto, Instante ahora);
    Efectos RecibeBinario(IdConexion conexion, Instante ahora);
    Efectos Desconecta(IdConexion conexion, Instante ahora);
    // Once a second or so: the silent newcomers, the seats whose people did
    // not come back, the idle tables.
    Efectos Vence(Instante ahora);

    std::size_t Mesas() const { return mesas_.size(); }
    std::size_t Conexiones() const { return conexiones_.size(); }

  private:
    struct Conexion {
        Conexion(Ritmo r, Instante ahora) : ritmo(r), desde(ahora), ultimoMensaje(ahora) {}
        Ritmo ritmo;
        Instante desde;
        Instante ultimoMensaje;
        bool saludada = false;
        bool cerrando = false;  // told why and about to close
        std::string mesa;       // code of the table it is at, empty if none
        int rechazosSeguidos = 0;
        int intentosFallidos = 0;
    };
    class Respuesta;

    Efectos Lee(IdConexion id, std::string_view texto, bool binario, Instante ahora);
    Efectos Cierra(Efectos efectos);
    void Atiende(IdConexion id, Conexion& c, const MensajeCliente& m, Instante ahora, Respuesta& r);
    void Entra(IdConexion id, Conexion& c, MesaRed& mesa, std::string nombre, Instante ahora,
               Respuesta& r);
    void Sienta(IdConexion id, MesaRed& mesa, int asiento, Respuesta& r);
    void Reclama(IdConexion id, Conexion& c, const ReclamaAsiento& m, Instante ahora, Respuesta& r);
    void Fallido(IdConexion id, Conexion& c, Rechazo rechazo, Respuesta& r);
    std::string CodigoNuevo() const;
    void CierraMesa(const std::string& codigo);

    LimitesSalon limites_;
    std::map<IdConexion, Conexion> conexiones_;
    std::map<std::string, MesaRed> mesas_;
};

}  // namespace Red
