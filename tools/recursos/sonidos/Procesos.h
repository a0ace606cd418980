// Running the sound programs (espeak-ng, sox, lame) and spreading work over
// threads. Programs are started with a fixed argument list, never through a
// shell, so no text we speak is ever parsed as a command.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs the program (looked up in PATH) with these arguments and waits for it.
// Throws std::runtime_error with the command and what it wrote to its error
// output when it cannot start or does not end with status 0.
void Ejecuta(const std::vector<std::string>& orden);

// Calls tarea(0) .. tarea(n-1) on up to hilos threads. Every task runs even
// when one fails; the first failure is thrown again once all have ended.
void EnParalelo(int n, int hilos, const std::function<void(int)>& tarea);
