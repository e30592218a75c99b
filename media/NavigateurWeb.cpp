#include "media/NavigateurWeb.h"

#include "window/Controle.h"
#include "window/FenetrePoker.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

#include <cstdio>

namespace korvand {

void prepareMoteurWeb() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

bool moteurWebPermis(unsigned uidEffectif, bool bacASableCoupe) {
    return uidEffectif != 0 || bacASableCoupe;
}

bool moteurWebPermisIci() {
    const bool permis = moteurWebPermis(geteuid(), qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    constexpr const char* Raison =
        "korvand: the web panes stay empty: the web engine does not run as root with "
        "its sandbox on (QTWEBENGINE_DISABLE_SANDBOX=1 turns it off)\n";
    if (!permis) std::fputs(Raison, stderr);
    return permis;
}

NavigateurWeb::NavigateurWeb(bool moteurPermis) : m_permis(moteurPermis) {}

NavigateurWeb::~NavigateurWeb() {
    // The pages go before the profile they use.
    for (const QPointer<QWebEngineView>& v : std::as_const(m_vues))
        delete v.data();
}

void NavigateurWeb::navigue(Controle& panneau, const QUrl& adresse) {
    if (!m_permis) return;
    QMetaObject::invokeMethod(
        &m_contexte, [this, &panneau, adresse] { charge(panneau, adresse); }, Qt::QueuedConnection);
}

QWebEngineView* NavigateurWeb::vue(const Controle& panneau) const {
    return m_vues.value(&panneau);
}

void NavigateurWeb::charge(const Controle& panneau, const QUrl& adresse) {
    QPointer<QWebEngineView>& vue = m_vues[&panneau];
    if (!vue) {
        QWidget* hote = nullptr;
        for (const Hote& h : m_hotes)
            if ((hote = h(panneau))) break;
        if (!hote) return;
        if (!m_profil) m_profil = std::make_unique<QWebEngineProfile>(); // no storage name: off the record
        vue = new QWebEngineView(m_profil.get(), hote);
        vue->setGeometry(0, 0, enPixels(panneau.width()), enPixels(panneau.height()));
        vue->show();
    }
    vue->load(adresse);
}

} // namespace korvand
