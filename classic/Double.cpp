// Double-or-quit of game 1. After a win the player may collect (QUITTE),
// play on (PLAY collects too), or risk the win: a dealer card is laid face
// up, the player picks one of four face-down cards, and the higher rank
// doubles the win, an equal rank keeps it, a lower rank loses it.
#include "assets/Images.h"
#include "window/Argent.h"
#include "window/JeuPoker.h"
#include "window/Retournement.h"
#include "window/Textes.h"

namespace korvand {

void JeuPoker::Double1X5_Click() {
    donneFocus();
    if (autoPlayEnCours() || occupe()) return;
    // The displays have eight digits: a double that could pass them is refused.
    const std::int64_t double_ = 2 * std::int64_t(Gain);
    if (double_ > ArgentMaximum || Capital + double_ > ArgentMaximum) {
        ClignoteAlertes();
        return;
    }
    AutoPlay.setPointer(pointeurs::Interdit);
    AutoPlayStop.setPointer(pointeurs::Interdit);
    Jouer.setPointer(pointeurs::Interdit);
    for (int i = 1; i <= 4; ++i)
        Deal[i].setPointer(pointeurs::Cartes);
    DoubleEnCours = true;

    // The dealer's card is never an ace.
    HauteurDonneur = static_cast<std::uint8_t>(m_s.hasard->entier(12));
    CouleurDonneur = static_cast<std::uint8_t>(m_s.hasard->entier(4));
    const int donneur = 13 * CouleurDonneur + HauteurDonneur;
    Deal[0].setPicture(images::Carte(donneur));
    CartesPosees[0] = static_cast<std::uint8_t>(donneur);
    for (int i = 1; i <= 4; ++i)
        Deal[i].setPicture(images::DosCarte);
    Doubler.setVisible(false);
    ecritAlerte(AlerteChoisisCarte);
}

void JeuPoker::Double1X5_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 8);
}

void JeuPoker::ChoixCarteQouD() {
    // Nothing may collect or re-deal the win before the outcome is applied.
    Occupation occupation(*this);

    AutoPlay.setPointer(pointeurs::FlecheHaut);
    AutoPlayStop.setPointer(pointeurs::Interdit);
    Jouer.setPointer(pointeurs::FlecheHaut);
    for (auto& d : Deal)
        d.setPointer(pointeurs::Interdit);
    DoubleEnCours = false;
    if (!SSAlertes.caption().isEmpty()) SSAlertes.setCaption({});

    // The player's card: any of the 51 cards but the dealer's, whichever
    // face-down card was picked.
    int rang = 0;
    int couleur = 0;
    do {
        rang = m_s.hasard->entier(13);
        couleur = m_s.hasard->entier(4);
    } while (rang == HauteurDonneur && couleur == CouleurDonneur);
    CarteJoueur = static_cast<std::uint8_t>(13 * couleur + rang);

    tourneCarte(Deal[CarteChoisie], images::Carte(CarteJoueur), retournement::DureeEtapeCarte);
    CartesPosees[CarteChoisie] = CarteJoueur;

    if (rang > HauteurDonneur) {
        ecritAlerte(AlerteDoubleGagne);
        Doubler.setVisible(true);
        Gain *= 2;
        Gains.setCaption(QString::number(Gain));
        AfficheGain();
    } else if (rang == HauteurDonneur) {
        ecritAlerte(AlerteDoubleEgal);
        Doubler.setVisible(true);
    } else {
        eteintLigneGains();
        // The win is gone before the credit checks, so that a credit of 0
        // shows the game-over look as after a lost deal.
        Gains.setCaption({});
        AfficheGain();
        Gain = 0;
        controleCredit(AlerteDoublePerduCreditEpuise, AlerteDoublePerduMisesAUn, AlerteDoublePerdu);
    }
}

void JeuPoker::Quitte1X5_Click() {
    donneFocus();
    if (occupe()) return;
    Pointeur10();
    if (autoPlayEnCours()) return;
    for (auto& d : Deal)
        d.setPointer(pointeurs::Interdit);
    Doubler.setVisible(false);
    AfficheProbInitiales();
    for (auto& j : Jouez)
        j.setVisible(true);
    InitPremierTirage();
    for (auto& d : Deal)
        d.setPicture(images::DosCarte);
    ecritAlerte(AlerteNouveauTirage);
}

void JeuPoker::Quitte1X5_MouseMove() {
    afficheTexte(autoPlayEnCours() ? 50 : 7);
}

} // namespace korvand
