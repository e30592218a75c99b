// The web panes as the program has them. A navigation returns at once and
// goes on from the event loop, so start-up never waits for the web engine,
// once its pane's window has painted, so the window shows itself whole
// before the engine starts. Each window's navigations go on in the order
// they were asked.
//
// Linked into the program, the engine would cost start-up its load (some 50
// ms) before the window could show. So it lives in a module next to the
// executable, loaded by the first navigation that goes on; the module makes
// the real navigator, which takes that navigation and every later one. A
// module that is missing or will not load is said in one line on standard
// error, and the panes stay as laid out.
#pragma once

#include "media/PremierePeinture.h"
#include "window/Services.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace korvand {

// The lookup of a pane's widget: the main window's view of it, or the
// consent dialog's own; null for a pane it does not know.
using HotePanneau = std::function<QWidget*(const Controle&)>;

// The entry point of the module: a new navigator, finding its panes'
// widgets through `hote`, with `pageLogo` in place of a page that fails; the
// caller owns it. It makes a pane's view, or loads in it, at once.
using FabriqueNavigateur = Navigateur* (*)(const HotePanneau* hote, const QUrl* pageLogo);
inline constexpr const char* NomFabriqueNavigateur = "korvand_navigateur_web";
inline constexpr const char* NomModuleWeb = "libkorvand_panneaux.so";

class NavigateurDiffere : public Navigateur {
public:
    // `charge` gives the real navigator, or null with the reason; the
    // program's loads the module at `cheminModule`. Without `moteurPermis`
    // nothing is loaded and the panes stay as laid out.
    using Chargeur = std::function<std::unique_ptr<Navigateur>(HotePanneau, QString& raison)>;
    NavigateurDiffere(Chargeur charge, bool moteurPermis);
    // The module `NomModuleWeb` of the program's folder; its navigator shows
    // `pageLogo` in place of a page that fails.
    static Chargeur module(const QString& dossierProgramme, const QUrl& pageLogo);

    // Each window adds its own lookup, in any order; the first that knows a
    // pane answers.
    void ajouteHote(HotePanneau hote) { m_hotes.push_back(std::move(hote)); }

    void navigue(Controle& panneau, const QUrl& adresse) override;

    bool charge() const { return m_reel != nullptr; }

private:
    QWidget* widget(const Controle& panneau) const;
    void place(Controle& panneau, const QUrl& adresse);
    void transmet(Controle& panneau, const QUrl& adresse);

    Chargeur m_charge;
    bool m_permis;
    std::vector<HotePanneau> m_hotes;
    std::unique_ptr<Navigateur> m_reel;
    // The panes the real navigator has had, with their widgets: their views
    // are made there, and while the widget lasts they wait no more, even in
    // a window that is off screen for a while.
    QHash<const Controle*, QPointer<QWidget>> m_places;
    PremierePeinture m_peinture; // the held navigations die with it
};

} // namespace korvand
