// The servers a Qt test needs, each its own and stopped by its pid: an X
// display (Xvfb) and a sound server (PulseAudio with a null sink, in a
// runtime folder of its own). Each reports whether it started, so a test can
// skip when the program is not installed.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Whether a program is on the PATH.
bool HayPrograma(const std::string& nombre);

// Starts a program with extra environment variables; its output goes to
// `salida` (empty: /dev/null). Returns its pid, or -1.
pid_t Lanza(const std::vector<std::string>& orden, const std::vector<std::string>& entorno = {},
            const std::string& salida = {});
// Ends a process by its pid and waits for it.
void Termina(pid_t pid);

class ServidorX {
  public:
    ServidorX(int ancho, int alto);
    // 1024 x 768, or BORINDA_PANTALLA ("1920x1080") to look at the windows
    // on another screen.
    ServidorX();
    ~ServidorX();
    ServidorX(const ServidorX&) = delete;
    ServidorX& operator=(const ServidorX&) = delete;

    bool Arrancado() const { return pantalla_ >= 0; }
    // ":N"
    std::string Display() const { return ":" + std::to_string(pantalla_); }

  private:
    pid_t pid_ = -1;
    int pantalla_ = -1;
};

// openbox on a display, with a configuration of its own that reserves
// panels: `arriba` pixels at the top and `abajo` at the bottom of the screen.
class GestorVentanas {
  public:
    GestorVentanas(const std::string& display, int arriba, int abajo);
    ~GestorVentanas();
    GestorVentanas(const GestorVentanas&) = delete;
    GestorVentanas& operator=(const GestorVentanas&) = delete;

    // Once it manages the screen.
    bool Arrancado() const { return pid_ > 0; }

  private:
    std::string carpeta_;
    pid_t pid_ = -1;
};

// weston with no screen (its headless backend and desktop shell), its socket
// in a runtime folder of its own, started with --debug so that its
// screenshooter works.
class ServidorWayland {
  public:
    ServidorWayland(int ancho, int alto);
    ~ServidorWayland();
    ServidorWayland(const ServidorWayland&) = delete;
    ServidorWayland& operator=(const ServidorWayland&) = delete;

    bool Arrancado() const { return pid_ > 0; }
    const std::string& Carpeta() const { return carpeta_; }
    static constexpr const char* kSocket = "borinda-wayland";
    // What its clients need in their environment.
    std::vector<std::string> Entorno() const;
    // A picture of the whole output into `png`; whether it was taken.
    bool Captura(const std::string& png) const;

  private:
    std::string carpeta_;
    pid_t pid_ = -1;
};

class ServidorSonido {
  public:
    ServidorSonido();
    ~ServidorSonido();
    ServidorSonido(const ServidorSonido&) = delete;
    ServidorSonido& operator=(const ServidorSonido&) = delete;

    bool Arrancado() const { return pid_ > 0; }
    const std::string& Carpeta() const { return carpeta_; }
    // "unix:<folder>/pulse/native"
    std::string Direccion() const { return "unix:" + carpeta_ + "pulse/native"; }
    // What its clients need in their environment.
    std::vector<std::string> Entorno() const;
    // Starts parec on the sink's monitor, raw 16-bit mono at 22050 Hz into
    // `fichero`; its pid, for Termina.
    pid_t Graba(const std::string& fichero) const;
    // Waits, five seconds at most, until that recording has its first sound
    // (silence too): then it is running.
    static bool EsperaGrabacion(const std::string& fichero);
    static constexpr const char* kSumidero = "borinda_nulo";

  private:
    std::string carpeta_;
    pid_t pid_ = -1;
};

// Points this process's sound clients at a server address (which need not
// exist), never starting one of their own.
void ApuntaClientesDeSonido(const std::string& carpeta, const std::string& direccion);
