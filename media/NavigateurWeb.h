// The web panes on Qt WebEngine, made by the module that the program loads
// once a window has painted (media/NavigateurDiffere.h), and called from the
// event loop.
//
// The first navigation of a pane makes its engine view, which fills the
// pane's widget; the pane's frame clips what overflows. Later navigations of
// the same pane load in the same view. One off-the-record profile serves
// every pane, so nothing is written to disk. Certificate errors, new windows
// and downloads keep the engine's answer: refused, ignored, ignored.
//
// The panes are advertising panes, not a browser: no context menu, none of
// the engine's own pages (its error pages are off), no site icon asked for.
// - A pane shows a page once its first paint is on screen and it has
//   loaded, or, when its load goes on (an image that its server never
//   sends), once it has painted and has not failed three seconds after its
//   load began. Until then the pane stays as laid out (its black frame), or
//   keeps the picture of the page it showed: a page that fails within those
//   three seconds is never seen, not even the error page its server sends.
//   The engine tells of an error page only when its load ends, so one whose
//   load goes on is shown after three seconds like any page, until it
//   fails. Where a page paints no background, the pane is black.
// - A page that fails to load gives way to the game's logo page, once per
//   navigation, even when it failed after it was shown. The logo page
//   failing in its turn, or failing when it was the page asked, leaves the
//   pane empty: its black frame. Nothing is retried.
// - A pane whose renderer process dies (killed, crashed, out of memory) loads
//   its page again once, with one line on standard error; when it dies again
//   before the next navigation, the pane stays empty, with that line too.
//   The game plays on either way.
#pragma once

#include "media/NavigateurDiffere.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

#include <memory>

class QWebEngineProfile;
class QWebEngineView;

namespace korvand {

class VuePanneauWeb;

class NavigateurWeb : public Navigateur {
public:
    // `hote` finds the widget of each pane; `pageLogo` stands in for a page
    // that fails.
    NavigateurWeb(HotePanneau hote, QUrl pageLogo);
    ~NavigateurWeb() override;
    NavigateurWeb(const NavigateurWeb&) = delete;
    NavigateurWeb& operator=(const NavigateurWeb&) = delete;

    void navigue(Controle& panneau, const QUrl& adresse) override;

    // The engine's view of a pane, once made.
    QWebEngineView* vue(const Controle& panneau) const;

private:
    HotePanneau m_hote;
    QUrl m_pageLogo;
    std::unique_ptr<QWebEngineProfile> m_profil;
    QHash<const Controle*, QPointer<VuePanneauWeb>> m_vues;
};

} // namespace korvand
