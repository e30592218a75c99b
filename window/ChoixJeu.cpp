// The choice of game: JEU 1 / GAME 1 and JEU 2 / GAME 2. The chosen game is
// the look of the two buttons and which game area is shown; each switch lays
// out the money and pay-table panels for its game and starts it with an
// empty deal. Nothing can be pending then: a switch is refused while a win
// is offered or risked, between the draws, and with no credit.
#include "assets/Images.h"
#include "grid/Lignes.h"
#include "window/JeuPoker.h"
#include "window/Textes.h"

namespace korvand {

namespace {
// The two layouts, in twips. In game 1 the deal panel covers the level row
// of the money panel; in game 2 it moves down and the money panel grows to
// show it, while the pay-table panel shrinks into the lower right corner to
// its names, multipliers and STATS.
struct Rectangle {
    double gauche, haut, largeur, hauteur;
};
constexpr double HautTirageJeu1 = 3000;
constexpr double HautTirageJeu2 = 3765;
constexpr double HauteurMisesJeu1 = 3465;
constexpr double HauteurMisesJeu2 = 4245;
constexpr Rectangle GainsJeu1 = {0, 630, 6465, 3465};
constexpr Rectangle GainsJeu2 = {7275, 4935, 3870, 2880};
constexpr double GaucheFrequenceJeu1 = 5670;
constexpr double GaucheFrequenceJeu2 = 3075;

constexpr int ChoisiRelief = 1;
constexpr int AutreRelief = 7;
constexpr Colorref FondJouez = 0x00808000;

void choisitBouton(Controle& choisi, Controle& autre, Controle& cadreChoisi, Controle& cadreAutre,
                   Controle& legendeChoisie, Controle& legendeAutre) {
    choisi.setBevel(ChoisiRelief);
    autre.setBevel(AutreRelief);
    choisi.setPointer(pointeurs::Interdit);
    autre.setPointer(pointeurs::FlecheHaut);
    cadreChoisi.setBackColor(couleurs::Rouge);
    cadreAutre.setBackColor(couleurs::Noir);
    legendeChoisie.setBorder(true);
    legendeChoisie.setForeColor(couleurs::Blanc);
    legendeAutre.setBorder(false);
    legendeAutre.setForeColor(couleurs::TexteBouton);
}
} // namespace

bool JeuPoker::refuseChoixJeu(const Controle& bouton) {
    if (occupe()) return true;
    if (refuseReglage()) {
        ClignoteAlertes();
        return true;
    }
    return bouton.bevel() == ChoisiRelief; // already chosen: nothing at all
}

void JeuPoker::Jeu3D_Click() {
    donneFocus();
    if (refuseChoixJeu(Jeu3D)) return;
    // Its pump runs with neither area shown: no other switch, no deal.
    Occupation occupation(*this);

    choisitBouton(Jeu3D, JeuSimple, SSJeu3D, SSJeuSimple, Jeu3DLabel, JeuSimpleLabel);
    // The hold choice is game 1's: neither mode is chosen in game 2.
    for (Controle* c : {&ParesseNon, &ParesseOui}) {
        c->setPointer(pointeurs::Interdit);
        c->setBevel(3);
    }
    PParesseNon.setVisible(false);
    PParesseOui.setVisible(false);
    SSAireJeu.setVisible(false);
    SSTirage.setTop(HautTirageJeu2);
    SSMises.setHeight(HauteurMisesJeu2);

    SSGains.setVisible(false);
    PourCentLabel.setVisible(false);
    for (int i = 0; i < 10; ++i) {
        PourcDéc[i].setVisible(false);
        Pourcentages[i].setVisible(false);
        Fréquence[i].setLeft(GaucheFrequenceJeu2);
    }
    FréquenceTitre.setLeft(GaucheFrequenceJeu2);
    SSGains.setGeometrie(GainsJeu2.gauche, GainsJeu2.haut, GainsJeu2.largeur, GainsJeu2.hauteur);
    SSGains.setVisible(true);
    m_s.pompe->pompe();
    SSAireJeu5.setVisible(true);

    NbCartesTirees = 0;
    libereCartesSorties(50);
    Gains.setCaption({});
    AfficheGain();
    CodeMain = Rien;
    eteintLigneGains();
    AfficheProbInitiales();
    for (auto& j : Jouez) {
        j.setBackColor(FondJouez);
        j.setCaption(motJouez());
    }
    GainTotal5 = 0;
    ecritAlerte(AlerteNouveauTirage);
    donneFocus();
}

void JeuPoker::JeuSimple_Click() {
    donneFocus();
    if (refuseChoixJeu(JeuSimple)) return;
    // Its pumps run with neither area shown: no other switch, no deal.
    Occupation occupation(*this);

    choisitBouton(JeuSimple, Jeu3D, SSJeuSimple, SSJeu3D, JeuSimpleLabel, Jeu3DLabel);
    choisitParesse(true, true); // back in game 1 the hold choice is automatic
    SSTirage.setTop(HautTirageJeu1);
    SSMises.setHeight(HauteurMisesJeu1);
    SSAireJeu5.setVisible(false);
    for (auto& d : Deal2) {
        d.setPicture(images::DosCarte);
        m_s.pompe->pompe();
    }
    NbCartesTirees = 0;
    libereCartesSorties(50);

    SSGains.setVisible(false);
    for (int i = 0; i < 10; ++i) {
        Fréquence[i].setLeft(GaucheFrequenceJeu1);
        PourcDéc[i].setVisible(true);
        Pourcentages[i].setVisible(true);
    }
    FréquenceTitre.setLeft(GaucheFrequenceJeu1);
    PourCentLabel.setVisible(true);
    SSGains.setGeometrie(GainsJeu1.gauche, GainsJeu1.haut, GainsJeu1.largeur, GainsJeu1.hauteur);
    SSGains.setVisible(true);
    for (auto& d : Deal)
        d.setPicture(images::DosCarte);
    SSAireJeu.setVisible(true);

    // Game 2 starts again at level 1, line 1 only, its labels empty.
    videLignes5();
    Jouez5.setVisible(true);
    changeNiveau(1);
    Gains.setCaption({});
    AfficheGain();
    CodeMain = Rien;
    GainTotal5 = 0;
    ecritAlerte(AlerteNouveauTirage);
    SSConseils5.setVisible(false);
}

void JeuPoker::survolChoixJeu(const Controle& bouton, int nomJeu) {
    // The game's name, then whether it is the one being played.
    NumMessage = bouton.bevel() == ChoisiRelief ? 44 : 45;
    Messages[0] =
        Messages[DecalageLangue + nomJeu] + QLatin1Char('\r') + Messages[DecalageLangue + NumMessage];
    AfficheMessage();
}

void JeuPoker::JeuSimple_MouseMove() {
    survolChoixJeu(JeuSimple, 42);
}

void JeuPoker::Jeu3D_MouseMove() {
    survolChoixJeu(Jeu3D, 43);
}

} // namespace korvand
