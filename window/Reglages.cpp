#include "window/Reglages.h"

#include <QDir>
#include <QFile>

namespace korvand {

namespace {
QString chemin(const QString& dossier) {
    return QDir(dossier).filePath(QString::fromLatin1(NomFichierReglages));
}
} // namespace

std::uint8_t litLangue(const QString& dossier) {
    QFile f(chemin(dossier));
    // Opened for reading and writing, never truncated: a missing file is
    // created empty, an existing one is left as it is.
    if (!f.open(QIODevice::ReadWrite) && !f.open(QIODevice::ReadOnly)) return 0;
    char octet = 0;
    if (f.read(&octet, 1) != 1) return 0;
    return static_cast<std::uint8_t>(octet);
}

bool ecritLangue(const QString& dossier, std::uint8_t langue) {
    QFile f(chemin(dossier));
    if (!f.open(QIODevice::ReadWrite)) return false;
    const char octet = static_cast<char>(langue);
    return f.seek(0) && f.write(&octet, 1) == 1 && f.flush();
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
