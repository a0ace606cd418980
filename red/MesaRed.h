// One table on the server: who is at it, standing or seated, and whose is
// each seat. A seat no person holds is the computer's. A seated person whose
// connection drops keeps the seat, away, until they come back with its
// secret or their time runs out.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "red/MensajesServidor.h"

namespace Red {

using IdConexion = std::uint64_t;

struct PersonaEnMesa {
    std::string nombre;
    std::optional<IdConexion> conexion;  // none: away
    int asiento = -1;                    // -1 standing
    std::string ficha;                   // the seat's secret, once seated
    std::chrono::steady_clock::time_point ausenteDesde;
};

class MesaRed {
  public:
    using Instante = std::chrono::steady_clock::time_point;

    MesaRed(std::string codigo, Instante ahora) : codigo_(std::move(codigo)), actividad_(ahora) {}

    const std::string& Codigo() const { return codigo_; }
    const std::vector<PersonaEnMesa>& Personas() const { return personas_; }
    PersonaEnMesa* DeConexion(IdConexion conexion);
    PersonaEnMesa* DeAsiento(int asiento);
    PersonaEnMesa* DeFicha(const std::string& ficha);
    bool NombreOcupado(const std::string& nombre) const;

    void Entra(std::string nombre, IdConexion conexion, Instante ahora);
    // Leaves for good: the seat, if any, goes to the computer.
    void Sale(IdConexion conexion);
    // The connection dropped: a standing person goes, a seated one is away.
    void Cae(IdConexion conexion, Instante ahora);
    // Frees the seats of those away longer than `espera`; true if any.
    bool Expira(std::chrono::seconds espera, Instante ahora);

    void Actividad(Instante ahora) { actividad_ = ahora; }
    Instante UltimaActividad() const { return actividad_; }
    bool Vacia() const { return personas_.empty(); }

    // What `conexion` is told of the table.
    OcupacionMesa Estado(IdConexion conexion) const;

  private:
    std::string codigo_;
    std::vector<PersonaEnMesa> personas_;  // in order of arrival: the first is the host
    Instante actividad_;
};

}  // namespace Red
