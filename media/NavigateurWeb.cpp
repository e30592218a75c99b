#include "media/NavigateurWeb.h"

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace korvand {

// One pane's view, with what it owes its current navigation: the logo page
// in place of a failed page.
class VuePanneauWeb : public QWebEngineView {
public:
    VuePanneauWeb(QWebEngineProfile* profil, QWidget* hote, QUrl pageLogo)
        : QWebEngineView(profil, hote), m_pageLogo(std::move(pageLogo)) {
        setContextMenuPolicy(Qt::NoContextMenu);
        m_chargement = connect(page(), &QWebEnginePage::loadingChanged, this,
                               [this](const QWebEngineLoadingInfo& info) { chargement(info); });
    }
    // What the page reports as it goes is no longer for this object.
    ~VuePanneauWeb() override { disconnect(m_chargement); }

    void navigue(const QUrl& adresse) {
        m_logoDonne = adresse == m_pageLogo;
        show();
        load(adresse);
    }

private:
    void chargement(const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
        if (m_logoDonne) {
            hide(); // nothing more to show: the pane's frame
            return;
        }
        m_logoDonne = true;
        // Once the engine has finished its report.
        QTimer::singleShot(0, this, [this] { load(m_pageLogo); });
    }

    QUrl m_pageLogo;
    bool m_logoDonne = false; // the logo page has stood in for a failure, or was the page asked
    QMetaObject::Connection m_chargement;
};

NavigateurWeb::NavigateurWeb(HotePanneau hote, QUrl pageLogo)
    : m_hote(std::move(hote)), m_pageLogo(std::move(pageLogo)) {}

NavigateurWeb::~NavigateurWeb() {
    // The pages go before the profile they use.
    for (const QPointer<VuePanneauWeb>& v : std::as_const(m_vues))
        delete v.data();
}

void NavigateurWeb::navigue(Controle& panneau, const QUrl& adresse) {
    if (VuePanneauWeb* v = m_vues.value(&panneau)) {
        v->navigue(adresse);
        return;
    }
    QWidget* hote = m_hote(panneau);
    if (!hote) return;
    if (!m_profil) {
        m_profil = std::make_unique<QWebEngineProfile>(); // no storage name: off the record
        m_profil->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    }
    auto* v = new VuePanneauWeb(m_profil.get(), hote, m_pageLogo);
    m_vues.insert(&panneau, v);
    v->setGeometry(hote->rect());
    v->navigue(adresse);
}

QWebEngineView* NavigateurWeb::vue(const Controle& panneau) const {
    return m_vues.value(&panneau);
}

} // namespace korvand
