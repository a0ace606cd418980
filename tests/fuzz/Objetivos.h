// One fuzz target per file reader. Each feeds arbitrary bytes to the reader
// and aborts when a value that comes out lies outside the range the program
// relies on. Built as libFuzzer programs with clang, and run over the kept
// corpus as a plain test with any compiler.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzOpciones(const std::uint8_t* datos, std::size_t tamano);
void FuzzRecords(const std::uint8_t* datos, std::size_t tamano);
void FuzzPartida(const std::uint8_t* datos, std::size_t tamano);
// The network server's frames (ObjetivoMensajes.cpp).
void FuzzMensajes(const std::uint8_t* datos, std::size_t tamano);
