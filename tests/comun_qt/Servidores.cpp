/*
 * Runs the outside programs that the Qt tests need as child processes: displays, a window manager,
 * a sound server and their small helper tools. A constructor looks for its programs on the PATH,
 * launches the server and blocks until a sign that it is ready: a number on a pipe, a socket, a
 * pid file or a window property. When that sign does not come, the pid or display number stays
 * unset, and Arrancado tells the test so. Destructors stop the process first and then delete its
 * folder, if it had one, since a live server may still be using the files there.
 */
#include "comun_qt/Servidores.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Creates a folder with a unique name; mkdtemp overwrites the X's in place, so the template must
// be a writable string. The result ends in "/" because callers append file names to it directly.
std::string CarpetaNueva()
{
    std::string plantilla = (fs::temp_directory_path() / "borinda-servidor-XXXXXX").string();
    return std::string(::mkdtemp(plantilla.data())) + "/";
}

// Alive and not a zombie left for another parent to reap.
bool Vive(pid_t pid)
{
    // Signal 0 delivers nothing and just tests that the pid exists. A zombie passes this test too,
    // so the state letter, third field of /proc/<pid>/stat, has to be read as well.
    if (::kill(pid, 0) != 0) return false;
    std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
    std::string numero, nombre, letra;
    estado >> numero >> nombre >> letra;
    return letra != "Z";
}

bool EsperaFichero(const std::string& ruta, int ms)
{
    // With ms = 5000 this makes 250 tries, 20 ms apart; the check after the loop covers a file
    // that appears during the last sleep.
    for (int i = 0; i < ms / 20; ++i) {
        if (fs::exists(ruta)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::exists(ruta);
}

}  // namespace

bool HayPrograma(const std::string& nombre)
{
    const char* ruta = std::getenv("PATH");
    std::string resto = ruta != nullptr ? ruta : "/usr/bin:/bin";
    // For "/usr/bin:/bin" the first pass takes 0 to 8 and the second 9 to 13; inicio then becomes
    // 14, past the size of 13, and the loop ends.
    for (std::size_t inicio = 0; inicio <= resto.size();) {
        const std::size_t fin = std::min(resto.find(':', inicio), resto.size());
        if (::access((resto.substr(inicio, fin - inicio) + "/" + nombre).c_str(), X_OK) == 0)
            return true;
        inicio = fin + 1;
    }
    return false;
}

// A valid pid means that the fork worked, not that the program ran: when execvp fails, the child
// exits with 127. That is why callers try HayPrograma first.
pid_t Lanza(const std::vector<std::string>& orden, const std::vector<std::string>& entorno,
            const std::string& salida)
{
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // putenv keeps the pointer it is given instead of copying the text. The strings live in the
    // child's own copy of memory until execvp, and the test's environment is untouched.
    for (const std::string& variable : entorno)
        ::putenv(const_cast<char*>(variable.c_str()));
    const int fd =
        ::open(salida.empty() ? "/dev/null" : salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDOUT_FILENO);
    const int nulo = ::open("/dev/null", O_WRONLY);
    ::dup2(nulo, STDERR_FILENO);
    std::vector<char*> argumentos;
    for (const std::string& a : orden)
        argumentos.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    argumentos.push_back(nullptr);
    ::execvp(argumentos[0], argumentos.data());
    ::_exit(127);
}

void Termina(pid_t pid)
{
    // kill takes 0 as the caller's whole process group and -1 as every process it may signal, so a
    // server that never started must stop here. waitpid works for our own children alone.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

namespace {

std::pair<int, int> TamanoDePrueba()
{
    // sscanf writes just what it can read: "1920x1080" replaces both numbers, "1920" gives 1920 x
    // 768, and text with no leading number keeps 1024 x 768.
    int ancho = 1024, alto = 768;
    if (const char* tamano = std::getenv("BORINDA_PANTALLA"))
        std::sscanf(tamano, "%dx%d", &ancho, &alto);
    return {ancho, alto};
}

}  // namespace

ServidorX::ServidorX() : ServidorX(TamanoDePrueba().first, TamanoDePrueba().second) {}

ServidorX::ServidorX(int ancho, int alto)
{
    if (!HayPrograma("Xvfb")) return;
    // Xvfb inherits the write end across exec and reports its display number there, so no number
    // has to be picked beforehand and parallel tests do not clash.
    int tubo[2];
    if (::pipe(tubo) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        // Gone with the test even when it dies without cleaning up, and never
        // holding its output open for whoever reads it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(tubo[0]);
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, STDOUT_FILENO);
        ::dup2(nulo, STDERR_FILENO);
        const std::string fd = std::to_string(tubo[1]);
        const std::string pantalla = std::to_string(ancho) + "x" + std::to_string(alto) + "x24";
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", pantalla.c_str(),
                 "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(tubo[1]);
    // Xvfb writes the number of the display it took once it accepts clients.
    pollfd espera{tubo[0], POLLIN, 0};
    std::string numero;
    char c = 0;
    // The parent has closed its own write end, so if Xvfb dies the read returns 0 and the loop
    // ends at once. Otherwise each byte may take up to ten seconds.
    while (::poll(&espera, 1, 10000) > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n')
        numero += c;
    ::close(tubo[0]);
    // "99" and a newline become display 99. With nothing read, pantalla_ stays -1, but pid_ is
    // kept so that the destructor still ends the process.
    if (!numero.empty()) pantalla_ = std::stoi(numero);
}

ServidorX::~ServidorX()
{
    Termina(pid_);
}

GestorVentanas::GestorVentanas(const std::string& display, int arriba, int abajo)
{
    if (!HayPrograma("openbox") || !HayPrograma("xprop")) return;
    carpeta_ = CarpetaNueva();
    std::ofstream(carpeta_ + "rc.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
        << "  <margins><top>" << arriba << "</top><bottom>" << abajo
        << "</bottom><left>0</left><right>0</right></margins>\n"
        << "  <keyboard><keybind key=\"A-F4\"><action name=\"Close\"/>"
        << "</keybind></keyboard>\n"
        << "</openbox_config>\n";
    pid_ = Lanza({"openbox", "--config-file", carpeta_ + "rc.xml"},
                 {"DISPLAY=" + display, "HOME=" + carpeta_, "XDG_CONFIG_HOME=" + carpeta_});
    // It manages the screen once the root window names it.
    for (int i = 0; i < 250; ++i) {
        // Lanza truncates this file on each try, so an old answer is never read again.
        const std::string salida = carpeta_ + "xprop.txt";
        ::waitpid(
            Lanza({"xprop", "-display", display, "-root", "_NET_SUPPORTING_WM_CHECK"}, {}, salida),
            nullptr, 0);
        std::ifstream leido(salida);
        const std::string linea((std::istreambuf_iterator<char>(leido)), {});
        if (linea.find("window id") != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Termina(pid_);
    // Makes Arrancado false and keeps the destructor from signalling a pid that has been reaped
    // and may belong to another process by then.
    pid_ = -1;
}

GestorVentanas::~GestorVentanas()
{
    Termina(pid_);
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!carpeta_.empty()) fs::remove_all(carpeta_, ec);
}

ServidorWayland::ServidorWayland(int ancho, int alto)
{
    if (!HayPrograma("weston")) return;
    carpeta_ = CarpetaNueva();
    // The XDG rules want a runtime folder open to its owner alone.
    fs::permissions(carpeta_, fs::perms::owner_all);
    pid_ = Lanza(
        {"weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
         "--socket=" + std::string(kSocket), "--width=" + std::to_string(ancho),
         "--height=" + std::to_string(alto), "--idle-time=0", "--log=" + carpeta_ + "weston.log"},
        {"XDG_RUNTIME_DIR=" + carpeta_, "HOME=" + carpeta_});
    // The socket appears in XDG_RUNTIME_DIR under the name given to --socket. On failure carpeta_
    // is kept, so the destructor still removes the folder.
    if (!EsperaFichero(carpeta_ + kSocket, 10000)) {
        Termina(pid_);
        pid_ = -1;
    }
}

ServidorWayland::~ServidorWayland()
{
    Termina(pid_);
    std::error_code ec;
    if (!carpeta_.empty()) fs::remove_all(carpeta_, ec);
}

std::vector<std::string> ServidorWayland::Entorno() const
{
    return {"XDG_RUNTIME_DIR=" + carpeta_, "WAYLAND_DISPLAY=" + std::string(kSocket),
            "QT_QPA_PLATFORM=wayland"};
}

bool ServidorWayland::Captura(const std::string& png) const
{
    // The screenshooter writes wayland-screenshot-<time>.png where it runs.
    const std::string carpeta = CarpetaNueva();
    std::vector<std::string> entorno = Entorno();
    // Forks by itself instead of calling Lanza because the child must change folder before exec;
    // the test's own working folder stays as it was.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(carpeta.c_str()) != 0) ::_exit(126);
        for (std::string& variable : entorno)
            ::putenv(variable.data());
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, STDOUT_FILENO);
        ::dup2(nulo, STDERR_FILENO);
        ::execlp("weston-screenshooter", "weston-screenshooter", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    // Success means that a .png turned up in the new, empty folder.
    bool hecha = false;
    for (const auto& fichero : fs::directory_iterator(carpeta))
        if (fichero.path().extension() == ".png") {
            fs::copy_file(fichero.path(), png, fs::copy_options::overwrite_existing);
            hecha = true;
        }
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    return hecha;
}

ServidorSonido::ServidorSonido()
{
    if (!HayPrograma("pulseaudio") || !HayPrograma("pactl")) return;
    carpeta_ = CarpetaNueva();
    const std::vector<std::string> entorno = {"XDG_RUNTIME_DIR=" + carpeta_, "HOME=" + carpeta_};
    const pid_t lanzador = Lanza({"pulseaudio", "-D", "-n", "--exit-idle-time=-1",
                                  "--load=module-native-protocol-unix auth-anonymous=1",
                                  std::string("--load=module-null-sink sink_name=") + kSumidero},
                                 entorno);
    ::waitpid(lanzador, nullptr, 0);  // -D returns once the daemon runs
    if (!EsperaFichero(carpeta_ + "pulse/pid", 5000)) return;
    // The launcher's pid is useless by now, as that process has exited; the daemon writes its own
    // here. If no number can be read, pid_ is not positive and Arrancado is false.
    std::ifstream(carpeta_ + "pulse/pid") >> pid_;
    // Clients that name no sink then play into the null sink, whose monitor Graba records.
    const pid_t pactl = Lanza({"pactl", "set-default-sink", kSumidero}, Entorno());
    ::waitpid(pactl, nullptr, 0);
}

ServidorSonido::~ServidorSonido()
{
    if (pid_ > 0) {
        // Not our child once it daemonised: wait for it to be gone.
        ::kill(pid_, SIGTERM);
        // Gives the daemon about two seconds to go before its folder is deleted.
        for (int i = 0; i < 100 && Vive(pid_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::error_code ec;
    if (!carpeta_.empty()) fs::remove_all(carpeta_, ec);
}

std::vector<std::string> ServidorSonido::Entorno() const
{
    return {"XDG_RUNTIME_DIR=" + carpeta_, "HOME=" + carpeta_, "PULSE_SERVER=" + Direccion()};
}

pid_t ServidorSonido::Graba(const std::string& fichero) const
{
    // parec writes raw samples to its standard output, which Lanza sends to the file: 44100 bytes
    // for each second of sound.
    return Lanza({"parec", "--latency-msec=20", "-d", std::string(kSumidero) + ".monitor",
                  "--format=s16le", "--rate=22050", "--channels=1"},
                 Entorno(), fichero);
}

bool ServidorSonido::EsperaGrabacion(const std::string& fichero)
{
    std::error_code ec;
    for (int i = 0; i < 250; ++i) {
        // On error file_size returns the largest value of its type, which is above 0, so ec must
        // be checked too while the file does not exist yet.
        if (fs::file_size(fichero, ec) > 0 && !ec) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Call it before the process first connects to a sound server, since the client library takes
// these settings from the environment. The folder must end in "/".
void ApuntaClientesDeSonido(const std::string& carpeta, const std::string& direccion)
{
    const std::string configuracion = carpeta + "cliente.conf";
    // Without this the client library could start a daemon when the address does not answer, and a
    // test of a missing server would find one.
    std::ofstream(configuracion) << "autospawn = no\n";
    ::setenv("XDG_RUNTIME_DIR", carpeta.c_str(), 1);
    ::setenv("PULSE_SERVER", direccion.c_str(), 1);
    ::setenv("PULSE_CLIENTCONFIG", configuracion.c_str(), 1);
}
