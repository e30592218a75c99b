// An X server of the test's own, started with -displayfd so that it picks a
// free display number, and with no network listener and no VNC port: Xvnc
// makes real RandR switches, Xvfb has one mode at refresh 0. The server is
// stopped with the object, and by the kernel if the test process dies.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QStringList>

#include <csignal>
#include <sys/prctl.h>

namespace korvand::test {

class ServeurX {
public:
    enum class Genre { Xvnc, Xvfb };

    // `autres`: more options for the server, such as "-extension RANDR".
    ServeurX(Genre genre, QSize taille, const QStringList& autres = {}) {
        const QString geometrie = QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height());
        // -noreset: an X server starts over when its last client leaves, and
        // refuses the clients that come meanwhile. A test that looks in and
        // leaves again (a window's name every few milliseconds) would make it
        // refuse the game it is waiting for.
        QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")};
        if (genre == Genre::Xvnc)
            arguments << QStringLiteral("-rfbport") << QStringLiteral("-1")
                      << QStringLiteral("-SecurityTypes") << QStringLiteral("None")
                      << QStringLiteral("-geometry") << geometrie << QStringLiteral("-depth")
                      << QStringLiteral("24");
        else
            arguments << QStringLiteral("-screen") << QStringLiteral("0")
                      << geometrie + QStringLiteral("x24");
        arguments << autres;
        m_processus.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_processus.setProcessChannelMode(QProcess::SeparateChannels);
        m_processus.setStandardErrorFile(QProcess::nullDevice());
        m_processus.start(genre == Genre::Xvnc ? QStringLiteral("Xvnc") : QStringLiteral("Xvfb"), arguments);
        // The server writes its display number once it accepts clients.
        QByteArray sortie;
        while (!sortie.contains('\n') && m_processus.waitForReadyRead(DemarrageMs))
            sortie += m_processus.readAllStandardOutput();
        const QByteArray numero = sortie.trimmed();
        if (!numero.isEmpty()) m_nom = ':' + numero;
    }

    ~ServeurX() {
        m_processus.terminate();
        if (!m_processus.waitForFinished(ArretMs)) m_processus.kill();
        m_processus.waitForFinished(ArretMs);
    }

    ServeurX(const ServeurX&) = delete;
    ServeurX& operator=(const ServeurX&) = delete;

    // ":N", empty when the server did not start.
    const QByteArray& nom() const { return m_nom; }

    // The server dies at once (SIGKILL), as a crashed one does: its clients
    // find their connections closed.
    void tue() {
        m_processus.kill();
        m_processus.waitForFinished(ArretMs);
    }

private:
    // Far above what any machine takes, loaded and under the sanitizers;
    // the wait ends as soon as the server has written its number.
    static constexpr int DemarrageMs = 3 * 60 * 1000;
    static constexpr int ArretMs = 5000;
    QProcess m_processus;
    QByteArray m_nom;
};

} // namespace korvand::test
