// Hold and reject between the two draws: the marks above the cards, the
// automatic hold choice, the card clicks, the two mode buttons and their hints.
#include "classic/ChoixGarde.h"
#include "window/JeuPoker.h"
#include "window/Textes.h"

namespace korvand {

namespace {
// Background of a mark whose caption is the hold word; FondJeter is the background of the reject
// word.
constexpr Colorref FondGarder = 0x00C0C000;
constexpr Colorref FondJeter = 0x00607000;
constexpr int MessageCarteDuDonneur = 99; // never filled: the bar is emptied
} // namespace

// Sets the marks for the second draw after a draw of either game; at the end counts, 10 for game 1
// and 50 for game 2, the deal is over and nothing changes. Only game 1, at count 5, touches the
// marks' captions and colours.
void JeuPoker::GardeCartes() {
    if (NbCartesTirees == 10 || NbCartesTirees == 50) return;
    ecritAlerte(AlerteSecondTirage);

    // The marks above the cards are game 1's; game 2 completes the holds of
    // each line itself, with none of game 1's extra rules.
    const bool jeu1 = NbCartesTirees == 5;
    // Bevel 0 marks the chosen button, as with the deck buttons, so in manual mode every mark
    // starts on the reject word.
    if (jeu1 && ParesseNon.bevel() == 0)
        for (auto& j : Jouez) {
            j.setBackColor(FondJeter);
            j.setCaption(motJeter());
        }
    if (jeu1 && modeParesse()) {
        // The argument true applies game 1's extra rules; each nonzero Gardees entry then becomes
        // a hold mark.
        completeGardees(*this, true);
        for (int i = 0; i < 5; ++i) {
            const bool tenue = Gardees[i] != 0;
            Jouez[i].setCaption(tenue ? motGarder() : motJeter());
            Jouez[i].setBackColor(tenue ? FondGarder : FondJeter);
        }
    }
    // Every call past the early return shows all five marks.
    for (auto& j : Jouez)
        j.setVisible(true);
}

void JeuPoker::Deal_Click(int index) {
    donneFocus();
    if (autoPlayEnCours() || occupe()) return;
    // Away from the pause between draws, a click counts only during a double and on a card other
    // than 0, the dealer's; at count 5 during a double, any index reaches the pick.
    if (NbCartesTirees != 5 && (!DoubleEnCours || index == 0)) {
        ClignoteAlertes();
        return;
    }
    if (DoubleEnCours) {
        CarteChoisie = static_cast<std::uint8_t>(index);
        ChoixCarteQouD();
        return;
    }
    basculeMarque(index);
}

// The state is read back from the caption, so any caption other than the hold word turns into
// hold; Probabilités then recomputes for the new marks.
void JeuPoker::basculeMarque(int position) {
    auto& marque = Jouez[position];
    const bool tenue = marque.caption() == motGarder();
    marque.setCaption(tenue ? motJeter() : motGarder());
    marque.setBackColor(tenue ? FondJeter : FondGarder);
    Probabilités();
}

void JeuPoker::Deal_MouseMove(int index) {
    // A caption that is neither mark keeps the message number set before.
    const Marque marque = marqueDe(Jouez[index].caption());
    if (marque == Marque::Jeter)
        NumMessage = 2;
    else if (marque == Marque::Garder)
        NumMessage = 3;
    if (DoubleEnCours && index > 0) NumMessage = 4;
    if (DoubleEnCours && index == 0) {
        NumMessage = MessageCarteDuDonneur;
        Messages[0] = Messages[MessageCarteDuDonneur + DecalageLangue];
        AfficheMessage();
        return;
    }
    Messages[0] = Messages[NumMessage + DecalageLangue];
    // Example: hovering card 2 appends the '3' key in English; French adds it only outside a
    // double.
    if (NumMessage >= 2 && NumMessage <= 4) {
        // The keypad key of the card.
        const QString n = QString::number(index + 1);
        if (!estFrancais(Langue))
            Messages[0] += QStringLiteral("\r('") + n + QStringLiteral("' key)");
        else if (!DoubleEnCours)
            Messages[0] += QStringLiteral("\r(Touche '") + n + QStringLiteral("')");
    }
    // During autoplay the bar is emptied, but NumMessage keeps its new value.
    if (autoPlayEnCours()) Messages[0].clear();
    AfficheMessage();
}

void JeuPoker::Jouez_MouseMove(int index) {
    CacheExemple();
    int n = NumMessage; // another caption keeps the number a hover set last
    switch (marqueDe(Jouez[index].caption())) {
    case Marque::Jouez:
        n = 1;
        break;
    case Marque::Jeter:
        n = 11;
        break;
    case Marque::Garder:
        n = 12;
        break;
    case Marque::Autre:
        break;
    }
    afficheTexte(n, true);
}

void JeuPoker::ImageConseils_MouseMove(int) {
    CacheExemple();
    afficheTexte(modeParesse() ? 9 : 10, true);
}

void JeuPoker::choisitParesse(bool automatique, bool avecPointeurs) {
    Controle& choisi = automatique ? ParesseOui : ParesseNon;
    choisitOption(choisi, automatique ? ParesseNon : ParesseOui, automatique ? PParesseOui : PParesseNon,
                  automatique ? PParesseNon : PParesseOui, avecPointeurs);
    for (auto& c : ImageConseils)
        c.setPicture(choisi.picture());
}

void JeuPoker::cliqueParesse(bool automatique) {
    donneFocus();
    if (autoPlayEnCours() || occupe()) return;
    if (refuseReglage()) {
        ClignoteAlertes();
        return;
    }
    // A click on the button already chosen, or any click once game 2 is chosen, does nothing and
    // flashes nothing.
    if ((automatique ? ParesseOui : ParesseNon).bevel() == 0 || jeu2Choisi()) return;
    choisitParesse(automatique, true);
}

void JeuPoker::ParesseOui_Click() {
    cliqueParesse(true);
}
void JeuPoker::ParesseNon_Click() {
    cliqueParesse(false);
}

void JeuPoker::ParesseOui_MouseMove() {
    // Text 48 for game 2 takes precedence over the autoplay text 50.
    afficheTexte(jeu2Choisi() ? 48 : autoPlayEnCours() ? 50 : 46);
}
void JeuPoker::ParesseNon_MouseMove() {
    afficheTexte(jeu2Choisi() ? 48 : autoPlayEnCours() ? 50 : 47);
}

} // namespace korvand
