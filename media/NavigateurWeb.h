// The web panes on Qt WebEngine, made by the module that the program loads
// once a window has painted (media/NavigateurDiffere.h), and called from the
// event loop.
//
// The first navigation of a pane makes its engine view, which fills the
// pane's widget; the pane's frame clips what overflows. Later navigations of
// the same pane load in the same view. One off-the-record profile serves
// every pane, so nothing is written to disk. No result is examined and
// nothing is retried; certificate errors, new windows and downloads keep the
// engine's answer: refused, ignored, ignored.
#pragma once

#include "media/NavigateurDiffere.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QWebEngineProfile;
class QWebEngineView;

namespace korvand {

class NavigateurWeb : public Navigateur {
public:
    // `hote` finds the widget of each pane.
    explicit NavigateurWeb(HotePanneau hote);
    ~NavigateurWeb() override;
    NavigateurWeb(const NavigateurWeb&) = delete;
    NavigateurWeb& operator=(const NavigateurWeb&) = delete;

    void navigue(Controle& panneau, const QUrl& adresse) override;

    // The engine's view of a pane, once made.
    QWebEngineView* vue(const Controle& panneau) const;

private:
    HotePanneau m_hote;
    std::unique_ptr<QWebEngineProfile> m_profil;
    QHash<const Controle*, QPointer<QWebEngineView>> m_vues;
};

} // namespace korvand
