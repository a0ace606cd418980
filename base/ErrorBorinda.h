// The exception every failure of our own is thrown as; the file formats throw
// it too, so it depends on nothing of the game.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

// A failure of our own, with the number and source its report shows.
class ErrorBorinda : public std::runtime_error {
  public:
    ErrorBorinda(std::int32_t numero, std::string origen, const std::string& descripcion)
        : std::runtime_error(descripcion), numero_(numero), origen_(std::move(origen))
    {
    }
    std::int32_t Numero() const { return numero_; }
    const std::string& Origen() const { return origen_; }

  private:
    std::int32_t numero_;
    std::string origen_;
};
