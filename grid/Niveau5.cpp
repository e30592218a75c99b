// The bet level of game 2 and its lines: the two level buttons, the lines
// shown for the level, and the hovers of the level display and the markers.
#include "grid/Lignes.h"
#include "window/Argent.h"
#include "window/JeuPoker.h"

namespace korvand {

void JeuPoker::afficheLignes() {
    // Line 1 is always played.
    for (int k = 0; k < NbLignes; ++k) {
        const bool jouee = k == 0 || k < NiveauMise;
        Mains5[k].setVisible(jouee);
        Gains5[k].setVisible(jouee);
        UnADouzeLine[k].setVisible(jouee);
        UnADouzeTémoin[k].setBackColor(jouee ? couleurs::Jaune : couleurs::Gris);
    }
}

void JeuPoker::videLignes5() {
    for (int k = 0; k < NbLignes; ++k) {
        Mains5[k].setCaption({});
        Gains5[k].setCaption({});
    }
    Gains5[12].setCaption({});
}

void JeuPoker::changeNiveau(int niveau) {
    NiveauMise = static_cast<std::uint8_t>(niveau);
    afficheLignes();
    UnADouze.setCaption(QString::number(niveau));
    AfficheUnàDouze();
    Mises.setCaption(QString::number(niveau * Mise));
    AfficheMise();
}

void JeuPoker::cliqueNiveau(bool plus) {
    donneFocus();
    // The level belongs to game 2: its row lies under game 1's deal panel.
    if (occupe() || !jeu2Affiche()) return;
    if (refuseReglage()) {
        ClignoteAlertes();
        return;
    }
    if (const auto n = pasNiveau(NiveauMise, Mise, Capital, plus)) changeNiveau(*n);
}

void JeuPoker::Moins5_Click() {
    cliqueNiveau(false);
}
void JeuPoker::Plus5_Click() {
    cliqueNiveau(true);
}

void JeuPoker::Moins5_MouseMove() {
    survolReglage(Moins5, 21, NiveauMise, NiveauMaximum, Mise, false);
}

void JeuPoker::Plus5_MouseMove() {
    survolReglage(Plus5, 22, NiveauMise, NiveauMaximum, Mise, true);
}

void JeuPoker::UnADouze_MouseMove() {
    NumMessage = 17;
    Messages[0] = Messages[DecalageLangue + 17] + formeEspacee(NiveauMise);
    AfficheMessage();
}

void JeuPoker::UnADouzeTémoin_MouseMove(int index) {
    const bool fr = estFrancais(Langue);
    const bool jouee = UnADouzeTémoin[index].backColor() == couleurs::Jaune;
    NumMessage = 27;
    Messages[0] = Messages[DecalageLangue + 27] + formeEspacee(index + 1) + QLatin1Char('\r') +
                  (jouee ? (fr ? QString::fromUtf8(" Sélectionné") : QStringLiteral(" Selected"))
                         : (fr ? QString::fromUtf8(" Non sélectionné") : QStringLiteral(" No selected")));
    AfficheMessage();
}

} // namespace korvand
