#include "media/NavigateurWeb.h"

#include "window/Controle.h"
#include "window/Signale.h"

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace korvand {

namespace {

QString finDuRendu(QWebEnginePage::RenderProcessTerminationStatus statut, int code) {
    switch (statut) {
    case QWebEnginePage::NormalTerminationStatus:
        return QStringLiteral("its renderer process ended");
    case QWebEnginePage::AbnormalTerminationStatus:
        return QStringLiteral("its renderer process ended with status %1").arg(code);
    case QWebEnginePage::CrashedTerminationStatus:
        return QStringLiteral("its renderer process crashed");
    case QWebEnginePage::KilledTerminationStatus:
        break;
    }
    return QStringLiteral("its renderer process was killed");
}

} // namespace

// One pane's view, with what it owes its current navigation: the logo page
// in place of a failed page, and one more load after a renderer's death.
class VuePanneauWeb : public QWebEngineView {
public:
    VuePanneauWeb(QWebEngineProfile* profil, QWidget* hote, QString nom, QUrl pageLogo)
        : QWebEngineView(profil, hote), m_nom(std::move(nom)), m_pageLogo(std::move(pageLogo)) {
        setContextMenuPolicy(Qt::NoContextMenu);
        m_chargement = connect(page(), &QWebEnginePage::loadingChanged, this,
                               [this](const QWebEngineLoadingInfo& info) { chargement(info); });
        m_mort = connect(
            page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus statut, int code) { mort(statut, code); });
    }
    // What the page reports as it goes is no longer for this object.
    ~VuePanneauWeb() override {
        disconnect(m_chargement);
        disconnect(m_mort);
    }

    void navigue(const QUrl& adresse) {
        m_enCours = adresse;
        m_logoDonne = adresse == m_pageLogo;
        m_relance = false;
        show();
        load(adresse);
    }

private:
    void chargement(const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) m_enCours = info.url();
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
        if (m_logoDonne) {
            hide(); // nothing more to show: the pane's frame
            return;
        }
        m_logoDonne = true;
        // Once the engine has finished its report.
        QTimer::singleShot(0, this, [this] { load(m_pageLogo); });
    }

    void mort(QWebEnginePage::RenderProcessTerminationStatus statut, int code) {
        const QString cause = finDuRendu(statut, code);
        if (m_relance) {
            signale(
                QStringLiteral("the page of %1 stopped again (%2): the pane stays empty").arg(m_nom, cause));
            return;
        }
        m_relance = true;
        signale(QStringLiteral("the page of %1 stopped (%2): it loads again").arg(m_nom, cause));
        QTimer::singleShot(0, this, [this] { load(m_enCours); });
    }

    QString m_nom;
    QUrl m_pageLogo;
    QUrl m_enCours;           // the page last started in the view
    bool m_logoDonne = false; // the logo page has stood in for a failure, or was the page asked
    bool m_relance = false;   // the renderer has died once
    QMetaObject::Connection m_chargement;
    QMetaObject::Connection m_mort;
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
    auto* v = new VuePanneauWeb(m_profil.get(), hote, panneau.nom(), m_pageLogo);
    m_vues.insert(&panneau, v);
    v->setGeometry(hote->rect());
    v->navigue(adresse);
}

QWebEngineView* NavigateurWeb::vue(const Controle& panneau) const {
    return m_vues.value(&panneau);
}

} // namespace korvand
