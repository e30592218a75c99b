// The game reset and the new-game button.
#include "assets/Images.h"
#include "classic/TablesGains.h"
#include "grid/Lignes.h"
#include "window/JeuPoker.h"
#include "window/Textes.h"

namespace korvand {

namespace {
constexpr Colorref FondJouez = 0x00808000;
}

void JeuPoker::Initialise() {
    NiveauMise = 1;
    UnADouze.setCaption(QStringLiteral("1"));
    AfficheUnàDouze();
    Capital = 200;
    AfficheCapital();
    Mise = 1;
    Mises.setCaption(QStringLiteral("1"));
    AfficheMise();
    Gains.setCaption({});
    AfficheGain();

    TableGains = TablesGains[NbJokers];
    ecritMultiplicateurs(true); // the multipliers for a unit bet of 1, spaced

    // Game 2's lines: only line 1 stays played, every label empty.
    videLignes5();
    afficheLignes();

    ecritAlerte(AlertePremierTirage);
    DoubleEnCours = false;
    Gardees.fill(0);
    Conseil5.fill(0);
    SSConseils5.setVisible(false);
}

void JeuPoker::SSRecommence_Click() {
    donneFocus();
    if (occupe()) return;
    Pointeur10();
    if (autoPlayEnCours()) return;

    // A new game starts at exactly 200 credits with nothing pending in either
    // game: a win still offered, a double under way or a first-draw preview
    // is dropped, never banked by the next deal.
    Gain = 0;
    GainTotal5 = 0;

    AutoPlay.setPointer(pointeurs::FlecheHaut);
    AutoPlayStop.setPointer(pointeurs::Interdit);
    for (auto& j : Jouez) {
        j.setBackColor(FondJouez);
        j.setCaption(motJouez());
    }
    Initialise();
    AfficheProbInitiales();
    eteintLigneGains();

    NbCartesTirees = 0;
    libereCartesSorties(50);

    if (jeu1Affiche()) {
        for (auto& d : Deal)
            d.setPicture(images::DosCarte);
    } else {
        // Every face-up cell, whichever cells the player turned down.
        Occupation occupation(*this);
        cacheCases(0);
    }

    if (Doubler.visible()) Doubler.setVisible(false);
    for (auto& j : Jouez)
        j.setVisible(true);
    if (Doubler5.visible()) Doubler5.setVisible(false);
    Jouez5.setVisible(true);
}

void JeuPoker::SSRecommence_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 37);
}

void JeuPoker::eteintLigneGains() {
    for (int i = 0; i < 10; ++i) {
        if (MainLabel[i].foreColor() != couleurs::Rouge) continue;
        Maintitre[i].setForeColor(couleurs::Blanc);
        MainLabel[i].setForeColor(couleurs::Blanc);
        Maintitre[i].setBackColor(couleurs::Noir);
        MainLabel[i].setBackColor(couleurs::Noir);
    }
}

} // namespace korvand
