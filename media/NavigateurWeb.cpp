#include "media/NavigateurWeb.h"

#include "window/Controle.h"
#include "window/FenetrePoker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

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

// Watches the windows that hold panes waiting for their first paint.
class NavigateurWeb::Guetteur : public QObject {
public:
    explicit Guetteur(NavigateurWeb& n) : m_n(n) {}
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            objet->removeEventFilter(this);
            // Queued: this paint reaches the screen before the engine starts.
            QMetaObject::invokeMethod(
                this, [this, fenetre = static_cast<QWidget*>(objet)] { m_n.fenetrePeinte(fenetre); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    NavigateurWeb& m_n;
};

NavigateurWeb::NavigateurWeb(bool moteurPermis)
    : m_permis(moteurPermis), m_guetteur(std::make_unique<Guetteur>(*this)) {}

NavigateurWeb::~NavigateurWeb() {
    // The pages go before the profile they use.
    for (const QPointer<QWebEngineView>& v : std::as_const(m_vues))
        delete v.data();
}

void NavigateurWeb::navigue(Controle& panneau, const QUrl& adresse) {
    if (!m_permis) return;
    QMetaObject::invokeMethod(
        m_guetteur.get(), [this, &panneau, adresse] { charge(panneau, adresse); }, Qt::QueuedConnection);
}

QWebEngineView* NavigateurWeb::vue(const Controle& panneau) const {
    return m_vues.value(&panneau);
}

void NavigateurWeb::charge(const Controle& panneau, const QUrl& adresse) {
    if (QWebEngineView* v = vue(panneau)) {
        v->load(adresse);
        return;
    }
    QWidget* hote = nullptr;
    for (const Hote& h : m_hotes)
        if ((hote = h(panneau))) break;
    if (!hote) return;

    // The engine starts with the first view and holds the event loop for a
    // moment: a window shows itself painted first.
    QWidget* fenetre = hote->window();
    const QWindow* natif = fenetre->windowHandle();
    if (!natif || !natif->isExposed() || m_enAttente.contains(fenetre)) {
        if (!m_enAttente.contains(fenetre)) fenetre->installEventFilter(m_guetteur.get());
        m_enAttente[fenetre].push_back({&panneau, adresse});
        return;
    }

    if (!m_profil) m_profil = std::make_unique<QWebEngineProfile>(); // no storage name: off the record
    QWebEngineView* v = new QWebEngineView(m_profil.get(), hote);
    m_vues.insert(&panneau, v);
    v->setGeometry(0, 0, enPixels(panneau.width()), enPixels(panneau.height()));
    v->show();
    v->load(adresse);
}

void NavigateurWeb::fenetrePeinte(QWidget* fenetre) {
    for (const auto& [panneau, adresse] : m_enAttente.take(fenetre))
        charge(*panneau, adresse);
}

} // namespace korvand
