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

bool JeuPoker::refuseDouble(std::int64_t gain) {
    if (autoPlayEnCours() || boucleAuto() || occupe()) return true;
    // The displays have eight digits: a double that could pass them is refused.
    const std::int64_t double_ = 2 * gain;
    if (double_ > ArgentMaximum || Capital + double_ > ArgentMaximum) {
        ClignoteAlertes();
        return true;
    }
    return false;
}

bool JeuPoker::refuseQuitte() {
    // Once STOP was pressed the loop's last pass is still to come: it
    // collects the win itself.
    if (occupe() || (boucleAuto() && !autoPlayEnCours())) return true;
    Pointeur10();
    return autoPlayEnCours();
}

int JeuPoker::debutDouble(std::span<Controle> cartes) {
    AutoPlay.setPointer(pointeurs::Interdit);
    AutoPlayStop.setPointer(pointeurs::Interdit);
    Jouer.setPointer(pointeurs::Interdit);
    for (auto& c : cartes.subspan(1))
        c.setPointer(pointeurs::Cartes);
    DoubleEnCours = true;
    // The dealer's card is never an ace.
    HauteurDonneur = static_cast<std::uint8_t>(m_s.hasard->entier(12));
    CouleurDonneur = static_cast<std::uint8_t>(m_s.hasard->entier(4));
    return 13 * CouleurDonneur + HauteurDonneur;
}

int JeuPoker::tireCarteJoueur() {
    // Any of the 51 cards but the dealer's, whichever face-down card was
    // picked: the pick only says where it is shown.
    int rang = 0;
    int couleur = 0;
    do {
        rang = m_s.hasard->entier(13);
        couleur = m_s.hasard->entier(4);
    } while (rang == HauteurDonneur && couleur == CouleurDonneur);
    CarteJoueur = static_cast<std::uint8_t>(13 * couleur + rang);
    return rang;
}

void JeuPoker::Double1X5_Click() {
    donneFocus();
    if (refuseDouble(Gain)) return;
    const int donneur = debutDouble(Deal);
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

void JeuPoker::debutChoixCarte(std::span<Controle> cartes) {
    AutoPlay.setPointer(pointeurs::FlecheHaut);
    AutoPlayStop.setPointer(pointeurs::Interdit);
    Jouer.setPointer(pointeurs::FlecheHaut);
    for (auto& c : cartes)
        c.setPointer(pointeurs::Interdit);
    DoubleEnCours = false;
    if (!SSAlertes.caption().isEmpty()) SSAlertes.setCaption({});
}

void JeuPoker::issueDouble(int rang, std::int32_t& gain, Controle& offre) {
    if (rang > HauteurDonneur) {
        ecritAlerte(AlerteDoubleGagne);
        offre.setVisible(true);
        gain *= 2;
        Gains.setCaption(QString::number(gain));
        afficheGains(gain);
    } else if (rang == HauteurDonneur) {
        ecritAlerte(AlerteDoubleEgal);
        offre.setVisible(true);
    } else {
        // The win is gone before the credit checks, so that a credit of 0
        // shows the game-over look as after a lost deal.
        Gains.setCaption({});
        AfficheGain();
        gain = 0;
        controleCredit(AlerteDoublePerduCreditEpuise, AlerteDoublePerduMisesAUn, AlerteDoublePerdu);
    }
}

void JeuPoker::ChoixCarteQouD() {
    // Nothing may collect or re-deal the win before the outcome is applied.
    Occupation occupation(*this);
    debutChoixCarte(Deal);
    const int rang = tireCarteJoueur();
    tourneCarte(Deal[CarteChoisie], images::Carte(CarteJoueur), retournement::DureeEtapeCarte);
    CartesPosees[CarteChoisie] = CarteJoueur;
    if (rang < HauteurDonneur) eteintLigneGains();
    issueDouble(rang, Gain, Doubler);
}

void JeuPoker::Quitte1X5_Click() {
    donneFocus();
    if (refuseQuitte()) return;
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
