// A real PulseAudio server of the test's own: no sound card behind it, a
// null sink whose monitor is recorded, and a Unix socket in a folder of the
// test's, where PULSE_SERVER sends PulseAudio's clients while the object
// lives. Nothing listens on the network. The test may kill the server, as a
// crash would, and start it again on the same socket.
//
// The server and its recorder are started with fork() and exec, not with
// QProcess, whose child shares the test's memory until it execs: under
// ThreadSanitizer that child's steps count as the test's own and spoil what
// the sanitizer knows of the test's locks.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace korvand::test {

class ServeurSon {
public:
    ServeurSon() {
        const QByteArray dossier = QFile::encodeName(m_dossier.path());
        const QByteArray prise = dossier + "/native";
        // Its state and its runtime folder in ours, not the user's; no
        // display, no session bus.
        const auto ecarte = [](const std::string& v) {
            for (const char* nom : {"HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "DISPLAY=",
                                    "DBUS_SESSION_BUS_ADDRESS=", "PULSE_SERVER="})
                if (v.rfind(nom, 0) == 0) return true;
            return false;
        };
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (!ecarte(*e)) env.emplace_back(*e);
        for (const char* nom : {"HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME="})
            env.push_back(nom + dossier.toStdString());
        m_env = env;
        m_prise = prise.toStdString();
        m_adresse = "unix:" + prise;
        if (!demarre()) return;
        if (const char* avant = std::getenv("PULSE_SERVER")) m_avant = avant;
        ::setenv("PULSE_SERVER", m_adresse.constData(), 1);
        m_pret = true;
    }
    ~ServeurSon() {
        if (m_pret) {
            if (m_avant.isEmpty())
                ::unsetenv("PULSE_SERVER");
            else
                ::setenv("PULSE_SERVER", m_avant.constData(), 1);
        }
        arrete(SIGTERM);
    }
    ServeurSon(const ServeurSon&) = delete;
    ServeurSon& operator=(const ServeurSon&) = delete;

    bool pret() const { return m_pret; }

    // The server dies at once, as in a crash: its clients' connections
    // break. Its socket file stays behind.
    void tue() { arrete(SIGKILL); }

    // The server stops where it is (SIGSTOP), as a frozen one, and runs on.
    void gele() { ::kill(m_serveur, SIGSTOP); }
    void degele() { ::kill(m_serveur, SIGCONT); }

    // A new server on the same socket, with its recorder; false when it did
    // not start.
    bool relance() {
        arrete(SIGKILL);
        return demarre();
    }

    // The playback streams that the server has now (its sink inputs), as
    // `pactl list short sink-inputs` lists them; -1 when it cannot tell.
    int flux() const {
        const QByteArray liste = pactl({"list", "short", "sink-inputs"});
        return liste.isNull() ? -1 : static_cast<int>(liste.count('\n'));
    }

    // The playback streams in full, with their properties, as `pactl list
    // sink-inputs` gives them; null when it cannot tell.
    QByteArray fluxDetailles() const { return pactl({"list", "sink-inputs"}); }

    // The root mean square of what the null sink plays in the next `ms`
    // milliseconds, full scale 1; -1 when nothing was recorded.
    double efficace(int ms) {
        lis(0, 1 << 30); // what came before
        const QByteArray octets = lis(ms, 1 << 30);
        const auto n = static_cast<std::size_t>(octets.size()) / 2;
        if (n == 0) return -1;
        double somme = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double e = echantillon(octets, 2 * static_cast<qsizetype>(i));
            somme += e * e;
        }
        return std::sqrt(somme / static_cast<double>(n)) / 32768;
    }

    // Waits at most `ms` for the null sink to play a sample louder than
    // `seuil` (full scale 1), from what the recorder holds now on; when it
    // was read, or none. The recorder reads the sink every 20 ms: that much
    // later than the sink played it, and later still when it had come
    // before the call.
    std::optional<std::chrono::steady_clock::time_point> sonne(int ms, double seuil) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        QByteArray octets;
        qsizetype lus = 0; // bytes looked at, a whole number of samples
        while (std::chrono::steady_clock::now() < limite) {
            octets += lis(10, 1 << 16);
            for (; lus + 2 <= octets.size(); lus += 2)
                if (std::abs(echantillon(octets, lus)) > seuil * 32768)
                    return std::chrono::steady_clock::now();
        }
        return std::nullopt;
    }

private:
    // The recorded sample (16 bits, the machine's order) at byte `i`.
    static double echantillon(const QByteArray& octets, qsizetype i) {
        std::int16_t e;
        std::memcpy(&e, octets.constData() + i, 2);
        return e;
    }

    // The server and its recorder start within this, a loaded machine under
    // the sanitizers included; each wait ends as soon as they are there.
    static constexpr int DemarrageMs = 120000;

    // Starts the server on the socket, then the recorder of its null sink,
    // and waits for the recorder's first samples.
    bool demarre() {
        const QString prise = QString::fromStdString(m_prise);
        // Not the socket a killed server left behind: this one is there once
        // the new server listens.
        ::unlink(m_prise.c_str());
        m_serveur = lance({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                           "--use-pid-file=no", "--log-target=stderr", "-L", "module-null-sink sink_name=nul",
                           "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + m_prise},
                          m_env, nullptr);
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(prise) && t.elapsed() < DemarrageMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (m_serveur < 0 || !QFileInfo::exists(prise)) return false;
        // The recorder of the null sink; its first samples take a while.
        m_enregistreur =
            lance({"parec", "--server=" + m_adresse.toStdString(), "--device=nul.monitor", "--format=s16le",
                   "--rate=44100", "--channels=2", "--raw", "--latency-msec=20"},
                  m_env, &m_sortie);
        return m_enregistreur > 0 && !lis(DemarrageMs, 1).isEmpty();
    }

    // Stops the recorder and the server with `signal`, and waits for them.
    void arrete(int signal) {
        for (pid_t* p : {&m_enregistreur, &m_serveur})
            if (*p > 0) {
                ::kill(*p, signal);
                ::kill(*p, SIGCONT); // a frozen one, too
                ::waitpid(*p, nullptr, 0);
                *p = -1;
            }
        if (m_sortie >= 0) ::close(m_sortie);
        m_sortie = -1;
    }

    // What pactl prints for `arguments` on this server; null when it fails.
    QByteArray pactl(const std::vector<std::string>& arguments) const {
        std::vector<std::string> commande{"pactl", "--server=" + m_adresse.toStdString()};
        commande.insert(commande.end(), arguments.begin(), arguments.end());
        int sortie = -1;
        const pid_t p = lance(commande, m_env, &sortie);
        if (p < 0) return {};
        QByteArray texte("");
        char tampon[4096];
        for (ssize_t n; (n = ::read(sortie, tampon, sizeof tampon)) > 0;)
            texte.append(tampon, static_cast<qsizetype>(n));
        ::close(sortie);
        int statut = 0;
        if (::waitpid(p, &statut, 0) != p || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return {};
        return texte;
    }

    // Starts `arguments` (the program looked up in PATH) with `env`; with
    // `sortie`, its standard output is a pipe read there. Its standard error
    // goes nowhere.
    static pid_t lance(const std::vector<std::string>& arguments, const std::vector<std::string>& env,
                       int* sortie) {
        int tube[2] = {-1, -1};
        if (sortie && ::pipe2(tube, O_CLOEXEC) != 0) return -1;
        std::vector<char*> argv, envp;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const int nul = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        const pid_t p = ::fork();
        if (p == 0) {
            // It goes with the test, even one that is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(nul, 0);
            ::dup2(sortie ? tube[1] : nul, 1);
            ::dup2(nul, 2);
            ::execvpe(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(nul);
        if (sortie) {
            ::close(tube[1]);
            *sortie = tube[0];
        }
        return p;
    }

    // What the recorder gives within `ms` milliseconds, `max` bytes at most.
    QByteArray lis(int ms, int max) {
        QByteArray octets;
        QElapsedTimer t;
        t.start();
        char tampon[65536];
        while (octets.size() < max) {
            const int reste = std::max<int>(0, ms - static_cast<int>(t.elapsed()));
            pollfd p{m_sortie, POLLIN, 0};
            if (::poll(&p, 1, reste) != 1) break;
            const ssize_t n = ::read(m_sortie, tampon, sizeof tampon);
            if (n <= 0) break;
            octets.append(tampon, static_cast<qsizetype>(n));
        }
        return octets;
    }

    QTemporaryDir m_dossier;        // short: a socket's path has a limit
    std::vector<std::string> m_env; // the server's and its clients' environment
    std::string m_prise;
    pid_t m_serveur = -1;
    pid_t m_enregistreur = -1;
    int m_sortie = -1;
    QByteArray m_adresse;
    QByteArray m_avant;
    bool m_pret = false;
};

} // namespace korvand::test
