// Reads one message's JSON object strictly: each field asked for must be
// there with its type and in its range, and once all are read any other
// field is refused. The first fault found is the one reported; every call
// after it fails too, so a reader can ask for all its fields and look once.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "red/Protocolo.h"

namespace Red {

class CamposJson {
  public:
    // The whole frame: within the size limit, JSON, an object whose keys
    // appear once each (at any depth), with a string "tipo".
    static std::optional<CamposJson> Abre(std::string_view texto, Rechazo& rechazo);
    // A nested object, read by the same rules; `donde` names it in reasons
    // ("del elemento 2 de «asientos»").
    CamposJson(nlohmann::json objeto, std::string donde);

    const std::string& Tipo() const { return tipo_; }
    bool Tiene(const char* campo) const { return objeto_.contains(campo); }
    const nlohmann::json& Objeto() const { return objeto_; }

    bool Entero(const char* campo, int minimo, int maximo, int& valor);
    bool Booleano(const char* campo, bool& valor);
    // A person's name: 1 to kLargoMaximoNombre characters, not only blanks,
    // none of them a control or a direction mark.
    bool Nombre(const char* campo, std::string& valor);
    // Free text of at most `maximo` bytes with no control characters.
    bool Texto(const char* campo, std::size_t maximo, std::string& valor);
    // A table's code: kLargoCodigoMesa characters of kAlfabetoCodigo;
    // lowercase is read as uppercase.
    bool CodigoMesa(const char* campo, std::string& valor);
    bool Ficha(const char* campo, std::string& valor);
    // A list of distinct whole numbers, each in [minimo, maximo].
    bool EnterosDistintos(const char* campo, std::size_t cuantosMin, std::size_t cuantosMax,
                          int minimo, int maximo, std::vector<int>& valores);
    // The objects of a list, each read as a nested CamposJson.
    bool Objetos(const char* campo, std::size_t cuantosMax, std::vector<CamposJson>& objetos);
    // A list of names.
    bool Nombres(const char* campo, std::size_t cuantosMax, std::vector<std::string>& nombres);

    // Every field was read: any other is refused. True when nothing failed.
    bool Cierra();
    bool Bien() const { return !rechazo_; }
    const Rechazo& Fallo() const { return *rechazo_; }
    // Takes a nested reader's fault as this one's.
    bool Hereda(const CamposJson& anidado);
    // A fault the reader's own rules cannot see (a value outside a list).
    bool Rechaza(std::string motivo) { return Falla(std::move(motivo)); }

  private:
    const nlohmann::json* Campo(const char* campo);
    bool Falla(std::string motivo, CodigoRechazo codigo = CodigoRechazo::Formato);
    std::string De(const char* campo) const;

    nlohmann::json objeto_;
    std::string donde_;
    std::string tipo_;
    std::vector<std::string> leidos_;
    std::optional<Rechazo> rechazo_;
};

// Whether `texto` is a name a person may go by at a table (see Nombre).
bool NombreValido(std::string_view texto);

// A message type as a refusal may quote it: «type» when it reads as a name,
// else a description, so that no reason carries a client's control bytes.
std::string TipoMostrable(std::string_view tipo);

}  // namespace Red
