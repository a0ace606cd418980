/*
 * Reads and writes the server's four messages: the welcome, the error, the state of a table and
 * the seat given. LeeMensajeServidor picks the fields by message type, gathers failures in one
 * CamposJson and hands over a message only if Cierra accepts it. A table's seats are nested
 * objects with readers of their own, whose failures have to be carried up to the outer one.
 * EscribeMensaje does the reverse through a visitor, and its keys must match those the readers ask
 * for.
 */
#include "red/MensajesServidor.h"

#include "red/CamposJson.h"

namespace Red {

using nlohmann::json;

namespace {

std::optional<MensajeServidor> LeeError(CamposJson& c)
{
    ErrorRed e;
    std::string codigo;
    c.Texto("codigo", 32, codigo);
    // The limit is that of a whole frame, so the reason has no tighter limit of its own.
    c.Texto("motivo", kTamanoMaximoMensaje, e.rechazo.motivo);
    c.Booleano("cierra", e.cierra);
    // The name is looked up only while nothing has failed, so a code that could not be read is not
    // also reported as unknown.
    if (c.Bien() && !RechazoPorNombre(codigo, e.rechazo.codigo))
        c.Rechaza("el campo «codigo» no es un rechazo conocido");
    return e;
}

void LeeAsiento(CamposJson& c, AsientoEnMesa& a)
{
    // A seat's name and absence are asked for only when a person holds it; a "maquina" seat keeps
    // the defaults of AsientoEnMesa. The seat is closed here but its failure stays in its own
    // reader, for LeeEstadoMesa to collect.
    std::string ocupante;
    c.Texto("ocupante", 16, ocupante);
    a.persona = ocupante == "persona";
    if (a.persona) {
        c.Nombre("nombre", a.nombre);
        c.Booleano("ausente", a.ausente);
    } else if (c.Bien() && ocupante != "maquina") {
        c.Rechaza("el campo «ocupante» ha de ser «persona» o «maquina»");
    }
    c.Cierra();
}

std::optional<MensajeServidor> LeeEstadoMesa(CamposJson& c)
{
    OcupacionMesa e;
    std::vector<CamposJson> asientos;
    c.CodigoMesa("mesa", e.mesa);
    c.Nombre("anfitrion", e.anfitrion);
    // Seats are told apart only by position, so a list of three could not be placed and is
    // refused.
    if (c.Objetos("asientos", 4, asientos) && asientos.size() != 4)
        c.Rechaza("el campo «asientos» ha de tener los cuatro asientos");
    // Bien() is asked before each seat: a wrong count skips the loop, and after a bad seat the
    // following ones are not read.
    for (std::size_t i = 0; i < asientos.size() && c.Bien(); ++i) {
        LeeAsiento(asientos[i], e.asientos[i]);
        // Without this step a fault inside a seat would stay in that seat's reader and the outer
        // Cierra would not learn of it.
        c.Hereda(asientos[i]);
    }
    c.Nombres("de_pie", kPersonasMaximasMesa, e.dePie);
    c.Entero("tu_asiento", -1, 3, e.tuAsiento);
    return e;
}

}  // namespace

LecturaServidor LeeMensajeServidor(std::string_view texto)
{
    LecturaServidor lectura;
    std::optional<CamposJson> c = CamposJson::Abre(texto, lectura.rechazo);
    if (!c) return lectura;
    // Kept apart from `lectura` until Cierra has spoken, because the branches below fill it even
    // when a field was wrong.
    std::optional<MensajeServidor> mensaje;
    if (c->Tipo() == "bienvenida") {
        Bienvenida b;
        c->Entero("version", 1, 1 << 30, b.version);
        mensaje = b;
    } else if (c->Tipo() == "error") {
        mensaje = LeeError(*c);
    } else if (c->Tipo() == "mesa") {
        mensaje = LeeEstadoMesa(*c);
    } else if (c->Tipo() == "sentado") {
        Sentado s;
        c->Entero("asiento", 0, 3, s.asiento);
        c->Ficha("ficha", s.ficha);
        mensaje = s;
    } else {
        lectura.rechazo = {CodigoRechazo::Desconocido,
                           "La versión " + std::to_string(kVersionProtocolo) +
                               " del protocolo no tiene mensajes " + TipoMostrable(c->Tipo())};
        return lectura;
    }
    if (c->Cierra())
        lectura.mensaje = std::move(mensaje);
    else
        lectura.rechazo = c->Fallo();
    return lectura;
}

namespace {

json Objeto(const MensajeServidor& mensaje)
{
    struct Escritor {
        json operator()(const Bienvenida& m) const
        {
            return {{"tipo", "bienvenida"}, {"version", m.version}};
        }
        json operator()(const ErrorRed& m) const
        {
            return {{"tipo", "error"},
                    {"codigo", NombreRechazo(m.rechazo.codigo)},
                    {"motivo", m.rechazo.motivo},
                    {"cierra", m.cierra}};
        }
        json operator()(const OcupacionMesa& m) const
        {
            json asientos = json::array();
            // The order of this list is the seat number, 0 to 3, as LeeEstadoMesa takes it back. A
            // computer's seat carries its occupant and nothing more.
            for (const AsientoEnMesa& a : m.asientos)
                asientos.push_back(a.persona ? json{{"ocupante", "persona"},
                                                    {"nombre", a.nombre},
                                                    {"ausente", a.ausente}}
                                             : json{{"ocupante", "maquina"}});
            return {{"tipo", "mesa"},       {"mesa", m.mesa},    {"anfitrion", m.anfitrion},
                    {"asientos", asientos}, {"de_pie", m.dePie}, {"tu_asiento", m.tuAsiento}};
        }
        json operator()(const Sentado& m) const
        {
            return {{"tipo", "sentado"}, {"asiento", m.asiento}, {"ficha", m.ficha}};
        }
    };
    return std::visit(Escritor{}, mensaje);
}

}  // namespace

std::string EscribeMensaje(const MensajeServidor& mensaje)
{
    return Objeto(mensaje).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Red
