#include "window/Reglages.h"

#include "window/FichierRegulier.h"
#include "window/Signale.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace korvand {

namespace {
QByteArray chemin(const QString& dossier) {
    return QFile::encodeName(QDir(dossier).filePath(QString::fromLatin1(NomFichierReglages)));
}
} // namespace

std::uint8_t litLangue(const QString& dossier) {
    const QByteArray nom = chemin(dossier);
    // Opened for reading and writing, never truncated: a missing file is
    // created empty, an existing one is left as it is.
    int fd = ouvreFichierRegulier(nom.constData(), O_RDWR | O_CREAT);
    if (fd < 0) fd = ouvreFichierRegulier(nom.constData(), O_RDONLY);
    if (fd < 0) return 0;
    unsigned char octet = 0;
    const bool lu = ::read(fd, &octet, 1) == 1;
    ::close(fd);
    return lu ? octet : 0;
}

bool ecritLangue(const QString& dossier, std::uint8_t langue, QString* raison) {
    const QByteArray nom = chemin(dossier);
    const int fd = ouvreFichierRegulier(nom.constData(), O_RDWR | O_CREAT);
    int erreur = errno;
    if (fd >= 0) {
        const bool ecrit = ::pwrite(fd, &langue, 1, 0) == 1;
        erreur = errno;
        if (::close(fd) == 0 && ecrit) return true;
        if (ecrit) erreur = errno;
    }
    if (raison) {
        // A refused open (errno 0: not a regular file) is told by what the
        // name holds; any other failure by the system's message.
        std::string pourquoi;
        if (erreur == 0 || erreur == ENOENT || erreur == ELOOP)
            pourquoi = raisonNonReguliere(AT_FDCWD, nom.constData());
        if (pourquoi.empty()) pourquoi = erreur == 0 ? "not a regular file" : std::strerror(erreur);
        *raison = QStringLiteral("%1: %2").arg(echappeNom(nom), QString::fromLocal8Bit(pourquoi));
    }
    return false;
}

void supprimeImagesAnciennes(const QString& dossier) {
    const QDir d(dossier);
    for (int n = 1; n <= 54; ++n) {
        // The number right-aligned in two characters: " 5.bmp", "12.bmp".
        const QString nom = QStringLiteral("%1.bmp").arg(n, 2, 10, QLatin1Char(' '));
        QFile::remove(d.filePath(nom));
    }
}

} // namespace korvand
