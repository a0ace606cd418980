// The libFuzzer entry of one target, chosen at build time.
#include "Objetivos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    OBJETIVO_FUZZ(datos, tamano);
    return 0;
}
