#include "media/SurveillantSignaux.h"

#include "window/Signale.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace korvand {

namespace {

constexpr std::array<int, 3> Signaux = {SIGINT, SIGTERM, SIGHUP};

// The pipe's end the handler writes to, -1 while no watcher lives.
volatile sig_atomic_t g_ecriture = -1;

std::array<struct sigaction, Signaux.size()> g_precedents{};

extern "C" void surSignal(int signal) {
    const int errnoAvant = errno;
    const unsigned char octet = static_cast<unsigned char>(signal);
    if (g_ecriture >= 0) {
        const ssize_t ecrit = write(g_ecriture, &octet, 1);
        static_cast<void>(ecrit); // a full pipe already holds a signal
    }
    errno = errnoAvant;
}

void remetParDefaut() {
    for (int s : Signaux) {
        struct sigaction defaut {};
        defaut.sa_handler = SIG_DFL;
        sigemptyset(&defaut.sa_mask);
        sigaction(s, &defaut, nullptr);
    }
}

} // namespace

SurveillantSignaux::SurveillantSignaux() {
    int tube[2];
    if (pipe2(tube, O_NONBLOCK | O_CLOEXEC) != 0) {
        signale(QStringLiteral("no pipe for the termination signals: ") +
                QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_lecture = tube[0];
    g_ecriture = tube[1];
    m_notificateur = new QSocketNotifier(m_lecture, QSocketNotifier::Read, this);
    connect(m_notificateur, &QSocketNotifier::activated, this, [this] { recoit(); });

    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    // The kernel puts the default back as it delivers the signal: a second
    // one ends the program even before the event loop has seen the first.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < Signaux.size(); ++i)
        sigaction(Signaux[i], &action, &g_precedents[i]);
}

SurveillantSignaux::~SurveillantSignaux() {
    if (m_lecture < 0) return;
    for (std::size_t i = 0; i < Signaux.size(); ++i)
        sigaction(Signaux[i], &g_precedents[i], nullptr);
    const int ecriture = g_ecriture;
    g_ecriture = -1;
    close(ecriture);
    close(m_lecture);
}

void SurveillantSignaux::recoit() {
    unsigned char octet = 0;
    int dernier = 0;
    while (read(m_lecture, &octet, 1) == 1)
        dernier = octet;
    if (dernier == 0 || m_signal != 0) return;
    m_signal = dernier;
    remetParDefaut(); // whichever of the three comes next ends the program
    m_notificateur->setEnabled(false);
    if (m_detour)
        m_detour();
    else if (m_quitte)
        m_quitte();
}

SurveillantSignaux::Detour::Detour(SurveillantSignaux& s, std::function<void()> action)
    : m_s(s), m_precedent(std::exchange(s.m_detour, std::move(action))) {}

SurveillantSignaux::Detour::~Detour() {
    m_s.m_detour = std::move(m_precedent);
}

} // namespace korvand
