#include "red/Secretos.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace Red {

namespace {

unsigned char ByteAlAzar()
{
    unsigned char byte = 0;
    while (getrandom(&byte, 1, 0) != 1)
        if (errno != EINTR) throw std::runtime_error("getrandom no da bytes al azar");
    return byte;
}

}  // namespace

std::string CaracteresAlAzar(std::string_view alfabeto, std::size_t largo)
{
    // Bytes past the last whole multiple of the alphabet would favour its
    // first letters: they are drawn again.
    const unsigned limite = 256 - 256 % alfabeto.size();
    std::string texto;
    while (texto.size() < largo) {
        const unsigned byte = ByteAlAzar();
        if (byte < limite) texto += alfabeto[byte % alfabeto.size()];
    }
    return texto;
}

bool MismoSecreto(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    unsigned char diferencia = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diferencia |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diferencia == 0;
}

}  // namespace Red
