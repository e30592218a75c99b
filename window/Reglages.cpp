#include "window/Reglages.h"

#include "window/FichierRegulier.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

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

bool ecritLangue(const QString& dossier, std::uint8_t langue) {
    const int fd = ouvreFichierRegulier(chemin(dossier).constData(), O_RDWR | O_CREAT);
    if (fd < 0) return false;
    const bool ecrit = ::pwrite(fd, &langue, 1, 0) == 1;
    return ::close(fd) == 0 && ecrit;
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
