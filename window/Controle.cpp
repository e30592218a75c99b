/*
 * Implements the out-of-line setters of the window's model types and the folder reader of
 * ListeFichiers. Each setter writes its field and raises a change bit or flag only when the value
 * really differs, so the view repaints only what moved. lit rebuilds every list of a ListeFichiers
 * from one readdir pass over the folder. chemin and ecarts then give paths made by joining the
 * kept absolute folder with the raw name bytes.
 */
#include "window/Controle.h"

#include "window/FichierRegulier.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include <utility>

namespace korvand {

void Controle::definit(Genre genre, QString nom, int indice, Controle* parent) {
    m_genre = genre;
    m_nom = std::move(nom);
    m_indice = indice;
    m_parent = parent;
}

void Controle::setGeometrie(double left, double top, double width, double height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

void Controle::setPolice(const Police& v) {
    if (m_police.face == v.face && m_police.points == v.points && m_police.gras == v.gras) return;
    m_police = v;
    m_changements |= Fonte;
}

void ListeFichiers::lit(const QString& dossier) {
    m_dossier = QDir(dossier).absolutePath();
    m_fichiers.clear();
    m_noms.clear();
    m_ecarts.clear();
    // The folder read with readdir(3): Qt's listing gives names as text,
    // and a name that is not UTF-8 would not open again from its text.
    const int fd = ::open(QFile::encodeName(m_dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On failure the lists stay empty, since they were cleared above.
    if (fd < 0) return;
    DIR* d = ::fdopendir(fd);
    // Once fdopendir succeeds the descriptor belongs to the DIR and closedir below closes it; only
    // this failure path closes it by hand.
    if (!d) {
        ::close(fd);
        return;
    }
    const QRegularExpression motif(QRegularExpression::wildcardToRegularExpression(m_motif),
                                   QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<QByteArray, QString>> ecarts;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray nom(e->d_name);
        // A leading dot also drops the . and .. entries.
        if (nom.startsWith('.') || !motif.match(QFile::decodeName(nom)).hasMatch()) continue;
        QString raison = QString::fromLocal8Bit(raisonNonReguliere(fd, e->d_name));
        if (raison.isEmpty())
            m_noms.push_back(nom);
        else
            ecarts.emplace_back(nom, std::move(raison));
    }
    ::closedir(d);
    // The names are sorted as bytes and then decoded in that order, so fichiers()[i] and chemin(i)
    // name the same entry.
    std::sort(m_noms.begin(), m_noms.end());
    for (const QByteArray& nom : m_noms)
        m_fichiers << QFile::decodeName(nom);
    std::sort(ecarts.begin(), ecarts.end());
    for (auto& [nom, raison] : ecarts)
        m_ecarts.push_back({dans(nom), std::move(raison)});
}

QByteArray ListeFichiers::dans(const QByteArray& nom) const {
    QByteArray chemin = QFile::encodeName(m_dossier);
    // A folder of "/" gives "/name", not "//name".
    if (!chemin.endsWith('/')) chemin += '/';
    return chemin + nom;
}

QByteArray ListeFichiers::chemin(int i) const {
    return dans(m_noms.at(static_cast<std::size_t>(i)));
}

void Minuterie::setInterval(int ms) {
    if (m_interval == ms) return;
    m_interval = ms;
    m_change = true;
}

void Minuterie::setEnabled(bool v) {
    if (m_enabled == v) return;
    m_enabled = v;
    m_change = true;
}

} // namespace korvand
