// The web panes on Qt WebEngine.
//
// A navigation returns at once. The first one for a pane makes its engine
// view from the event loop, so start-up never waits for the engine, and not
// before the pane's window has been painted once, so the window shows itself
// whole before the engine starts. The view takes the pane's own size at the
// upper-left corner of the pane's widget, which it fills, and the pane's
// frame clips what overflows. Later navigations of the same
// pane load in the same view. One off-the-record profile serves every pane,
// so nothing is written to disk. No result is examined and nothing is
// retried; certificate errors, new windows and downloads keep the engine's
// answer: refused, ignored, ignored.
#pragma once

#include "window/Services.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace korvand {

// What the engine needs before the application object exists: shared
// OpenGL contexts, and the software scene graph for its views. Drawn in
// software, a view's frames reach the window as plain pictures, so a shown
// window keeps its native window when its first view arrives; with the
// OpenGL scene graph Qt destroys and recreates it to compose it with OpenGL,
// which the player sees as a flicker (and a window manager as a new window).
// The pages are still pictures and lose nothing by it.
void prepareMoteurWeb();

// The engine ends the whole program when it starts as root with its sandbox
// on. It may start for any other user, or when the user turned the sandbox
// off (QTWEBENGINE_DISABLE_SANDBOX set, whatever its value).
bool moteurWebPermis(unsigned uidEffectif, bool bacASableCoupe);
// The same for this process; when the engine may not start, says so in one
// line on standard error.
bool moteurWebPermisIci();

class NavigateurWeb : public Navigateur {
public:
    // Without `moteurPermis` no view is ever made: the panes stay as laid out.
    explicit NavigateurWeb(bool moteurPermis);
    ~NavigateurWeb() override;
    NavigateurWeb(const NavigateurWeb&) = delete;
    NavigateurWeb& operator=(const NavigateurWeb&) = delete;

    // Where the widget of a pane is found: the main window's view of it, or
    // the consent dialog's own; null for a pane it does not know. Each window
    // adds its own, in any order; the first that knows the pane answers.
    using Hote = std::function<QWidget*(const Controle&)>;
    void ajouteHote(Hote hote) { m_hotes.push_back(std::move(hote)); }

    void navigue(Controle& panneau, const QUrl& adresse) override;

    // The engine's view of a pane, once made.
    QWebEngineView* vue(const Controle& panneau) const;

private:
    class Guetteur;
    void charge(const Controle& panneau, const QUrl& adresse);
    void fenetrePeinte(QWidget* fenetre); // lets its waiting navigations go, in order

    std::vector<Hote> m_hotes;
    bool m_permis;
    std::unique_ptr<Guetteur> m_guetteur; // the queued loads die with it
    std::unique_ptr<QWebEngineProfile> m_profil;
    QHash<const Controle*, QPointer<QWebEngineView>> m_vues;
    // Navigations held until their window's first paint.
    QHash<QWidget*, std::vector<std::pair<const Controle*, QUrl>>> m_enAttente;
};

} // namespace korvand
