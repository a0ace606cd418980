/*
 * Keeps the people of one table in a single vector, from which seats, host and absences are all
 * worked out. A person enters standing, may be given a seat and a secret through the pointers the
 * searches return, and is erased on leaving or when an absence runs out. Those pointers lead into
 * the vector, so they must not be kept across Entra, Sale, Cae or Expira.
 */
#include "red/MesaRed.h"

#include <algorithm>
#include <cctype>

#include "red/Secretos.h"

namespace Red {

namespace {

// "Ana" and "ANA" would read as the same person at the table.
std::string Minusculas(std::string texto)
{
    // The cast matters: std::tolower is undefined for a negative char, which a byte of an accented
    // letter can be.
    for (char& c : texto)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

}  // namespace

PersonaEnMesa* MesaRed::DeConexion(IdConexion conexion)
{
    for (PersonaEnMesa& p : personas_)
        if (p.conexion == conexion) return &p;
    return nullptr;
}

PersonaEnMesa* MesaRed::DeAsiento(int asiento)
{
    // Standing people share -1, so only a seat from 0 to 3 names one person.
    for (PersonaEnMesa& p : personas_)
        if (p.asiento == asiento) return &p;
    return nullptr;
}

PersonaEnMesa* MesaRed::DeFicha(const std::string& ficha)
{
    PersonaEnMesa* hallada = nullptr;
    // Every secret is compared, so the time taken does not tell which one matched.
    for (PersonaEnMesa& p : personas_)
        if (p.asiento >= 0 && MismoSecreto(p.ficha, ficha)) hallada = &p;
    return hallada;
}

bool MesaRed::NombreOcupado(const std::string& nombre) const
{
    const std::string buscado = Minusculas(nombre);
    return std::any_of(personas_.begin(), personas_.end(),
                       [&](const PersonaEnMesa& p) { return Minusculas(p.nombre) == buscado; });
}

void MesaRed::Entra(std::string nombre, IdConexion conexion, Instante ahora)
{
    // Neither room nor name is checked here; Salon::Entra does both first.
    personas_.push_back({std::move(nombre), conexion, -1, {}, {}});
    actividad_ = ahora;
}

void MesaRed::Sale(IdConexion conexion)
{
    std::erase_if(personas_, [&](const PersonaEnMesa& p) { return p.conexion == conexion; });
}

void MesaRed::Cae(IdConexion conexion, Instante ahora)
{
    PersonaEnMesa* p = DeConexion(conexion);
    if (p == nullptr) return;
    if (p->asiento < 0) {
        Sale(conexion);
        return;
    }
    // An empty connection is what marks the person as away, and only then does Expira look at the
    // time noted next.
    p->conexion.reset();
    p->ausenteDesde = ahora;
}

bool MesaRed::Expira(std::chrono::seconds espera, Instante ahora)
{
    return std::erase_if(personas_, [&](const PersonaEnMesa& p) {
               // With a wait of 60 s, someone away for 59 s stays and at 60 s goes.
               return !p.conexion && ahora - p.ausenteDesde >= espera;
           }) > 0;
}

OcupacionMesa MesaRed::Estado(IdConexion conexion) const
{
    OcupacionMesa e;
    e.mesa = codigo_;
    // When the host's entry is erased, the next to have arrived becomes host with no further step.
    if (!personas_.empty()) e.anfitrion = personas_.front().nombre;
    for (const PersonaEnMesa& p : personas_) {
        if (p.asiento < 0)
            e.dePie.push_back(p.nombre);
        else
            e.asientos[static_cast<std::size_t>(p.asiento)] = {true, p.nombre, !p.conexion};
        if (p.conexion == conexion) e.tuAsiento = p.asiento;
    }
    return e;
}

}  // namespace Red
