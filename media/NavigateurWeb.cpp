#include "media/NavigateurWeb.h"

#include <QWebEngineProfile>
#include <QWebEngineView>

namespace korvand {

NavigateurWeb::NavigateurWeb(HotePanneau hote) : m_hote(std::move(hote)) {}

NavigateurWeb::~NavigateurWeb() {
    // The pages go before the profile they use.
    for (const QPointer<QWebEngineView>& v : std::as_const(m_vues))
        delete v.data();
}

void NavigateurWeb::navigue(Controle& panneau, const QUrl& adresse) {
    if (QWebEngineView* v = vue(panneau)) {
        v->load(adresse);
        return;
    }
    QWidget* hote = m_hote(panneau);
    if (!hote) return;
    if (!m_profil) m_profil = std::make_unique<QWebEngineProfile>(); // no storage name: off the record
    QWebEngineView* v = new QWebEngineView(m_profil.get(), hote);
    m_vues.insert(&panneau, v);
    v->setGeometry(hote->rect());
    v->show();
    v->load(adresse);
}

QWebEngineView* NavigateurWeb::vue(const Controle& panneau) const {
    return m_vues.value(&panneau);
}

} // namespace korvand
