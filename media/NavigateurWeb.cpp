#include "media/NavigateurWeb.h"

#include "media/PremierePeinture.h"

#include <QWebEngineProfile>
#include <QWebEngineView>

namespace korvand {

NavigateurWeb::NavigateurWeb(HotePanneau hote)
    : m_hote(std::move(hote)),
      m_peinture(std::make_unique<PremierePeinture>([this](QWidget* fenetre) { fenetrePeinte(fenetre); })) {}

NavigateurWeb::~NavigateurWeb() {
    // The pages go before the profile they use.
    for (const QPointer<QWebEngineView>& v : std::as_const(m_vues))
        delete v.data();
}

void NavigateurWeb::navigue(Controle& panneau, const QUrl& adresse) {
    QMetaObject::invokeMethod(
        m_peinture.get(), [this, &panneau, adresse] { charge(panneau, adresse); }, Qt::QueuedConnection);
}

QWebEngineView* NavigateurWeb::vue(const Controle& panneau) const {
    return m_vues.value(&panneau);
}

void NavigateurWeb::charge(const Controle& panneau, const QUrl& adresse) {
    if (QWebEngineView* v = vue(panneau)) {
        v->load(adresse);
        return;
    }
    QWidget* hote = m_hote(panneau);
    if (!hote) return;

    // The engine starts with the first view and holds the event loop for a
    // moment: a window shows itself painted first.
    QWidget* fenetre = hote->window();
    if (m_peinture->attends(fenetre)) {
        m_enAttente[fenetre].push_back({&panneau, adresse});
        return;
    }

    if (!m_profil) m_profil = std::make_unique<QWebEngineProfile>(); // no storage name: off the record
    QWebEngineView* v = new QWebEngineView(m_profil.get(), hote);
    m_vues.insert(&panneau, v);
    v->setGeometry(hote->rect());
    v->show();
    v->load(adresse);
}

void NavigateurWeb::fenetrePeinte(QWidget* fenetre) {
    for (const auto& [panneau, adresse] : m_enAttente.take(fenetre))
        charge(*panneau, adresse);
}

} // namespace korvand
