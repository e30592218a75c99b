// A sound server that never answers: a Unix socket of the test's own that
// takes connections and says nothing, where PULSE_SERVER sends PulseAudio's
// clients. FluidSynth's PulseAudio output then waits inside its connection,
// as it does behind a sound server that hangs.
#pragma once

#include <QByteArray>
#include <QString>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace korvand::test {

class ServeurSonMuet {
public:
    // The socket is made in `dossier`; PULSE_SERVER points at it while the
    // object lives.
    explicit ServeurSonMuet(const QByteArray& dossier) : m_chemin(dossier + "/son-muet") {
        m_ecoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        if (m_ecoute < 0 || static_cast<std::size_t>(m_chemin.size()) >= sizeof adresse.sun_path) return;
        std::memcpy(adresse.sun_path, m_chemin.constData(), static_cast<std::size_t>(m_chemin.size()));
        if (::bind(m_ecoute, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 ||
            ::listen(m_ecoute, 8) != 0)
            return;
        if (const char* avant = std::getenv("PULSE_SERVER")) m_avant = avant;
        ::setenv("PULSE_SERVER", ("unix:" + m_chemin).constData(), 1);
        m_pret = true;
    }
    ~ServeurSonMuet() {
        ferme();
        if (m_avant.isEmpty())
            ::unsetenv("PULSE_SERVER");
        else
            ::setenv("PULSE_SERVER", m_avant.constData(), 1);
    }
    ServeurSonMuet(const ServeurSonMuet&) = delete;
    ServeurSonMuet& operator=(const ServeurSonMuet&) = delete;

    bool pret() const { return m_pret; }

    // Takes the next connection, waiting at most `ms`; false when none came.
    bool attendClient(int ms) {
        pollfd p{m_ecoute, POLLIN, 0};
        if (::poll(&p, 1, ms) != 1) return false;
        const int client = ::accept4(m_ecoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return false;
        m_clients.push_back(client);
        return true;
    }

    // Waits for the client taken last to close its connection, reading and
    // dropping what it sends meanwhile; false when it had not within `ms`.
    bool attendDeconnexion(int ms) {
        if (m_clients.empty()) return false;
        const int client = m_clients.back();
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
            pollfd p{client, POLLIN, 0};
            if (reste.count() <= 0 || ::poll(&p, 1, static_cast<int>(reste.count())) != 1) return false;
            char octets[4096];
            const ssize_t lu = ::recv(client, octets, sizeof octets, MSG_DONTWAIT);
            if (lu == 0 || (lu < 0 && errno != EAGAIN && errno != EINTR)) return true;
        }
    }

    // The server goes: its clients see their connection closed.
    void ferme() {
        for (int c : m_clients)
            ::close(c);
        m_clients.clear();
        if (m_ecoute >= 0) ::close(m_ecoute);
        m_ecoute = -1;
        ::unlink(m_chemin.constData());
    }

private:
    QByteArray m_chemin;
    QByteArray m_avant;
    int m_ecoute = -1;
    std::vector<int> m_clients;
    bool m_pret = false;
};

} // namespace korvand::test
