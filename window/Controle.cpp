#include "window/Controle.h"

#include <QDir>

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
    // Files without QDir::System: no FIFO, socket, device or broken link.
    m_fichiers = QDir(m_dossier).entryList({m_motif}, QDir::Files, QDir::Name);
}

QString ListeFichiers::chemin(int i) const {
    return QDir(m_dossier).filePath(m_fichiers.at(i));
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
