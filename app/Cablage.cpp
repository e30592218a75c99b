#include "app/Cablage.h"

#include "media/AffichageX11.h"
#include "media/AfficheForm.h"
#include "media/PreparationWeb.h"
#include "window/Signale.h"
#include "window/VueControle.h"

namespace korvand {

namespace {

// The web panes' addresses; a host setting refused is said at once.
AdressesWeb adresses(const Cablage::Choix& choix) {
    AdressesWeb pages = adressesWeb(choix.hotePub, choix.dossier);
    if (!pages.refus.isEmpty()) signale(pages.refus);
    return pages;
}

} // namespace

Cablage::Cablage(const Choix& choix)
    : m_musique(choix.soundfont, choix.pilotesAudio), m_pages(adresses(choix)),
      // Each web pane's view is made in its widget, found in the consent
      // dialog or in the main window (added below, once they exist).
      m_navigateur(NavigateurDiffere::module(choix.dossier, m_pages.logo), moteurWebPermisIci()),
      m_affichage(modeAffichagePour(m_navigateur, m_pages.logo, &m_signaux)), m_jeu(services(choix.dossier)),
      m_fenetre(m_jeu) {
    if (const auto* x11 = dynamic_cast<const AffichageX11*>(m_affichage.get()))
        m_navigateur.ajouteHote([x11](const Controle& c) -> QWidget* {
            return x11->dialogue() ? x11->dialogue()->vue(c) : nullptr;
        });
    m_navigateur.ajouteHote([this](const Controle& c) -> QWidget* { return m_fenetre.vue(c); });
    m_jeu.services().ecran = &m_fenetre;
    m_pompe.setFenetre(&m_fenetre);
    const auto quitte = [this] { m_fenetre.appelle([this] { m_jeu.Fin_Click(); }); };
    m_signaux.setQuitte(quitte);
    m_destruction = surveilleDestruction(m_fenetre, quitte);
    m_fenetre.ecouteMusique(m_musique);
}

Services Cablage::services(const QString& dossier) {
    Services s;
    s.pompe = &m_pompe;
    s.hasard = &m_hasard;
    s.affichage = m_affichage.get();
    s.navigateur = &m_navigateur;
    s.musique = &m_musique;
    s.connexion = &m_connexion;
    s.dossierProgramme = dossier;
    s.pagePub0 = m_pages.pub0;
    s.pagePub1 = m_pages.pub1;
    s.pageLogo = m_pages.logo;
    return s;
}

bool Cablage::demarre() {
    m_jeu.Form_Load();
    if (m_jeu.termine()) return false;
    m_fenetre.synchronise(); // what the last steps of start-up changed (the music)
    return true;
}

} // namespace korvand
