// The web panes on Qt WebEngine.
//
// A navigation returns at once. The first one for a pane makes its engine
// view from the event loop, so start-up never waits for the engine, and not
// before the pane's window has been painted once, so the window shows itself
// whole before the engine starts. The view fills the pane's widget, and the
// pane's frame clips what overflows. Later navigations of the same pane load
// in the same view. One off-the-record profile serves every pane, so nothing
// is written to disk. No result is examined and nothing is retried;
// certificate errors, new windows and downloads keep the engine's answer:
// refused, ignored, ignored.
#pragma once

#include "media/NavigateurDiffere.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace korvand {

class PremierePeinture;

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
    void charge(const Controle& panneau, const QUrl& adresse);
    void fenetrePeinte(QWidget* fenetre); // lets its waiting navigations go, in order

    HotePanneau m_hote;
    std::unique_ptr<PremierePeinture> m_peinture; // the queued loads die with it
    std::unique_ptr<QWebEngineProfile> m_profil;
    QHash<const Controle*, QPointer<QWebEngineView>> m_vues;
    // Navigations held until their window's first paint.
    QHash<QWidget*, std::vector<std::pair<const Controle*, QUrl>>> m_enAttente;
};

} // namespace korvand
