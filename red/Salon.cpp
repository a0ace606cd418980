/*
 * Decides what the server answers to each connection, message, dropped connection and lapse of
 * time, without sending anything itself: every entry point returns Efectos, the texts to send and
 * the connections to close. A message passes Lee, which checks closing, rate, form and greeting in
 * that order, and then Atiende, which acts on it by type. Two maps hold the state, conexiones_ and
 * mesas_, tied by the table code in each connection and the connection id in each person. Those
 * two links must change together, since Atiende follows them without checking.
 */
#include "red/Salon.h"

#include <type_traits>

#include "red/Secretos.h"

namespace Red {

class Salon::Respuesta {
  public:
    void A(IdConexion id, const MensajeServidor& m)
    {
        // The message is turned into text at once, so later changes to the table do not alter what
        // was queued.
        efectos.envios.push_back({id, EscribeMensaje(m)});
    }
    void Falla(IdConexion id, CodigoRechazo codigo, std::string motivo, bool cierra = false)
    {
        A(id, ErrorRed{{codigo, std::move(motivo)}, cierra});
        if (cierra) efectos.cierres.push_back(id);
    }
    // Each person connected to the table hears who is at it, from their seat.
    void Mesa(const MesaRed& mesa)
    {
        // The state is built anew for each receiver because the receiver's own seat differs.
        // People who are away have no connection and are passed over.
        for (const PersonaEnMesa& p : mesa.Personas())
            if (p.conexion) A(*p.conexion, mesa.Estado(*p.conexion));
    }
    Efectos efectos;
};

Efectos Salon::Conecta(IdConexion conexion, Instante ahora)
{
    Respuesta r;
    // A refused connection is not stored, so Lee and Desconecta find no entry for it and do
    // nothing.
    if (conexiones_.size() >= limites_.conexiones) {
        r.Falla(conexion, CodigoRechazo::Limite,
                "El servidor no admite más conexiones ahora; pruebe dentro de un rato", true);
        return r.efectos;
    }
    conexiones_.emplace(
        conexion, Conexion(Ritmo(limites_.mensajesPorSegundo, limites_.rafaga, ahora), ahora));
    return r.efectos;
}

Efectos Salon::Recibe(IdConexion conexion, std::string_view texto, Instante ahora)
{
    return Cierra(Lee(conexion, texto, false, ahora));
}

Efectos Salon::RecibeBinario(IdConexion conexion, Instante ahora)
{
    // A binary frame goes the same way as text, so it uses up the rate and, as a first message,
    // closes the connection.
    return Cierra(Lee(conexion, {}, true, ahora));
}

Efectos Salon::Cierra(Efectos efectos)
{
    // The entry is only marked and stays in conexiones_ until Desconecta, still counting towards
    // the limit of connections. Lee and the first loop of Vence skip it meanwhile.
    for (const IdConexion id : efectos.cierres)
        if (const auto c = conexiones_.find(id); c != conexiones_.end()) c->second.cerrando = true;
    return efectos;
}

Efectos Salon::Lee(IdConexion id, std::string_view texto, bool binario, Instante ahora)
{
    Respuesta r;
    const auto donde = conexiones_.find(id);
    // What a closing connection still had on its way changes nothing.
    if (donde == conexiones_.end() || donde->second.cerrando) return r.efectos;
    Conexion& c = donde->second;
    c.ultimoMensaje = ahora;
    // The rate is checked before the text is parsed, so a flood costs no JSON reading.
    if (!c.ritmo.Admite(ahora)) {
        // Only refusals in a row count. If the limit were 3, the third would close the connection,
        // but one admitted message in between starts the count again.
        const bool cierra = ++c.rechazosSeguidos >= limites_.rechazosPorRitmo;
        r.Falla(id, CodigoRechazo::Ritmo, "Demasiados mensajes seguidos: espere un poco", cierra);
        return r.efectos;
    }
    c.rechazosSeguidos = 0;
    LecturaCliente lectura =
        binario ? LecturaCliente{{}, {CodigoRechazo::Formato, "Solo se admiten marcos de texto"}}
                : LeeMensajeCliente(texto);
    // Until the greeting, anything but a good "hola" closes the connection. A well-formed message
    // of another type leaves the refusal code at its default, Formato, and so ends in the last
    // branch.
    if (!c.saludada) {
        if (lectura.mensaje && std::holds_alternative<Hola>(*lectura.mensaje)) {
            c.saludada = true;
            r.A(id, Bienvenida{});
        } else if (lectura.rechazo.codigo == CodigoRechazo::Version) {
            r.Falla(id, CodigoRechazo::Version, lectura.rechazo.motivo, true);
        } else {
            r.Falla(id, CodigoRechazo::Estado,
                    "El primer mensaje ha de ser «hola» con la versión del protocolo (" +
                        std::to_string(kVersionProtocolo) + ")",
                    true);
        }
        return r.efectos;
    }
    // After the greeting a bad message is answered and the connection goes on, except for a "hola"
    // of another version, which still closes it.
    if (!lectura.mensaje) {
        r.Falla(id, lectura.rechazo.codigo, lectura.rechazo.motivo,
                lectura.rechazo.codigo == CodigoRechazo::Version);
        return r.efectos;
    }
    Atiende(id, c, *lectura.mensaje, ahora, r);
    return r.efectos;
}

void Salon::Atiende(IdConexion id, Conexion& c, const MensajeCliente& m, Instante ahora,
                    Respuesta& r)
{
    MesaRed* mesa = nullptr;
    if (!c.mesa.empty()) {
        // at() relies on a connection's code naming a live table; CierraMesa keeps that true by
        // clearing the code before the table is erased.
        mesa = &mesas_.at(c.mesa);
        // Any message that gets this far from someone at the table puts off its idle closing, even
        // one refused below.
        mesa->Actividad(ahora);
    }
    // Never null while the connection has a table: Entra and Reclama set both links, and leaving
    // or being replaced undoes both. The branches below use `persona` on that ground.
    PersonaEnMesa* persona = mesa != nullptr ? mesa->DeConexion(id) : nullptr;
    const bool enMesa = mesa != nullptr;
    const auto yaEnMesa = [&] {
        r.Falla(id, CodigoRechazo::Estado,
                "Ya está en la mesa " + c.mesa + ": salga antes de ella");
    };
    std::visit(
        [&](const auto& mensaje) {
            using T = std::decay_t<decltype(mensaje)>;
            if constexpr (std::is_same_v<T, Hola>) {
                r.Falla(id, CodigoRechazo::Estado, "Ya saludó en esta conexión");
            } else if constexpr (std::is_same_v<T, CreaMesa>) {
                if (enMesa) return yaEnMesa();
                // The limit is checked before the table is made. Entering an empty table cannot
                // then fail for room or name, so no table is left without people.
                if (mesas_.size() >= limites_.mesas)
                    return r.Falla(
                        id, CodigoRechazo::Limite,
                        "El servidor no admite más mesas ahora; pruebe dentro de un rato");
                const std::string codigo = CodigoNuevo();
                auto& nueva = mesas_.emplace(codigo, MesaRed(codigo, ahora)).first->second;
                Entra(id, c, nueva, mensaje.nombre, ahora, r);
            } else if constexpr (std::is_same_v<T, EntraEnMesa>) {
                if (enMesa) return yaEnMesa();
                const auto otra = mesas_.find(mensaje.mesa);
                // An unknown code counts as a failed attempt, while a full table or a taken name,
                // refused in Entra, does not.
                if (otra == mesas_.end())
                    return Fallido(
                        id, c,
                        {CodigoRechazo::Mesa, "No hay ninguna mesa con el código " + mensaje.mesa},
                        r);
                Entra(id, c, otra->second, mensaje.nombre, ahora, r);
            } else if constexpr (std::is_same_v<T, ReclamaAsiento>) {
                if (enMesa) return yaEnMesa();
                Reclama(id, c, mensaje, ahora, r);
            } else if constexpr (std::is_same_v<T, Red::Sienta>) {
                // The message type is written Red::Sienta because inside the class the bare name
                // means the member function.
                if (!enMesa) return r.Falla(id, CodigoRechazo::Estado, "Entre antes en una mesa");
                if (persona->asiento >= 0)
                    return r.Falla(
                        id, CodigoRechazo::Estado,
                        "Ya está sentado en el asiento " + std::to_string(persona->asiento));
                Sienta(id, *mesa, mensaje.asiento, r);
            } else if constexpr (std::is_same_v<T, SaleDeMesa>) {
                if (!enMesa) return r.Falla(id, CodigoRechazo::Estado, "No está en ninguna mesa");
                // This erases the person, so `persona` must not be used from here on.
                mesa->Sale(id);
                // Copied because the connection's own code is cleared next and CierraMesa still
                // needs it.
                const std::string codigo = c.mesa;
                c.mesa.clear();
                if (mesa->Vacia())
                    CierraMesa(codigo);
                else
                    r.Mesa(*mesa);
            } else {
                // A decision, a seña, a phrase, a look: only from a seat, and
                // only once the table's match plays.
                if (!enMesa || persona->asiento < 0)
                    return r.Falla(id, CodigoRechazo::Estado,
                                   "Solo quien está sentado a una mesa juega, hace señas, "
                                   "mira o habla en ella");
                r.Falla(id, CodigoRechazo::Estado, "La partida de esta mesa aún no ha empezado");
            }
        },
        m);
}

void Salon::Entra(IdConexion id, Conexion& c, MesaRed& mesa, std::string nombre, Instante ahora,
                  Respuesta& r)
{
    // People who are away still count: with seven in the list one more enters, with eight none
    // does.
    if (mesa.Personas().size() >= kPersonasMaximasMesa) {
        r.Falla(id, CodigoRechazo::Mesa,
                "La mesa " + mesa.Codigo() + " está llena: ya hay " +
                    std::to_string(kPersonasMaximasMesa) + " personas");
    } else if (mesa.NombreOcupado(nombre)) {
        r.Falla(id, CodigoRechazo::Mesa,
                "Ya hay alguien llamado " + nombre + " en la mesa: elija otro nombre");
    } else {
        mesa.Entra(std::move(nombre), id, ahora);
        c.mesa = mesa.Codigo();
        c.intentosFallidos = 0;
        r.Mesa(mesa);
    }
}

void Salon::Sienta(IdConexion id, MesaRed& mesa, int asiento, Respuesta& r)
{
    // The seat of someone away is still taken, and the refusal then adds that its owner may
    // return. The caller has already made sure that this person is at the table and standing.
    if (const PersonaEnMesa* duena = mesa.DeAsiento(asiento)) {
        const std::string aviso = duena->conexion ? "" : ", que puede volver a él";
        return r.Falla(
            id, CodigoRechazo::Asiento,
            "El asiento " + std::to_string(asiento) + " ya es de " + duena->nombre + aviso);
    }
    PersonaEnMesa& p = *mesa.DeConexion(id);
    p.asiento = asiento;
    // 32 hexadecimal digits of 4 bits each give the 128 bits of a seat's secret. It goes only to
    // the person who sat down; the table's state, sent to all, does not carry it.
    p.ficha = CaracteresAlAzar("0123456789abcdef", kLargoFicha);
    r.A(id, Sentado{asiento, p.ficha});
    r.Mesa(mesa);
}

void Salon::Reclama(IdConexion id, Conexion& c, const ReclamaAsiento& m, Instante ahora,
                    Respuesta& r)
{
    const auto donde = mesas_.find(m.mesa);
    PersonaEnMesa* p = donde != mesas_.end() ? donde->second.DeFicha(m.ficha) : nullptr;
    // Which of code and secret was wrong is not said: it would halve the guessing.
    if (p == nullptr)
        return Fallido(
            id, c, {CodigoRechazo::Ficha, "Esa ficha no es la de ningún asiento de esa mesa"}, r);
    MesaRed& mesa = donde->second;
    if (p->conexion) {
        // The old connection has to be told before the person's link is changed to the new one.
        r.Falla(*p->conexion, CodigoRechazo::Estado,
                "Otra conexión ha vuelto con la ficha de su asiento", true);
        // With its code cleared, the replaced connection's later Desconecta finds no table and
        // leaves the recovered seat alone.
        conexiones_.at(*p->conexion).mesa.clear();
    }
    p->conexion = id;
    c.mesa = mesa.Codigo();
    c.intentosFallidos = 0;
    mesa.Actividad(ahora);
    // The secret stays the same, so it also works after another dropped connection.
    r.A(id, Sentado{p->asiento, p->ficha});
    r.Mesa(mesa);
}

void Salon::Fallido(IdConexion id, Conexion& c, Rechazo rechazo, Respuesta& r)
{
    // Wrong table codes and wrong secrets share this count. Other messages do not reset it; only
    // entering a table or recovering a seat does.
    const bool cierra = ++c.intentosFallidos >= limites_.intentosFallidos;
    if (cierra) rechazo.motivo += "; demasiados intentos fallidos, se cierra la conexión";
    r.Falla(id, rechazo.codigo, rechazo.motivo, cierra);
}

Efectos Salon::Desconecta(IdConexion id, Instante ahora)
{
    Respuesta r;
    const auto donde = conexiones_.find(id);
    if (donde == conexiones_.end()) return r.efectos;
    // A copy, because erasing the connection on the next line destroys the original.
    const std::string codigo = donde->second.mesa;
    conexiones_.erase(donde);
    const auto mesa = mesas_.find(codigo);
    if (mesa == mesas_.end()) return r.efectos;
    mesa->second.Cae(id, ahora);
    // Someone seated stays in the list as away, so the table closes here only if the last person
    // was standing.
    if (mesa->second.Vacia())
        CierraMesa(codigo);
    else
        r.Mesa(mesa->second);
    return r.efectos;
}

Efectos Salon::Vence(Instante ahora)
{
    Respuesta r;
    for (const auto& [id, c] : conexiones_) {
        if (c.cerrando) continue;
        // Measured from the connection's start, so messages refused for their rate do not extend
        // the wait for "hola".
        if (!c.saludada && ahora - c.desde >= limites_.esperaHola)
            r.Falla(id, CodigoRechazo::Estado,
                    "No dijo «hola» en " + std::to_string(limites_.esperaHola.count()) + " s",
                    true);
        else if (c.mesa.empty() && ahora - c.ultimoMensaje >= limites_.mesaOciosa)
            r.Falla(id, CodigoRechazo::Estado,
                    "La conexión se cierra: lleva " +
                        std::to_string(limites_.mesaOciosa.count() / 60) +
                        " minutos sin entrar en ninguna mesa",
                    true);
    }
    // Closing a table erases it from mesas_, which must not happen while the loop walks that map,
    // so the codes are gathered first.
    std::vector<std::string> cerradas;
    for (auto& [codigo, mesa] : mesas_) {
        // Absences are ended before the table is tested for being empty, so one whose last absent
        // person has just expired closes in this same pass.
        if (mesa.Expira(limites_.esperaRegreso, ahora) && !mesa.Vacia()) r.Mesa(mesa);
        if (mesa.Vacia()) {
            cerradas.push_back(codigo);
        } else if (ahora - mesa.UltimaActividad() >= limites_.mesaOciosa) {
            // Only connected people are told. Those away lose their seats with the table, and
            // their secrets no longer find anything.
            for (const PersonaEnMesa& p : mesa.Personas())
                if (p.conexion)
                    r.Falla(*p.conexion, CodigoRechazo::Estado,
                            "La mesa " + codigo + " se cierra: lleva " +
                                std::to_string(limites_.mesaOciosa.count() / 60) +
                                " minutos sin actividad",
                            true);
            cerradas.push_back(codigo);
        }
    }
    for (const std::string& codigo : cerradas)
        CierraMesa(codigo);
    return Cierra(r.efectos);
}

void Salon::CierraMesa(const std::string& codigo)
{
    // The argument must not be a connection's own `mesa`, since this loop would clear the very
    // text it compares with.
    for (auto& [id, c] : conexiones_)
        if (c.mesa == codigo) c.mesa.clear();
    mesas_.erase(codigo);
}

std::string Salon::CodigoNuevo() const
{
    std::string codigo;
    // Six characters out of 31 give 887,503,681 codes, so a repeat is rare. Only open tables are
    // compared, so the code of a closed one may come up again.
    do
        codigo = CaracteresAlAzar(kAlfabetoCodigo, kLargoCodigoMesa);
    while (mesas_.contains(codigo));
    return codigo;
}

}  // namespace Red
