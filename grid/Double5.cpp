// Double-or-quit of game 2: after a deal that wins, the player may collect
// (QUITTE), play on (PLAY collects too), or risk the win. The dealer's card
// lies face up in cell 0, the other cells face down; the player picks one,
// and a higher rank doubles the win, an equal rank keeps it, a lower rank
// loses it.
#include "assets/Images.h"
#include "grid/Lignes.h"
#include "window/JeuPoker.h"
#include "window/Textes.h"

namespace korvand {

void JeuPoker::Double5X5_Click() {
    donneFocus();
    if (refuseDouble(GainTotal5)) return;
    // Nothing may pick a card before every cell is down.
    Occupation occupation(*this);
    const int donneur = debutDouble(Deal2);
    Deal2[0].setPicture(images::PetiteCarte(donneur));
    CartesPosees[0] = static_cast<std::uint8_t>(donneur);
    // After a first double only the previous player's card is still up.
    cacheCases(1);
    Doubler5.setVisible(false);
    ecritAlerte(AlerteChoisisCarte);
}

void JeuPoker::Double5X5_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 8);
}

void JeuPoker::ChoixCarteQouD5() {
    // Nothing may collect or re-deal the win before the outcome is applied.
    Occupation occupation(*this);
    debutChoixCarte(Deal2);
    const int rang = tireCarteJoueur();
    tourneCase(CarteChoisie, images::PetiteCarte(CarteJoueur));
    CartesPosees[CarteChoisie] = CarteJoueur;
    // A win or an equal leaves the line labels and the grid's total with
    // the deal's values; a loss empties them.
    if (rang < HauteurDonneur) videLignes5();
    issueDouble(rang, GainTotal5, Doubler5);
}

void JeuPoker::Quitte5X5_Click() {
    donneFocus();
    if (refuseQuitte()) return;
    Occupation occupation(*this);
    for (auto& d : Deal2)
        d.setPointer(pointeurs::Interdit);
    Doubler5.setVisible(false);
    Jouez5.setVisible(true);
    // The stake of game 2 can pass the credit with the win collected: the
    // bet goes back to 1 as the win is collected.
    const bool misesAUn = NiveauMise * Mise > std::int64_t(Capital) + GainTotal5;
    ecritAlerte(misesAUn ? AlertePlusAssezDeCredit : AlerteNouveauTirage);
    InitPremierTirage5();
}

void JeuPoker::Quitte5X5_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 7);
}

} // namespace korvand
