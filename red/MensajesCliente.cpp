/*
 * Turns a client's JSON text into a typed MensajeCliente and back. Reading goes from
 * CamposJson::Abre, through a version check for "hola", to the row of kLectores whose name equals
 * the message's type; that row's reader fills a value, and Cierra decides whether the value or a
 * refusal is returned. Writing visits the variant, builds a JSON object and dumps it. Both
 * directions share the tables of plays and declarations, but the message type names stand once in
 * kLectores and again in Escritor, so the two must be kept in step.
 */
#include "red/MensajesCliente.h"

#include <array>
#include <utility>

#include "red/CamposJson.h"

namespace Red {

using nlohmann::json;

namespace {

// One row for each TipoJugada, searched by NombreDe when writing and by LeeNombre when reading.
// The size is written out, so a new play needs the count raised as well.
constexpr std::array<std::pair<TipoJugada, std::string_view>, 9> kJugadas = {{
    {TipoJugada::Paso, "paso"},
    {TipoJugada::Envido, "envido"},
    {TipoJugada::Quiero, "quiero"},
    {TipoJugada::NoQuiero, "no_quiero"},
    {TipoJugada::Ordago, "ordago"},
    {TipoJugada::Mus, "mus"},
    {TipoJugada::CortaMus, "corta_mus"},
    {TipoJugada::Descarta, "descarta"},
    {TipoJugada::Declara, "declara"},
}};

// Declarations travel as words although they are TipoSena values, the same type that "sena" and
// "visto" send as a number. kSenaCiego stands here and in kSenas because it can be both declared
// and signalled.
constexpr std::array<std::pair<TipoSena, std::string_view>, 4> kDeclaraciones = {{
    {kDeclaraPares, "pares"},
    {kDeclaraJuego, "juego"},
    {kDeclaraParesYJuego, "pares_y_juego"},
    {kSenaCiego, "ciego"},
}};

// LeeSena accepts just these values. This list, the range 1 to 9 and the numbers written into
// LeeSena's refusal have to change together.
constexpr TipoSena kSenas[] = {kSena2Reyes, kSena3Reyes, kSenaDuples,    kSena2Pitos,
                               kSena3Pitos, kSena31,     kSenaSolomillo, kSenaCiego};

template <typename T, std::size_t N>
std::string_view NombreDe(const std::array<std::pair<T, std::string_view>, N>& tabla, T valor)
{
    for (const auto& [v, nombre] : tabla)
        if (v == valor) return nombre;
    // A value with no row gives an empty name instead of an error. No row has an empty name, so
    // LeeNombre would not read it back.
    return {};
}

template <typename T, std::size_t N>
bool LeeNombre(CamposJson& campos, const char* campo,
               const std::array<std::pair<T, std::string_view>, N>& tabla, T& valor)
{
    std::string texto;
    if (!campos.Texto(campo, 32, texto)) return false;
    // `valor` is written only on a match; after a false it still holds what the caller put there.
    for (const auto& [v, nombre] : tabla)
        if (nombre == texto) {
            valor = v;
            return true;
        }
    // For kDeclaraciones this builds "«pares», «juego», «pares_y_juego», «ciego»": the comma goes
    // before each name except the first.
    std::string admitidos;
    for (const auto& [v, nombre] : tabla)
        admitidos += (admitidos.empty() ? "«" : ", «") + std::string(nombre) + "»";
    return campos.Rechaza("el campo «" + std::string(campo) + "» ha de ser uno de " + admitidos);
}

bool LeeSena(CamposJson& campos, const char* campo, TipoSena& sena)
{
    int n = 0;
    // The range alone would let 4 through, a number the refusal below leaves out; the search
    // through kSenas is what turns it away.
    if (!campos.Entero(campo, 1, 9, n)) return false;
    for (const TipoSena s : kSenas)
        if (s == n) {
            sena = s;
            return true;
        }
    return campos.Rechaza("el campo «" + std::string(campo) +
                          "» no es una seña: 1, 2, 3, 5, 6, 7, 8 o 9");
}

std::optional<MensajeCliente> LeeJugada(CamposJson& c)
{
    Jugada j;
    // Without a known play there is no telling which other field to ask for, so reading stops
    // here. The caller gets its reason from the failure left in `c`, not from the empty result.
    if (!LeeNombre(c, "jugada", kJugadas, j.tipo)) return std::nullopt;
    // The results of these reads are not looked at: `j` is returned even after a failed one, and
    // Cierra in LeeMensajeCliente keeps it from reaching the caller.
    if (j.tipo == TipoJugada::Envido) c.Entero("piedras", 2, kPiedrasMaximasEnvido, j.piedras);
    if (j.tipo == TipoJugada::Descarta) c.EnterosDistintos("cartas", 1, 4, 0, 39, j.cartas);
    if (j.tipo == TipoJugada::Declara) LeeNombre(c, "declaracion", kDeclaraciones, j.declaracion);
    return j;
}

using Lector = std::optional<MensajeCliente> (*)(CamposJson&);

// The readers capture nothing, so they convert to the plain pointer Lector and the table can be
// constexpr. Like LeeJugada, they may return a partly filled message after a bad field, so a
// reader's result must not be used before Cierra has been asked.
constexpr std::pair<std::string_view, Lector> kLectores[] = {
    {"hola",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         Hola h;
         c.Entero("version", 1, 1 << 30, h.version);
         return h;
     }},
    {"crea",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         CreaMesa m;
         c.Nombre("nombre", m.nombre);
         return m;
     }},
    {"entra",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         EntraEnMesa m;
         c.CodigoMesa("mesa", m.mesa);
         c.Nombre("nombre", m.nombre);
         return m;
     }},
    {"sienta",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         Sienta m;
         c.Entero("asiento", 0, 3, m.asiento);
         return m;
     }},
    {"reclama",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         ReclamaAsiento m;
         c.CodigoMesa("mesa", m.mesa);
         c.Ficha("ficha", m.ficha);
         return m;
     }},
    {"jugada", LeeJugada},
    {"sena",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         PasaSena m;
         LeeSena(c, "sena", m.sena);
         return m;
     }},
    {"visto",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         HeVistoSena m;
         c.Entero("asiento", 0, 3, m.asiento);
         LeeSena(c, "sena", m.sena);
         return m;
     }},
    {"mira",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         Mira m;
         c.Entero("asiento", -1, 3, m.asiento);
         return m;
     }},
    {"frase",
     [](CamposJson& c) -> std::optional<MensajeCliente> {
         FraseRapida m;
         c.Entero("linea", 1, 999, m.linea);
         return m;
     }},
    {"sal", [](CamposJson&) -> std::optional<MensajeCliente> { return SaleDeMesa{}; }},
};

}  // namespace

LecturaCliente LeeMensajeCliente(std::string_view texto)
{
    LecturaCliente lectura;
    std::optional<CamposJson> campos = CamposJson::Abre(texto, lectura.rechazo);
    if (!campos) return lectura;
    const std::string& tipo = campos->Tipo();
    // Another version may have other fields: its number is looked at first,
    // so its client is told the version, not a field.
    if (tipo == "hola" && campos->Tiene("version")) {
        int version = 0;
        // A separate reader holding only a copy of the version keeps a failure here out of
        // `campos`, which the ordinary reader goes through afterwards.
        CamposJson solo(json{{"version", campos->Objeto().at("version")}}, "del mensaje");
        // With kVersionProtocolo at 1, a "hola" of version 2 is refused here. A version that is no
        // number from 1 to 2^30 falls through, and the "hola" reader, with the same bounds,
        // refuses it as a bad field.
        if (solo.Entero("version", 1, 1 << 30, version) && version != kVersionProtocolo) {
            lectura.rechazo = {CodigoRechazo::Version, TextoVersionDistinta(version)};
            return lectura;
        }
    }
    for (const auto& [nombre, lee] : kLectores) {
        if (nombre != tipo) continue;
        std::optional<MensajeCliente> mensaje = lee(*campos);
        // One verdict covers all the fields read so far, so exactly one of message and refusal is
        // filled in from here.
        if (campos->Cierra())
            lectura.mensaje = std::move(mensaje);
        else
            lectura.rechazo = campos->Fallo();
        return lectura;
    }
    lectura.rechazo = {CodigoRechazo::Desconocido,
                       "La versión " + std::to_string(kVersionProtocolo) +
                           " del protocolo no tiene mensajes " + TipoMostrable(tipo)};
    return lectura;
}

namespace {

// The variant is visited with one overload per message, so a new alternative without its overload
// does not compile. The keys must be the ones the matching reader in kLectores asks for.
json Objeto(const MensajeCliente& mensaje)
{
    struct Escritor {
        json operator()(const Hola& m) const { return {{"tipo", "hola"}, {"version", m.version}}; }
        json operator()(const CreaMesa& m) const
        {
            return {{"tipo", "crea"}, {"nombre", m.nombre}};
        }
        json operator()(const EntraEnMesa& m) const
        {
            return {{"tipo", "entra"}, {"mesa", m.mesa}, {"nombre", m.nombre}};
        }
        json operator()(const Sienta& m) const
        {
            return {{"tipo", "sienta"}, {"asiento", m.asiento}};
        }
        json operator()(const ReclamaAsiento& m) const
        {
            return {{"tipo", "reclama"}, {"mesa", m.mesa}, {"ficha", m.ficha}};
        }
        json operator()(const Jugada& m) const
        {
            json j = {{"tipo", "jugada"}, {"jugada", NombreDe(kJugadas, m.tipo)}};
            // The extra field is written only for its own play, under the same three conditions as
            // in LeeJugada.
            if (m.tipo == TipoJugada::Envido) j["piedras"] = m.piedras;
            if (m.tipo == TipoJugada::Descarta) j["cartas"] = m.cartas;
            if (m.tipo == TipoJugada::Declara)
                j["declaracion"] = NombreDe(kDeclaraciones, m.declaracion);
            return j;
        }
        json operator()(const PasaSena& m) const { return {{"tipo", "sena"}, {"sena", m.sena}}; }
        json operator()(const HeVistoSena& m) const
        {
            return {{"tipo", "visto"}, {"asiento", m.asiento}, {"sena", m.sena}};
        }
        json operator()(const Mira& m) const { return {{"tipo", "mira"}, {"asiento", m.asiento}}; }
        json operator()(const FraseRapida& m) const
        {
            return {{"tipo", "frase"}, {"linea", m.linea}};
        }
        json operator()(const SaleDeMesa&) const { return {{"tipo", "sal"}}; }
    };
    return std::visit(Escritor{}, mensaje);
}

}  // namespace

std::string EscribeMensaje(const MensajeCliente& mensaje)
{
    // Compact output on one line, with accents left as UTF-8. Bytes that are not valid UTF-8
    // become the replacement character; the library's default would throw instead.
    return Objeto(mensaje).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Red
