#include "media/NavigateurDiffere.h"

#include "window/Signale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

namespace korvand {

NavigateurDiffere::NavigateurDiffere(Chargeur charge, bool moteurPermis)
    : m_charge(std::move(charge)), m_permis(moteurPermis) {}

NavigateurDiffere::Chargeur NavigateurDiffere::module(const QString& dossierProgramme, const QUrl& pageLogo) {
    const QString chemin = QDir(dossierProgramme).filePath(QLatin1String(NomModuleWeb));
    // The path is printed from its bytes, as a file name.
    const QString affiche = echappeNom(QFile::encodeName(chemin));
    return [chemin, affiche, pageLogo](HotePanneau hote, QString& raison) -> std::unique_ptr<Navigateur> {
        if (!QFileInfo(chemin).isFile()) {
            raison = QStringLiteral("%1 is not there").arg(affiche);
            return nullptr;
        }
        // Never unloaded: its views live as long as the program.
        QLibrary bibliotheque(chemin);
        const auto fabrique =
            reinterpret_cast<FabriqueNavigateur>(bibliotheque.resolve(NomFabriqueNavigateur));
        if (!fabrique) {
            // The loader's message names the module by its path as text.
            raison = bibliotheque.errorString().replace(chemin, affiche);
            return nullptr;
        }
        return std::unique_ptr<Navigateur>(fabrique(&hote, &pageLogo));
    };
}

QWidget* NavigateurDiffere::widget(const Controle& panneau) const {
    for (const HotePanneau& h : m_hotes)
        if (QWidget* w = h(panneau)) return w;
    return nullptr;
}

void NavigateurDiffere::navigue(Controle& panneau, const QUrl& adresse) {
    if (!m_permis) return;
    // From the event loop: start-up returns first, and the windows that hold
    // the panes exist by then.
    QMetaObject::invokeMethod(
        &m_peinture, [this, &panneau, adresse] { place(panneau, adresse); }, Qt::QueuedConnection);
}

void NavigateurDiffere::place(Controle& panneau, const QUrl& adresse) {
    if (m_places.value(&panneau)) {
        transmet(panneau, adresse);
        return;
    }
    QWidget* w = widget(panneau);
    if (!w) return;
    m_peinture.apres(w->window(), [this, &panneau, adresse] { transmet(panneau, adresse); });
}

void NavigateurDiffere::transmet(Controle& panneau, const QUrl& adresse) {
    if (!m_permis) return;
    if (!m_reel) {
        QString raison;
        m_reel = m_charge([this](const Controle& c) { return widget(c); }, raison);
        if (!m_reel) {
            signale(QStringLiteral("the web panes stay empty: ") + raison);
            m_permis = false;
            return;
        }
    }
    m_places.insert(&panneau, widget(panneau));
    m_reel->navigue(panneau, adresse);
}

} // namespace korvand
