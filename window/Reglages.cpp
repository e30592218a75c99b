#include "window/Reglages.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvand {

namespace {
QByteArray chemin(const QString& dossier) {
    return QFile::encodeName(QDir(dossier).filePath(QString::fromLatin1(NomFichierReglages)));
}

// Only a regular file (or a link to one) is a settings file: a FIFO, a
// device, a directory or a socket under that name is left alone, never
// opened, so nothing can block or print a warning. The type is checked
// before the open, and again on what the open gave, which does not wait.
int ouvreFichier(const QByteArray& nom, int mode) {
    struct stat avant {};
    if (::stat(nom.constData(), &avant) == 0) {
        if (!S_ISREG(avant.st_mode)) return -1;
    } else if (errno != ENOENT || !(mode & O_CREAT)) {
        return -1;
    }
    const int fd = ::open(nom.constData(), mode | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat ouvert {};
    if (::fstat(fd, &ouvert) != 0 || !S_ISREG(ouvert.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

std::uint8_t litLangue(const QString& dossier) {
    const QByteArray nom = chemin(dossier);
    // Opened for reading and writing, never truncated: a missing file is
    // created empty, an existing one is left as it is.
    int fd = ouvreFichier(nom, O_RDWR | O_CREAT);
    if (fd < 0) fd = ouvreFichier(nom, O_RDONLY);
    if (fd < 0) return 0;
    unsigned char octet = 0;
    const bool lu = ::read(fd, &octet, 1) == 1;
    ::close(fd);
    return lu ? octet : 0;
}

bool ecritLangue(const QString& dossier, std::uint8_t langue) {
    const int fd = ouvreFichier(chemin(dossier), O_RDWR | O_CREAT);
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
