/*
 * Starts outside programs and waits for them, and shares numbered tasks among threads. The sound
 * generator calls Ejecuta from inside tasks of EnParalelo, so several children can be alive at
 * once; each call keeps its own pipe and process id. A program's error output travels through that
 * pipe into the text of the exception. A failure inside a task waits in one slot, guarded by a
 * mutex, until the threads have ended.
 */
#include "tools/recursos/sonidos/Procesos.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

std::string Linea(const std::vector<std::string>& orden)
{
    std::string linea;
    for (const std::string& parte : orden)
        linea += (linea.empty() ? "" : " ") + parte;
    return linea;
}

}  // namespace

void Ejecuta(const std::vector<std::string>& orden)
{
    std::vector<char*> argv;
    for (const std::string& parte : orden)
        argv.push_back(const_cast<char*>(parte.c_str()));
    argv.push_back(nullptr);

    int tubo[2];
    // Close-on-exec, so that a child started meanwhile by another thread does not inherit the
    // write end and hold back the end of file below.
    if (::pipe2(tubo, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + Linea(orden));
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], 2);
    pid_t pid = 0;
    const int fallo = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    ::close(tubo[1]);
    if (fallo != 0) {
        ::close(tubo[0]);
        throw std::runtime_error("no se puede ejecutar " + Linea(orden) + ": " +
                                 std::strerror(fallo));
    }
    std::string errores;
    char bloque[4096];
    // Read to the end before waiting: a child that fills the pipe would block, and waitpid would
    // never return.
    for (ssize_t leidos; (leidos = ::read(tubo[0], bloque, sizeof bloque)) != 0;) {
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos < 0) break;
        errores.append(bloque, static_cast<std::size_t>(leidos));
    }
    ::close(tubo[0]);
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        throw std::runtime_error("falló " + Linea(orden) + "\n" + errores);
    }
}

void EnParalelo(int n, int hilos, const std::function<void(int)>& tarea)
{
    std::atomic<int> siguiente = 0;
    std::mutex cerrojo;
    std::exception_ptr primerFallo;
    const auto trabaja = [&] {
        for (int i; (i = siguiente++) < n;) {
            try {
                tarea(i);
            } catch (...) {
                const std::lock_guard guarda(cerrojo);
                if (!primerFallo) primerFallo = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> trabajadores;
    // The calling thread works too: 4 hilos start 3 threads, and 8 hilos for 2 tasks start 1.
    for (int h = 1; h < std::clamp(hilos, 1, std::max(n, 1)); ++h)
        trabajadores.emplace_back(trabaja);
    trabaja();
    // Joins the threads, so primerFallo can be read without the lock.
    trabajadores.clear();
    if (primerFallo) std::rethrow_exception(primerFallo);
}
