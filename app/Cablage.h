// The game's parts as the program has them: the platform's backends (the
// event pump, the random source, the music on FluidSynth, the connection
// question, the web panes, the watch of the termination signals, the display
// mode), the game's operations over them and its main window, made in their
// order and wired to each other. main() makes one once the application
// object exists and runs the event loop; the tests make one to reach the
// same wiring, with a folder, a soundfont and audio outputs of their own.
//
// Making it waits for nothing: the music prepares itself on its thread once
// a piece is asked for, the connection is first asked after 20 seconds, and
// the web engine is loaded once the window has painted.
#pragma once

#include "media/AdressesWeb.h"
#include "media/ConnexionReseau.h"
#include "media/NavigateurDiffere.h"
#include "media/SequenceurFluid.h"
#include "media/SurveillantFenetre.h"
#include "media/SurveillantSignaux.h"
#include "window/FenetrePoker.h"
#include "window/JeuPoker.h"
#include "window/PompeQt.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace korvand {

class Cablage {
public:
    struct Choix {
        QString soundfont;                                              // an absolute path
        QStringList pilotesAudio = SequenceurFluid::pilotesParDefaut(); // tried in turn
        QString dossier; // the program's folder: its pieces, its settings, its logo page and web module
        QString hotePub; // the publisher's host (media/AdressesWeb.h); empty: the logo page
    };

    // Needs the application object (a QApplication).
    explicit Cablage(const Choix& choix);

    Cablage(const Cablage&) = delete;
    Cablage& operator=(const Cablage&) = delete;

    // The game's start-up: the display check, then the window shown and the
    // first piece asked for. False when the player refused the display
    // switch: the game has ended there, with nothing shown or started, and
    // no event loop should run.
    bool demarre();

    JeuPoker& jeu() { return m_jeu; }
    FenetrePoker& fenetre() { return m_fenetre; }
    SequenceurFluid& musique() { return m_musique; }
    ModeAffichage& affichage() { return *m_affichage; }

private:
    Services services(const QString& dossier);

    // Made in this order and destroyed in the reverse one: what a part is
    // built on is declared before it, and outlives it. So the music outlives
    // the window, whose destructor cuts the music's callback, and the
    // backends outlive the game that calls them. (The pump, the signal watch
    // and the web panes' lookups are told of the window once it exists; they
    // have nothing to do once the event loop has ended.)
    PompeQt m_pompe;
    HasardMelangeur m_hasard;
    SequenceurFluid m_musique;
    ConnexionReseau m_connexion;
    AdressesWeb m_pages;
    NavigateurDiffere m_navigateur;
    // Ctrl+C, a kill or the terminal closing end the game as its door does;
    // during the consent dialog's wait, a signal is a refusal.
    SurveillantSignaux m_signaux;
    std::unique_ptr<ModeAffichage> m_affichage;
    JeuPoker m_jeu;
    FenetrePoker m_fenetre;
    // So does another program destroying the window (X11; null elsewhere).
    std::unique_ptr<SurveillantFenetre> m_destruction;
};

} // namespace korvand
